#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"

/// How `fillAmount` uncovers a picture. `Radial` sweeps clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// Shows a sprite, times its colour. A sprite with a border is sliced: its corners keep their shape at any size.
class Image : public Graphic {
public:
    Sprite sprite;
    /// Shown in place of `sprite` while set, as a button does when it is switched off.
    Sprite overrideSprite;
    bool preserveAspect = false;
    /// Scales the corners of a sliced sprite.
    float borderScale = 1;

    /// A sliced sprite grows with its rounded end; any other is cut off.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Fills from the right, from the top, or anticlockwise.
    bool fillReversed = false;

    void Paint(Painter& painter) override;
};

/// Shows a part of a texture, which may scroll and repeat.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void Paint(Painter& painter) override;
};
