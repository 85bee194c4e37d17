#pragma once

#include "flow/EGameMode.h"
#include "foundation/screens/BaseScreenUi.h"

class RectTransform;

/// The main menu's switch between campaign and battle, with the battle's own play buttons.
class BattleModeView : public BaseScreenUi {
public:
    Ref<Object> _battleModeContainer, _battleModeButton, _campaignModeButton;
    /// The menu's play buttons, whose place the battle's take.
    Ref<Object> _campaignModeContainer;
    /// One of these is shown, as the menu offers the power start or not.
    Ref<Object> _playButton, _playWithPowerButtons;
    Ref<RectTransform> _onBoardingHand;
    Ref<Object> _onBoardingBackground;

    /// The hand swings between these two places, and touches the switch at the second.
    static std::pair<Vec2, Vec2> HandPath();

    /// Shows the buttons of the hub's mode.
    void Refresh(bool offerPower);
    /// Introduces battle mode to a player who has not tried it yet.
    void ShowUnlockedView();

    void OnBattleModePressed();
    void OnCampaignModePressed();
    void OnPlayPressed();
    void OnPlayWithPowerPressed();

    void OnCreate() override;

private:
    void ShowBattleMode(bool on);
    void ShowButtonsOf(bool battle);
    void OnGameModeChanged(EGameMode mode);
    void ShowOnBoarding();
    void HideOnBoarding();

    Sequence _onBoardingSequence;
};
