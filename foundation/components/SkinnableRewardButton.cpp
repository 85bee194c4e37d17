/*
 * Applies one look to a button's parts: the backing takes its sprite and colour, then the presence
 * of an icon decides whether the icon or the text is enabled and coloured.
 */
#include "foundation/components/SkinnableRewardButton.h"

void SkinnableRewardButton::UpdateDisplay(const SkinnableButtonSettings& settings) {
    backerImage->sprite = settings.buttonSprite;
    backerImage->color = settings.buttonImageColor;

    const bool showsIcon = static_cast<bool>(settings.buttonIcon);
    if (iconImage) iconImage->SetEnabled(showsIcon);
    if (text) text->SetEnabled(!showsIcon);
    if (showsIcon) {
        iconImage->sprite = settings.buttonIcon;
        iconImage->color = settings.buttonIconColor;
    } else {
        text->color = settings.buttonTextColor;
    }
}
