/*
 * Hides the leaderboard for a delay, then runs its climb, with applause and confetti when the new
 * rank has been shown. Continue can be pressed mid-climb, so the climb is interrupted before the
 * listeners hear of it.
 */
#include "flow/results/LeaderboardUi.h"

#include "engine/ui/Ui.h"
#include "foundation/audio/AudioManager.h"
#include "modes/battle/leaderboard/LeaderBoardController.h"

void LeaderboardUi::OnCreate() {
    continueButton->OnClick.Add(this, &LeaderboardUi::OnContinueClicked);
    leaderboardController->OnNewRankAnimationComplete.Add(this, &LeaderboardUi::OnNewRankAnimationComplete);
}

Routine LeaderboardUi::Open() {
    leaderboardController->SetActive(false);
    co_await Seconds(delayBeforeLeaderboard);
    co_await leaderboardController->Climb(minScore, maxScore);
}

void LeaderboardUi::OnNewRankAnimationComplete() {
    AudioManager::PlayHandClap();
    confetti->Play();
}

void LeaderboardUi::OnContinueClicked() {
    leaderboardController->Interrupt();
    OnContinue();
}
