/*
 * Switches the main menu between campaign and battle, and leads a new player to that switch with a
 * popup and a moving hand. A press changes the buttons first and then the hub's mode, while
 * Refresh only brings the buttons in line with the hub. The introduction goes from the popup's
 * callback to the hand and ends when battle mode is entered, which is also when it is marked as
 * seen.
 */
#include "modes/battle/BattleModeView.h"

#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/menu/MainMenuUi.h"
#include "foundation/audio/AudioManager.h"
#include "modes/battle/BattleModeScreens.h"
#include "modes/onboarding/TutorialManager.h"
#include "services/settings/RemoteConfigLoader.h"

namespace {
GameManager& Hub() { return *GameManager::Instance(); }
} // namespace

void BattleModeView::OnCreate() {
    _onBoardingHand->SetActive(false);
    GameManager::EventOnGameModeChanged->Add(this, &BattleModeView::OnGameModeChanged);
}

void BattleModeView::Refresh(bool offerPower) {
    _playButton->SetActive(!offerPower);
    _playWithPowerButtons->SetActive(offerPower);
    // A hidden view counts as campaign, so the menu's own play buttons are put back whatever the
    // mode.
    ShowButtonsOf(IsVisible() && Hub().GameMode() == EGameMode::BATTLE);
}

void BattleModeView::ShowButtonsOf(bool battle) {
    _battleModeContainer->SetActive(battle);
    _campaignModeButton->SetActive(battle);
    _campaignModeContainer->SetActive(!battle);
    _battleModeButton->SetActive(!battle);
}

void BattleModeView::ShowBattleMode(bool on) {
    ShowButtonsOf(on);
    Hub().ChangeGameMode(on ? EGameMode::BATTLE : EGameMode::CAMPAIGN);
}

void BattleModeView::OnBattleModePressed() {
    AudioManager::PlayButtonClick();
    ShowBattleMode(true);
}

void BattleModeView::OnCampaignModePressed() {
    AudioManager::PlayButtonClick();
    ShowBattleMode(false);
}

// Goes through the menu's own handler, so a battle starts by the same path as the menu's play
// button.
void BattleModeView::OnPlayPressed() { Hub().gameUi->mainMenuUi()->_OnPlayButtonPressed(); }

void BattleModeView::OnPlayWithPowerPressed() { Hub().gameUi->mainMenuUi()->_OnStartWithPowerPressed(); }

void BattleModeView::ShowUnlockedView() {
    // The town reopens the menu after every building, when the hand may be waiting and the name is already given.
    if (TutorialManager::HasSeenTutorial(TutorialStep::BATTLE_MODE) || _onBoardingHand->object().activeSelf()) return;
    Hub().gameUi->BattleModeTutorialUi()->ShowTutorial(TutorialStep::BATTLE_MODE, [self = Ref(this)] {
        // The view may be gone by the time the popup calls back.
        if (self) self->ShowOnBoarding();
    });
}

void BattleModeView::OnGameModeChanged(EGameMode mode) {
    // Entering battle mode ends the introduction even if the hand never came up.
    if (mode == EGameMode::BATTLE && !TutorialManager::HasSeenTutorial(TutorialStep::BATTLE_MODE)) HideOnBoarding();
}

std::pair<Vec2, Vec2> BattleModeView::HandPath() {
    // The far place comes first, then the touching one. With map progression, y is 125 less at the
    // first and 115 less at the second.
    if (RemoteConfigLoader::RemoteSettings().mapProgression) return {{-326, -335}, {-212, -200}};
    return {{-326, -210}, {-212, -85}};
}

void BattleModeView::ShowOnBoarding() {
    _onBoardingHand->SetActive(true);
    _onBoardingBackground->SetActive(true);
    const auto [away, touching] = HandPath();
    // Ends an earlier swing, so that two don't move the hand at once.
    _onBoardingSequence.Kill();
    _onBoardingSequence = Tweens::Sequence(this)
                              .Append(Tweens::AnchoredMove(_onBoardingHand, away, 0.5f))
                              .Append(Tweens::AnchoredMove(_onBoardingHand, touching, 0.5f));
    _onBoardingSequence.Yoyo();
}

void BattleModeView::HideOnBoarding() {
    _onBoardingSequence.Kill(true);
    _onBoardingHand->SetActive(false);
    _onBoardingBackground->SetActive(false);
    TutorialManager::SetTutorialSeen(TutorialStep::BATTLE_MODE);
}
