#pragma once

#include "engine/ui/Controls.h"

/// One look of a button.
struct SkinnableButtonSettings {
    Sprite buttonSprite{};
    Color buttonTextColor{1, 1, 1, 1};
    Color buttonImageColor{1, 1, 1, 1};
    /// Shown in place of the text, if there is one.
    Sprite buttonIcon{};
    Color buttonIconColor{1, 1, 1, 1};
    /// For whoever shows the button to apply to the whole item.
    float canvasGroupAlpha = 1;
};

/// A button that changes its look with the state of the item it belongs to.
class SkinnableRewardButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> backerImage, iconImage;
    Ref<Label> text;

    void UpdateDisplay(const SkinnableButtonSettings& settings);
};
