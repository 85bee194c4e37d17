/*
 * Draws one skin's button as owned, worn, priced or offered for a video, and switches the look of
 * a category tab. Init sets the whole button from the category, and TryToMakeItVideoReward may
 * then turn a priced one into a video offer, so it has to come after Init.
 */
#include "meta/customization/CustomizationButton.h"

#include "economy/CurrencyType.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "foundation/localisation/LocManager.h"
#include "meta/customization/Customization.h"
#include "meta/customization/CustomizationUi.h"

namespace {
/// From this price on, a skin is worth more than a video.
constexpr int VideoPriceLimit = 350;
} // namespace

void CustomizationButton::Init(std::string skinId, Customization& category) {
    id = std::move(skinId);
    customization = &category;
    icon->sprite = category.GetIcon(id);
    icon->SetActive(bool(icon->sprite));

    const bool owned = category.Owns(id), worn = category.equippedId == id;
    if (owned) {
        // A skin without an icon shows its id instead, so that an owned one is never a blank
        // button.
        label->text = icon->sprite ? "" : id;
    } else {
        const char* currency = category.GetCurrencyType(id) == CurrencyType::Crowns ? "<sprite=1>" : "<sprite=0>";
        label->text = std::string(currency) + " " + LocManager::Count(category.GetPrice(id)) + " ";
    }
    if (unlockedVisualContainer) {
        // A worn skin shows only the selected mark, not both.
        unlockedVisualContainer->SetActive(owned && !worn);
        selectedVisualContainer->SetActive(worn);
    }
    // Clears any earlier video offer, so that a button can be set up again for another skin.
    videoContainer->SetActive(false);
    CanGetByVideoReward = false;
}

void CustomizationButton::TryToMakeItVideoReward() {
    // Only an unowned skin priced in coins below the limit qualifies: 349 does, 350 does not.
    // Otherwise the button stays as Init left it.
    if (customization->Owns(id) || customization->GetCurrencyType(id) != CurrencyType::Coins ||
        customization->GetPrice(id) >= VideoPriceLimit)
        return;
    CanGetByVideoReward = true;
    videoContainer->SetActive(true);
    icon->SetActive(false);
    label->text.clear();
}

void CustomizationTabButton::SetSelected(bool on) {
    if (!selectedContainer) return;
    selectedContainer->SetActive(on);
    unselectedContainer->SetActive(!on);
}

void CustomizationTabButton::_OnClick() {
    if (const Ref<GameManager> hub = GameManager::Instance())
        hub->gameUi->customizationUi()->OnTabClicked(customizationType);
}
