#pragma once

#include "foundation/screens/BaseScreenUi.h"

class GameManager;
class Label;
class Slider;

/// The tester's page behind the menu's debug button.
class DebugScreenUi : public BaseScreenUi {
public:
    /// What one press gives.
    static constexpr int CoinGift = 1000, CrownGift = 100, BuildingGift = 10;

    Ref<Label> premiumText, greenScreenText, levelOverrideText, avatarScaleText;
    Ref<Slider> levelOverrideSlider, avatarScaleSlider;

    void _OnBackPressed() { Show(false); }
    void _DeletePrefs() { Preferences::DeleteAll(); }
    void _DebugToggleGreenScreen();
    void _OnAvatarScaleValueChanged();
    /// At 0 the slider leaves the level alone.
    void _OnLevelSlideValueChanged();
    void _GiveCoinsDebug();
    void _GiveCrownsDebug();
    void _DebugTogglePremium();
    void _DebugUnlockAllSkins();
    /// Unlocks the town buildings of that many levels, and places them.
    void _PlaceBuildings(int amount);
    void _OnOptionsPressed();

protected:
    void OnOpen() override;

private:
    void ShowValues();

    Ref<GameManager> manager;
};
