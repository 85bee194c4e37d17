/*
 * Runs the tester's page, where each control changes a debug override, the wallet, the premium
 * state, the skins or the town. Handlers whose result appears in a label finish with ShowValues,
 * which rebuilds all four texts from the current settings and, for the level, from the slider.
 * OnOpen stores the GameManager that the coin, crown and skin buttons use, so it has to run before
 * them. Placing buildings and opening the options are passed on to DebugOptions and DebugTools.
 */
#include "tools/debug/DebugScreenUi.h"

#include "economy/CoinContainerUi.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "match/board/DebugGameSettings.h"
#include "meta/customization/CustomizationManager.h"
#include "services/publisher/Pelloq.h"
#include "tools/debug/DebugOptions.h"
#include "tools/debug/DebugTools.h"
#include "world/regions/RegionsManager.h"

namespace {
constexpr float LargestAvatarScale = 5;

std::string OnOrOff(bool on) { return on ? "ON" : "OFF"; }
} // namespace

void DebugScreenUi::OnOpen() {
    manager = GameManager::Instance();
    // The page opens at 0, which stands for no override, whatever level was picked last time.
    levelOverrideSlider->SetValue(0, false);
    levelOverrideSlider->maxValue = float(manager->CalculateTotalLevels());
    ShowValues();
}

void DebugScreenUi::ShowValues() {
    const int level = RoundToInt(levelOverrideSlider->value());
    // Zero or less means that there is no override: 1.5 is shown as x1.5, and -1 as none.
    const float scale = *DebugGameSettings::AvatarSizeOverride;
    levelOverrideText->text = "Level Override: " + (level > 0 ? std::to_string(level) : "none");
    avatarScaleText->text = "Avatar Scale Override: " + (scale > 0 ? "x" + FormatNumber(scale, "#.##") : "none");
    greenScreenText->text = "Green Screen: " + OnOrOff(*DebugGameSettings::GreenScreen);
    premiumText->text = "Premium: " + OnOrOff(Pelloq::IsPremium());
}

void DebugScreenUi::_DebugToggleGreenScreen() {
    // Flips the setting and keeps the new value. The region is shown exactly when the green screen
    // is off; with no RegionsManager just the setting changes.
    const bool on = *DebugGameSettings::GreenScreen ^= true;
    if (const auto regions = RegionsManager::Instance()) regions->ShowRegion(!on);
    ShowValues();
}

void DebugScreenUi::_OnAvatarScaleValueChanged() {
    // A slider at 0.3 gives 0.3 * 5 = 1.5. At 0 the override is stored as -1, which switches it
    // off.
    const float scale = avatarScaleSlider->value() * LargestAvatarScale;
    *DebugGameSettings::AvatarSizeOverride = scale > 0 ? scale : -1;
    ShowValues();
}

void DebugScreenUi::_OnLevelSlideValueChanged() {
    // Rounded in the same way as in ShowValues, so the label names the level that was set: 2.7
    // gives 3 in both places.
    if (const int level = RoundToInt(levelOverrideSlider->value()); level > 0) {
        JumpToLevel(level);
        RefreshMainMenu();
    }
    ShowValues();
}

void DebugScreenUi::_GiveCoinsDebug() { manager->ChangeCoinBalance(CoinGift); }

void DebugScreenUi::_GiveCrownsDebug() {
    manager->ChangeCrownsBalance(CrownGift);
    // Unlike the coin counter, this one does not follow the wallet.
    if (const auto counter = gameUi->crownContainerUi(); counter->IsVisible()) counter->SetAmount(manager->Crowns());
}

void DebugScreenUi::_DebugTogglePremium() {
    Pelloq::IsPremium() ? Pelloq::DisablePremium() : Pelloq::EnablePremium();
    ShowValues();
}

void DebugScreenUi::_DebugUnlockAllSkins() {
    for (Customization* kind : manager->customizationManager->AllCustomizations)
        for (const std::string& id : kind->allIds) kind->Unlock(id);
}

void DebugScreenUi::_PlaceBuildings(int amount) {
    // PlaceBuildings takes no argument and reads the shared options, so this amount stays there
    // for the options panel as well.
    DebugOptions::Current().AmountOfBuildings = amount;
    DebugOptions::Current().PlaceBuildings();
}

void DebugScreenUi::_OnOptionsPressed() {
    Show(false);
    // This handler toggles, so a panel that is already up is closed instead.
    FindInScene<DebugTools>()->_OnDebugPanelPressed();
}
