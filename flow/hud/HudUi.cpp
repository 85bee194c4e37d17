/*
 * Shows the state of a match and passes the player's wishes back to it. Values pushed in from
 * outside set the title, the clock and the share bar; UpdateFill only stores targets, and
 * OnLateUpdate moves the bands and the crown towards them frame by frame. In the other direction,
 * the freeze button has LevelManager freeze the opponents before a video is shown, and the back
 * button leads to ConfirmQuit, either directly or through the quit dialog.
 */
#include "flow/hud/HudUi.h"

#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/hud/ConfirmQuitController.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/utilities/TimeUtils.h"
#include "match/LevelManager.h"
#include "match/powerups/PowerBar.h"
#include "match/powerups/PowerUpManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publisher/Pelloq.h"
#include "services/settings/RemoteConfigLoader.h"
#include "world/progressmap/WorldMapManager.h"

namespace {
constexpr float FreezeOfferSeconds = 15;

bool InMode(EGameMode mode) { return GameManager::Instance()->GameMode() == mode; }

// False as well when there is no referee, so ConfirmQuit can use the instance after this test
// without a null check of its own.
bool MatchIsUndecided() {
    const Ref<LevelManager> referee = LevelManager::Instance();
    return referee && !referee->GameFinished;
}
} // namespace

void HudUi::Init(int level) {
    LocManager::UpdateTextFont(levelText);
    // Level 0 and the onboarding levels show neither a title nor the share bar.
    const bool teaching = level == 0 || GameManager::Instance()->IsOnboarding(level);
    if (teaching) {
        levelText->text.clear();
    } else {
        levelText->SetActive(!InMode(EGameMode::BATTLE));
        levelText->text =
            InMode(EGameMode::DAILY_CHALLENGE) ? LocManager::Get("DailyChallenge.Title") : LocManager::LevelName(level);
    }
    shareBar->SetActive(!teaching);
    collectCrownsInstructionContainer->SetActive(false);
}

void HudUi::OnOpen() {
    RemoteConfigLoader::RemoteSettings().puShopFeedback ? powerUpBar->Init() : powerUpBar->Hide();
    // A row of padlocks would only distract from the first levels.
    powerUpBar->SetActive(powerUpBar->SetupContainer());
    powerUpBar->AdaptWithBanner();
    centeredLevelComplete->SetActive(false);
    ShowFreezeButton(false);
    movieCountDown->text.clear();
    battleModeCrown->SetActive(InMode(EGameMode::BATTLE));
}

void HudUi::SetTimerEnabled(bool enabled) { timeContainer->SetActive(enabled); }

void HudUi::SetRemainingTime(TimeSpan time) {
    // Cutting off the fraction makes 59.9 and 59.1 both 59, so the label is rewritten once per
    // second and not on every call. The stored value starts at -1, which lets a first call with 0
    // through.
    const int seconds = TruncateToInt(time.totalSeconds());
    if (seconds == _lastTimeInSeconds) return;
    _lastTimeInSeconds = seconds;
    timerText->text = TimeUtils::GetTimeString(time);
}

void HudUi::UpdateFill(const std::map<BuildingTeam, int>& totals, int grandTotal) {
    // With no scores there is nothing to divide by. Blue takes the whole bar and, lying on top,
    // covers the other bands, so their old targets can stay.
    if (grandTotal <= 0) {
        blueFillTarget = 1;
        return;
    }

    // at() throws for a missing team, so the map must hold all four, even those with a score of 0.
    const auto share = [&](BuildingTeam team) { return float(totals.at(team)) / float(grandTotal); };
    const float blue = share(BuildingTeam::BLUE), red = share(BuildingTeam::RED);
    const float green = share(BuildingTeam::GREEN), yellow = share(BuildingTeam::YELLOW);
    // Each target is the running sum of the shares. Scores of 50, 30, 20 and 0 out of 100 give
    // 0.5, 0.8, 1 and 1. Red then eases because green follows it, while green jumps, being the
    // last band with a share.
    blueFillTarget = blue;
    redFillTarget = blueFillTarget + red;
    greenFillTarget = redFillTarget + green;
    yellowFillTarget = greenFillTarget + yellow;
    animateRed = green + yellow > 0;
    animateGreen = yellow > 0;

    if (!InMode(EGameMode::BATTLE)) return;
    // Finds the widest band and where it lies. Shares of 0.2, 0.5, 0.3 and 0 make red the leader,
    // from 0.2 to 0.7. The comparison is strict, so in a tie the earlier band keeps the crown.
    float largest = 0, start = 0;
    for (const float band : {blue, red, green, yellow}) {
        if (band > largest) {
            largest = band;
            firstPlayerFillStartValue = start;
            firstPlayerFillEndValue = start + band;
        }
        start += band;
    }
}

void HudUi::OnLateUpdate() {
    const auto follow = [](Image& band, float target, bool ease) {
        // At 60 frames a second the factor is 15 / 60 = 0.25, so an easing band covers a quarter
        // of the remaining distance per frame.
        band.fillAmount = ease ? Lerp(band.fillAmount, target, Time::Delta() * 15) : target;
    };
    follow(*blueFill, blueFillTarget, true);
    follow(*redFill, redFillTarget, animateRed);
    follow(*greenFill, greenFillTarget, animateGreen);
    follow(*yellowFill, yellowFillTarget, false);

    if (!InMode(EGameMode::BATTLE)) return;
    const Vec2 now = battleModeCrown->anchoredPosition();
    // The middle of the leading band, measured from the middle of the bar. A band from 0.2 to 0.7
    // on a bar 400 wide gives 400 * (0.9 - 1) / 2 = -20, a little left of centre.
    const float middle = shareBar->width() * (firstPlayerFillStartValue + firstPlayerFillEndValue - 1) / 2;
    battleModeCrown->SetAnchoredPosition({Lerp(now.x, middle, 0.2f), now.y});
}

void HudUi::ShowFreezeButton(bool show) {
    // A ring left running from the last match would close the next offer early.
    Tweens::Kill(freezeTimer);
    freezeButton->SetActive(show);
    if (!show) return;

    AudioManager::PlayFreeze();
    freezeTimer->fillAmount = 1;
    freezeTimer->color = {0, 1, 0, 1};
    // Colour and fill share one duration, so the ring turns fully red just as it runs empty. The
    // offer then withdraws itself: the call with false hides the button and returns before it
    // could start a new ring.
    Tweens::Tint(freezeTimer, {1, 0, 0, 1}, FreezeOfferSeconds).Eased(Ease::Linear);
    Tweens::Fill(freezeTimer, 0, FreezeOfferSeconds).Eased(Ease::Linear).OnComplete([this] {
        ShowFreezeButton(false);
    });
}

void HudUi::_OnFreezeButtonPressed() {
    const Ref<LevelManager> referee = LevelManager::Instance();
    referee->FreezeOpponentBuildings();
    referee->ResetCaptureInterstitialTime();
    AudioManager::PlayFreeze();
    // Hiding the button also stops the ring, so the countdown cannot run on after the offer is
    // taken.
    ShowFreezeButton(false);
    StartRoutine(ConfirmFreezeWithVideo());
}

/// The freeze is granted first, and withdrawn if the video is not watched.
Routine HudUi::ConfirmFreezeWithVideo() {
    using Jyx::Analytics::AnalyticsManager;
    using namespace Constants::Analytics::RewardedVideo;
    const Ref<LevelManager> referee = LevelManager::Instance();
    // The freeze is already in force during this wait.
    co_await Seconds(2);

    AudioManager::MuteMusicForAd();
    AudioManager::PlayButtonClick();
    AnalyticsManager::TrackRV(FreezeOpponents, RvStarted);
    // The callback holds its own copy of the referee, since this routine may have ended before the
    // video does. Music comes back whatever the result; the freeze is undone only when the video
    // was not watched and there is still a referee.
    const auto onVideoEnded = [referee](bool watched) {
        AudioManager::RestoreMusicAfterAd();
        if (!watched && referee) referee->UnfreezeBuildings();
        AnalyticsManager::TrackRV(FreezeOpponents, watched ? RvCompleted : RvFailed);
    };
    Pelloq::ShowRewardedVideo(this, onVideoEnded, FreezeOpponents);
}

void HudUi::_OnBackButtonPressed() {
    // Giving up is only asked about when it costs lives.
    if (!RemoteConfigLoader::LifeSystemSettings().enabled || GameManager::Instance()->HasUnlimitedLives())
        return ConfirmQuit();
    if (!MatchIsUndecided()) return;

    const auto popup = gameUi->ConfirmQuitController();
    // Set before the dialog opens, so a yes has something to run.
    popup->SetOnConfirmCallback([this] { ConfirmQuit(); });
    popup->Show(true);
}

void HudUi::ConfirmQuit() {
    // Tested here too, because the direct path from the back button does not check it.
    if (!MatchIsUndecided()) return;
    // Recorded before the modes part ways, so a lost daily challenge counts as well as a lost
    // level.
    WorldMapManager::RecordOutcome(WorldMapStep::LOSE);
    AudioManager::StopSong();
    PowerUpManager::Instance()->OnRestart();

    const Ref<LevelManager> referee = LevelManager::Instance();
    // Outside the daily challenge the referee handles the failure. A daily challenge is closed
    // down below instead, and returns to its own page.
    if (!InMode(EGameMode::DAILY_CHALLENGE)) return referee->OnLevelFailed();

    // From here MatchIsUndecided is false, so a second call to ConfirmQuit does nothing.
    referee->GameFinished = true;
    referee->SetAllBuildingsCanUpdate(false);
    Show(false, true);
    GameUi::Show({gameUi->dailyChallengeUi()}, true, true);
    if (!RemoteConfigLoader::RemoteSettings().disableFS) Pelloq::ShowInterstitial(this, {});
}

// Passing false hides only the message. The title and the share bar stay as they are until Init
// sets them for the next level.
void HudUi::ShowCenteredLevelComplete(bool show) {
    centeredLevelComplete->SetActive(show);
    if (!show) return;
    // The coin counter is about to come in over these.
    levelText->text.clear();
    shareBar->SetActive(false);
    PlayConfetti();
    Tweens::PunchScale(centeredLevelComplete, 0.5f, 0.35f);
}

void HudUi::ShowLevelComplete(bool showCrownInstruction) {
    LocManager::SetText(levelText, LocManager::Get("Hud.Complete"));
    shareBar->SetActive(false);
    PlayConfetti();
    collectCrownsInstructionContainer->SetActive(showCrownInstruction);
}

void HudUi::PlayConfetti() { confetti->Play(); }

void HudUi::StartMovieCountDown(Action callback) { StartRoutine(MovieCountDown(std::move(callback))); }

// Shows 3, 2 and 1 for a second each and clears the label before calling back. The callback is
// taken by value so that it lives in the routine across the waits.
Routine HudUi::MovieCountDown(Action callback) {
    for (int left = 3; left > 0; --left) {
        LocManager::SetText(movieCountDown, LocManager::Get("Hud.MovieBreak") + std::to_string(left));
        co_await Seconds(1);
    }
    movieCountDown->text.clear();
    if (callback) callback();
}
