/*
 * Shows the day's challenge either as still to be won, with its hearts and a play button, or as
 * completed, with a countdown. `RefreshScreen` redraws everything from the manager's state and is
 * called again whenever that state changes under the open screen. The manager decides when a new
 * day begins; the countdown merely asks it every second. Leaving or starting a match goes through
 * `Show`, after which `closing_` blocks further taps.
 */
#include "meta/daily/DailyChallengeUi.h"

#include "economy/CoinContainerUi.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/menu/Peeps.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "match/LevelManager.h"
#include "meta/customization/Customization.h"
#include "meta/customization/CustomizationUi.h"
#include "meta/daily/DailyChallengesManager.h"
#include "modes/onboarding/TutorialUi.h"
#include "services/persistence/SaveManager.h"
#include "services/publisher/Pelloq.h"

namespace {
/// The number of hearts is a remote setting, and the row holds no more than these.
constexpr int MostHeartsShown = 12;

// A level manager exists only while a match is loaded, which tells a visit after a match from one
// out of the menu.
bool IsOverAMatch() { return bool(LevelManager::Instance()); }
} // namespace

void DailyChallengeUi::OnOpen() {
    closing_ = false;
    gameManager = GameManager::Instance();
    dcManager = gameManager->dailyChallengesManager;
    // Comes before the drawing, so that yesterday's challenge is not shown on a new day.
    dcManager->AttemptRefreshState();
    RefreshScreen();
}

void DailyChallengeUi::RefreshScreen() {
    // Ends the countdown of an earlier refresh; otherwise each refresh of a completed challenge
    // would add another one.
    StopAllRoutines();
    gameUi->coinContainerUi()->SetAmount(gameManager->Coins(), true);
    LocManager::SetText(title, LocManager::Get("DailyChallenge.Title") + "\n" +
                                   LocManager::Count(DailyChallengesManager::GetTodaysNumber()));

    const bool completed = dcManager->Completed;
    for (const auto& part : {comeBackText, checkMark, okButton, winFeatureImage}) part->SetActive(completed);
    for (const auto& part : {rewardDescriptionText, playButton, challengeFeatureImage}) part->SetActive(!completed);
    timerText->SetActive(completed);
    if (completed)
        ShowCompleted();
    else
        ShowChallenge();

    RefreshReward();
    RefreshHearts();
    dcManager->SaveState();
}

void DailyChallengeUi::ShowCompleted() {
    customizationRewardIcon->color = Color::White;
    if (IsOverAMatch()) {
        AudioManager::PlayLevelComplete();
        AudioManager::PlayHandClap();
        confetti->Play();
    }
    // Only a skin raises the badge, which the shop clears when it opens. A coin prize has no
    // category.
    if (dcManager->RewardCategory()) PeepManager::SetPeepCount(CustomizationUi::PeepId, 1);
    StartRoutine(CountDownToTomorrow());
}

// One button serves both purposes: without hearts it reads "Refill", and `_OnPlayButtonPressed`
// then offers a video.
void DailyChallengeUi::ShowChallenge() {
    const bool canPlay = dcManager->HasEnoughHeartsToPlay();
    LocManager::SetText(playButtonText, LocManager::Get(canPlay ? "Generic.Start" : "Generic.Refill"));
    videoContainer->SetActive(!canPlay);
    // Black at 80% turns the skin into a dark shape until it is won; `ShowCompleted` restores its
    // colours.
    customizationRewardIcon->color = {0, 0, 0, 0.8f};
}

void DailyChallengeUi::RefreshReward() {
    const Customization* category = dcManager->RewardCategory();
    customizationRewardIcon->SetActive(category != nullptr);
    textReward->SetActive(!category);
    if (category)
        customizationRewardIcon->sprite = category->GetIcon(dcManager->Reward.value);
    else
        textReward->text = dcManager->Reward.value + "<sprite=0>";
}

void DailyChallengeUi::RefreshHearts() {
    // A setting of 0 still shows one heart, and 20 shows 12. Hearts are only ever added, so
    // reopening the screen reuses those already in the row.
    const int hearts = std::clamp(DailyChallengesManager::GetMaxHearts(), 1, MostHeartsShown);
    while (std::ssize(heartsContainer->children()) < hearts) Instantiate(heartPrefab, *heartsContainer);
    int number = 0;
    // Hearts count from 1: with two left out of three, the first two are on and the third is off.
    for (const auto& heart : heartsContainer->GetAllInChildren<Image>())
        heart->color = dcManager->HeartsLeft < ++number ? hearOff : hearOn;
}

Routine DailyChallengeUi::CountDownToTomorrow() {
    do {
        LocManager::SetText(timerText, LocManager::ParseTimespan(DailyChallengesManager::GetTimeLeftToTomorrow()));
        co_await Seconds(1);
        // At midnight the manager resets `Completed`, the screen switches to the new challenge and
        // the loop ends.
        if (dcManager->AttemptRefreshState()) RefreshScreen();
    } while (dcManager->Completed);
}

void DailyChallengeUi::_OnPlayButtonPressed() {
    if (closing_) return;
    AudioManager::PlayButtonClick();
    // Returns before anything closes, so the screen is still there to show the refilled hearts.
    if (!dcManager->HasEnoughHeartsToPlay()) return AttemptRefill();
    // The heart is taken and saved before the match loads, so quitting the match does not give it
    // back.
    dcManager->UseHeart();
    Show(false, true);
    gameManager->LoadMatch(EGameMode::DAILY_CHALLENGE);
}

void DailyChallengeUi::AttemptRefill() {
    if (!Pelloq::IsRewardedVideoAvailable())
        return gameUi->tutorialUi()->ShowTextOnly(LocManager::Get("Generic.NoMoviesAvailable"));
    // Without this check a player could watch the video and get no hearts.
    if (!SaveManager::ReadyToGrant()) return;
    const auto onClosed = [this](bool watched) {
        if (!watched) return;
        AudioManager::PlayPurchase();
        dcManager->ReplenishHearts();
        RefreshScreen();
    };
    Pelloq::ShowRewardedVideo(this, onClosed, "heart_replenish");
}

void DailyChallengeUi::_OnBackButtonPressed() {
    if (closing_) return;
    AudioManager::PlayButtonClick();
    // After a match the game manager decides where to go next; from the menu, the main menu comes
    // back.
    if (IsOverAMatch()) {
        AudioManager::StopSong();
        gameManager->OnContinueButtonPressed();
    } else {
        GameUi::Show({gameUi->mainMenuUi()}, true, true);
    }
    Show(false, true);
}

void DailyChallengeUi::_OnDebugResetPressed() {
    dcManager->ForceReset();
    RefreshScreen();
}
