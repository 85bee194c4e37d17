/*
 * Runs the screen after a win in two stages: CreditReward puts the coins into the wallet, and a
 * later showing only counts up what is already there. Init takes over the credited amount and
 * resets the screen, IOpen plays the celebration step by step, and one press then leaves or starts
 * the multiplier video. Variants add their own steps by overriding BeforeReward, or by
 * implementing an interface that IOpen looks for with a cast.
 */
#include "flow/results/LevelCompleteUi.h"

#include "economy/CoinContainerUi.h"
#include "economy/MonetManager.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/player/PlayerEvents.h"
#include "flow/results/MultiplierMeter.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "modes/battle/leaderboard/LeaderBoardController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/persistence/SaveManager.h"
#include "services/publisher/Pelloq.h"
#include "services/settings/RemoteConfigLoader.h"
#include "world/regions/RegionProgressUi.h"

namespace Key = Constants::Analytics::Economy;

namespace {
constexpr int LeastCoinsToMultiply = 50;

GameManager& Hub() { return *GameManager::Instance(); }
const RemoteConfigSettings& Settings() { return RemoteConfigLoader::RemoteSettings(); }
} // namespace

void LevelCompleteUi::OnCreate() {
    button->Init(*meter);
    if (menuButtonHandler) menuButtonHandler->Init(*meter);
}

void LevelCompleteUi::CreditReward() {
    const int coins = CalculateCoinsEarned();
    Hub().ChangeCoinBalance(coins);
    credited_ = coins;
}

void LevelCompleteUi::Init(int) {
    // An empty `credited_`, not a zero, means that no win was credited, so a reward of 0 is not
    // drawn again. Taking it empties it, and the next showing needs a new credit.
    if (!credited_) CreditReward();
    rewardShown_ = *std::exchange(credited_, std::nullopt);
    FadeBG();
    for (Object* hidden : {&button->object(), &*noThanksButton, &meter->object()}) hidden->SetActive(false);
    button->UpdateLoc();
    if (menuButtonHandler) menuButtonHandler->SetActive(false, false), menuButtonHandler->UpdateLoc();
    if (rewardText) LocManager::SetText(rewardText, "");
    buttonClicked = _rvMultiplierShown = false;
    // Both stay 0 until the reward is counted up.
    coinsEarned = _totalCoinsEarned = 0;
}

void LevelCompleteUi::FadeBG() {
    Tweens::Complete(bg);
    Tweens::Fade(bg, bg->color.a, 0.5f).From(0.f);
}

void LevelCompleteUi::OnOpen() { StartRoutine(IOpen()); }

void LevelCompleteUi::OnClose() {
    // A quick player leaves before the opening has come to its last step.
    if (std::exchange(finishMenuIsDue_, false)) TrackFinishMenu();
    // The counter may be showing a multiplied reward whose video never came.
    if (buttonClicked) Hub().RefreshCoinUI();
}

Routine LevelCompleteUi::Arrive(float pause) {
    AudioManager::PlayLevelComplete();
    if (!Hub().WasTutorial()) {
        co_await NextFrame();
        // Nothing here waits for the ad's callback, which is empty; the tutorial skips the ad but
        // not the pause below.
        if (!Settings().disableFS) Pelloq::ShowInterstitial(this, {}, false, "level_complete");
    }
    co_await Seconds(pause);
}

Routine LevelCompleteUi::IOpen() {
    // Null for a variant without the campaign interface, whose campaign steps are then skipped.
    auto* campaign = dynamic_cast<ICampaignLevelComplete*>(this);
    co_await Arrive(0.6f);

    // Started, not awaited: the region bar plays alongside the steps below, whereas BeforeReward
    // holds them up.
    if (campaign) StartRoutine(campaign->ShowRegionProgressAnimation());
    if (auto* battle = dynamic_cast<IBattleLevelComplete*>(this))
        StartRoutine(battle->ShowBattleModeLeaderboardAnimation());
    co_await BeforeReward();
    co_await Seconds(0.1);

    if (!Settings().prolongedWin) AudioManager::PlayHandClap();
    confetti->Play();
    if (campaign) campaign->ShowCrownCollectionAnimation();
    gameUi->coinContainerUi()->Show(true, true);
    // The reward is in the wallet since the win; the counter starts from what the player had before it.
    gameUi->coinContainerUi()->SetAmount(Hub().Coins() - rewardShown_);
    co_await Seconds(1);

    CountUpReward();
    // Has to follow CountUpReward, which sets the `coinsEarned` that the offer is judged by.
    showMultiplier = CanOfferMultiplier();
    if (showMultiplier) {
        co_await Seconds(1);
        meter->SetActive(true);
        meter->Go();
    }
    if (campaign) campaign->ShowLevelTextAnimation();
    ShowButtons();
    // Raised before the wait below, so that OnClose can send the finish event for a player who
    // leaves during it. It is lowered again before this routine sends the event itself.
    finishMenuIsDue_ = true;

    if (showMultiplier) {
        co_await Seconds(3.5);
        LocManager::SetText(noThanksText, LocManager::Get("Generic.NoThanks"));
        noThanksButton->SetActive(true);
    }
    finishMenuIsDue_ = false;
    TrackFinishMenu();
}

void LevelCompleteUi::CountUpReward() {
    coinsEarned = _totalCoinsEarned = rewardShown_;
    rewardText->text =
        LocManager::Get("Generic.Reward") + LocManager::Mark(": <sprite=0> ") + LocManager::Count(coinsEarned);
    // Animation only, no payment: with a reward of 40 and 540 coins in the wallet, the counter
    // runs from 500 to 540.
    gameUi->coinContainerUi()->AnimateAmound(rewardText->object().position(), Hub().Coins() - coinsEarned,
                                             Hub().Coins());
}

bool LevelCompleteUi::CanOfferMultiplier() const {
    // A reward of 49 gets no offer, one of 50 does, provided a video is ready and this was not the
    // tutorial.
    return coinsEarned >= LeastCoinsToMultiply && Pelloq::IsRewardedVideoAvailable() && !Hub().WasTutorial();
}

// Shows either the plain button or the layout with a menu button, depending on the cohort, and
// starts the running prize text only on the one that is visible.
void LevelCompleteUi::ShowButtons() {
    const bool withMenuButton = Pelloq::GetPlayerCohort() == "auto_start";
    adButtonContent->SetActive(showMultiplier);
    button->SetActive(!withMenuButton);
    menuButtonHandler->SetActive(withMenuButton, showMultiplier);
    if (!showMultiplier) return;
    withMenuButton ? menuButtonHandler->OnMultiplierShowed(coinsEarned)
                   : button->ProcessMultiplierTextLoop(coinsEarned);
}

void LevelCompleteUi::_OnGreenButtonClicked() {
    // The multiplier waits, on the screen, for a disk that can keep what it pays.
    if (showMultiplier && !buttonClicked && !SaveManager::ReadyToGrant()) return;
    // Comes after the storage check, so a press refused there does not use up the only one and the
    // player can try again.
    if (!TakePress()) return;
    if (!showMultiplier) return ExitScreen();
    // Freezes the arrow: the prize below and the multiplier reported later are both read from
    // where it stopped.
    meter->Stop();
    StartRoutine(ICoinMultiplierClicked());
}

void LevelCompleteUi::_OnNoThanksClicked() {
    if (TakePress()) ExitScreen();
}

void LevelCompleteUi::_OnMenuButtonClicked() { Hub().OnMenuButtonPressed(); }

int LevelCompleteUi::CalculateCoinsFromMeter() const { return meter->Multiply(coinsEarned); }

// The counter shows the prize first, to make the video worth watching.
Routine LevelCompleteUi::ICoinMultiplierClicked() {
    // With 100 coins and a multiplier of 2.5 the total is 250 and the extra 150. Only the extra is
    // paid after the video, because the 100 are in the wallet already.
    _totalCoinsEarned = CalculateCoinsFromMeter();
    const int extra = _totalCoinsEarned - coinsEarned;
    // The saturating sum keeps the counter's target from overflowing when the balance is near the
    // limit of an int.
    gameUi->coinContainerUi()->AnimateAmound(object().position(), Hub().Coins(), SaturatingAdd(Hub().Coins(), extra));
    co_await Seconds(2);

    const auto pay = [this, extra] {
        Hub().ChangeCoinBalance(extra);
        TrackRVCoinsMultiplier(float(extra));
    };
    ShowMultiplierVideo(pay, [this](bool watched) {
        // After an unwatched video the counter still shows the prize, so it is set back to the
        // real balance. `_rvMultiplierShown` has to be set before leaving, since OnClose may still
        // send the finish event that carries it.
        Hub().RefreshCoinUI();
        _rvMultiplierShown = watched;
        ExitScreen();
    });
}

void LevelCompleteUi::ShowMultiplierVideo(Action onWatched, std::function<void(bool)> onEnded) {
    using Jyx::Analytics::AnalyticsManager;
    using namespace Constants::Analytics::RewardedVideo;
    AnalyticsManager::TrackRV(CoinMultiplier, RvStarted);
    // Holds copies of both callbacks, as the video may end after this function has returned.
    const auto report = [onWatched, onEnded](bool watched) {
        if (watched) onWatched();
        AnalyticsManager::TrackRV(CoinMultiplier, watched ? RvCompleted : RvFailed);
        onEnded(watched);
    };
    Pelloq::ShowRewardedVideo(this, report, CoinMultiplier);
}

void LevelCompleteUi::TrackRVCoinsMultiplier(float coins) const {
    PlayerEvents::SendWithCoins(Key::RvCoinsMultiplier,
                                {{Key::CoinsEarned, coins}, {Key::MultiplierValue, meter->GetMultiplier()}});
}

void LevelCompleteUi::TrackFinishMenu() const {
    PlayerEvents::SendWithCoins(Constants::Analytics::Gameplay::FinishMenu,
                                {{Key::CoinsEarned, _totalCoinsEarned},
                                 {Key::MultiplierValue, meter->GetMultiplier()},
                                 {Key::RvWatched, _rvMultiplierShown}});
}

std::string LevelCompleteUi::Headline(int level, std::string_view separator) {
    const std::string complete = LocManager::Get("Generic.Complete");
    // Onboarding is tested first, so level 0 reaches the next line only outside it. The number
    // shown is one higher than the level: level 2 reads as 3.
    if (Hub().IsOnboarding(level)) return Format("TUTORIAL{0}{1} {2} !", separator, complete, level + 1);
    if (level == 0) return LocManager::Exclaim(Format("TUTORIAL{0}{1}", separator, complete));
    return LocManager::Exclaim(Format("{0} {1}{2}{3}", LocManager::Get("Generic.Level"), level, separator, complete));
}

void LevelCompleteUi::PopUp(Object& object, float punch, float seconds) {
    Tweens::PunchScale(object.SetActive(true), punch, seconds);
}

void CampaignModeLevelCompleteUi::Init(int level) {
    LevelCompleteUi::Init(level);
    // Each comes back in its own step of the opening: the bar and then the bear in
    // ShowRegionProgressAnimation, the banner in ShowLevelTextAnimation.
    for (Object* hidden : {&*banner, &*bear, &regionProgress->object()}) hidden->SetActive(false);
    LocManager::SetText(levelText, Headline(level, "\n"));
}

int CampaignModeLevelCompleteUi::CalculateCoinsEarned() { return MonetManager::Instance().GetWindReward(); }

Routine CampaignModeLevelCompleteUi::ShowRegionProgressAnimation() {
    if (Settings().mapProgression && !Settings().StoryMode) {
        // The progress counter is one ahead of the level just won: at 8 the bar is drawn for level
        // 7.
        const int wonLevel = Hub().LevelProgress - 1;
        const Ref<Object> bar = regionProgress->object().SetActive(true).SetLocalScale(0);
        regionProgress->Refresh(wonLevel);
        Tweens::Scale(bar, 1, 0.35f).Eased(Ease::OutBack);
        co_await Seconds(0.5);
        regionProgress->AnimateBetweenLevels(wonLevel);
        co_await Seconds(1.4);
        // Not awaited, so the bear pops up while the bar is still shrinking. The callback keeps
        // its own reference to the bar and hides it when the tween ends.
        Tweens::Scale(bar, 0, 0.25f).Eased(Ease::OutCirc).OnComplete([bar] { bar->SetActive(false); });
    }
    PopUp(*bear, 0.5f, 0.2f);
}

void CampaignModeLevelCompleteUi::ShowCrownCollectionAnimation() {
    if (!Settings().crownCollection) return;
    gameUi->crownContainerUi()->Show(true, true);
    gameUi->crownContainerUi()->SetAmount(Hub().Crowns());
}

void LeaderBoardModeLevelCompleteUi::Init(int level) {
    LevelCompleteUi::Init(level);
    for (Object* hidden : {&*banner, &*bear, &leaderboardController->object()}) hidden->SetActive(false);
    LocManager::SetText(levelText, Headline(level, "\n"));
}

int LeaderBoardModeLevelCompleteUi::CalculateCoinsEarned() { return MonetManager::Instance().GetWindReward(); }

// This class does not implement the campaign interface, so IOpen never shows its banner or bear;
// that happens here. The climb is awaited, which keeps the reward back until it is over.
Routine LeaderBoardModeLevelCompleteUi::BeforeReward() {
    PopUp(*banner, 0.3f, 0.5f);
    PopUp(*bear, 0.5f, 0.2f);
    co_await Seconds(delayBeforeLeaderboard);
    co_await leaderboardController->Climb(minScore, maxScore);
}
