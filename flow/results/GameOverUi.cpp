#include "flow/results/GameOverUi.h"

#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/player/PlayerEvents.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "modes/battle/BattleModeManager.h"
#include "modes/battle/leaderboard/LeaderBoardController.h"
#include "services/publisher/Pelloq.h"
#include "services/settings/RemoteConfigLoader.h"

void GameOverUi::Init(int level) {
    if (GameManager::Instance()->GameMode() == EGameMode::BATTLE)
        return LocManager::SetText(levelText, LocManager::Get("BattleMode.GameOver.Defeat"));
    LocManager::SetText(
        levelText, Format("{0} {1}\n{2}", LocManager::Get("Generic.Level"), level, LocManager::Get("Generic.Failed")));
}

void GameOverUi::_OnContinueButtonClicked() {
    if (RemoteConfigLoader::RemoteSettings().disableFS) return OnComplete();
    Pelloq::ShowInterstitial(this, [this] { OnComplete(); }, false, "game_over");
}

void GameOverUi::OnComplete() {
    if (GameManager::Instance()->GameMode() == EGameMode::BATTLE) BattleModeManager::Instance()->OnLevelFailed();
    *GameManager::s_HasRestart = true;
    GameManager::Instance()->OnContinueButtonPressed();
}

void ExtraTimeController::OnCreate() {
    rvButton->OnClick.Add(this, &ExtraTimeController::OnRvClicked);
    coinButton->OnClick.Add(this, &ExtraTimeController::OnCoinClicked);
    giveUpButton->OnClick.Add(this, &ExtraTimeController::OnGiveUpClicked);
    _rvTimeLabel = rvTimeText->text;
    _coinTimeLabel = coinTimeText->text;
    _coinCostLabel = coinCostText->text;
    // Coins can be bought over this screen, from the counter.
    GameManager::Instance()->PlayerRegistry()->OnChanged.Add(this, &ExtraTimeController::RefreshCoinButton);
}

void ExtraTimeController::OnOpen() {
    const LifeSystemSettings& settings = RemoteConfigLoader::LifeSystemSettings();
    rvTimeText->text = Format(_rvTimeLabel, settings.extraTimeWithRv);
    coinTimeText->text = Format(_coinTimeLabel, settings.extraTimeWithCoins);
    coinCostText->text = Format(_coinCostLabel, settings.extraTimeCoinCost);
    giveUpCostText->text = Format("-{0}", settings.giveUpCost);
    heartIcon->SetActive(settings.enabled);
    RefreshCoinButton();
}

void ExtraTimeController::RefreshCoinButton() {
    const int cost = RemoteConfigLoader::LifeSystemSettings().extraTimeCoinCost;
    coinButton->interactable = GameManager::Instance()->CanAffordWithCoins(cost);
}

void ExtraTimeController::OnRvClicked() {
    Pelloq::ShowRewardedVideo(this, [this](bool watched) {
        if (watched) Buy(RemoteConfigLoader::LifeSystemSettings().extraTimeWithRv, "RV");
    });
}

void ExtraTimeController::OnCoinClicked() {
    const LifeSystemSettings& settings = RemoteConfigLoader::LifeSystemSettings();
    GameManager::Instance()->ChangeCoinBalance(TruncateToInt(-double(settings.extraTimeCoinCost)));
    Buy(settings.extraTimeWithCoins, "Coins");
}

void ExtraTimeController::Buy(int seconds, const char* purchaseType) {
    using namespace Constants::Analytics::LifeSystem;
    OnBuyExtraTime(float(seconds));
    PlayerEvents::SendWithLevel(ExtraTimePurchased, {{PurchaseType, purchaseType}});
}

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
