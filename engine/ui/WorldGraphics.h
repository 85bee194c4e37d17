#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/TextLayout.h"

class Painter;

/// Something flat among the models, in its object's x-y plane and readable from -z. Turn the object 90 degrees about x
/// to lay it on the ground. All of them together take a draw call or two.
class WorldGraphic : public Renderer {
public:
    Color color{1, 1, 1, 1};
    /// Faces the camera, whichever way its object is turned.
    bool billboard = false;
    /// Is never hidden by a model.
    bool onTop = false;
    /// Shifts it within its own plane; for a billboard, that is across the screen.
    Vec2 offset{0};

    void Submit(DrawList& list) final;

protected:
    virtual void Paint(Painter& painter) = 0;
};

/// A sprite in the world.
class WorldSprite : public WorldGraphic {
public:
    Sprite sprite;
    /// In world units. The sprite keeps its proportions within this, unless it is sliced or empty.
    Vec2 size{1};
    /// World units to a unit of a sliced sprite's border.
    float borderScale = 0.01f;
    /// Below 1, only this share is shown: from the left, or clockwise if `radial`.
    float fillAmount = 1;
    bool radial = false;

protected:
    void Paint(Painter& painter) override;
};

/// A text in the world, white with an ink outline to begin with. `fontSize` is in world units, and `alignment` says
/// which point of the text sits on the object.
class WorldLabel : public WorldGraphic, public TextStyle {
public:
    WorldLabel();

    std::string text;
    /// The text wraps and shrinks to stay within this.
    Vec2 maxSize{TextLayout::Unbounded};

    const TextLayout& layout() const { return layout_.Get(text, *this, maxSize); }

protected:
    void Paint(Painter& painter) override;

private:
    mutable CachedTextLayout layout_;
};
