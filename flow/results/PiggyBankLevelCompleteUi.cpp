#include "flow/results/PiggyBankLevelCompleteUi.h"

#include "economy/CoinContainerUi.h"
#include "economy/MonetManager.h"
#include "economy/piggybank/PiggyBankRegistry.h"
#include "economy/piggybank/PiggyBankWidgets.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/results/MultiplierMeter.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "modes/battle/leaderboard/LeaderBoardController.h"
#include "services/settings/RemoteConfigLoader.h"

namespace {
GameManager& Hub() { return *GameManager::Instance(); }
ZrkPiggyBank::PiggyBankRegistry& Bank() { return *Ref(Hub().PiggyBankRegistry()); }
bool BankIsFull() { return Bank().CoinAmount() >= Bank().PiggyBankData().MaxCoins(); }
} // namespace

void PiggyBankLevelCompleteUi::Init(int level) {
    LevelCompleteUi::Init(level);
    for (Object* hidden : {&*banner, &*claimButton, &*buttonContainer, &*rewardPanel, &piggyBankContainerUi->object(),
                           &leaderBoardController->object()})
        hidden->SetActive(false);
    LocManager::SetText(levelText, Headline(level, " "));

    // Drawn now, so that it is owed even to a player who leaves before it is shown.
    owed_ = coinsEarned = _totalCoinsEarned = CalculateCoinsEarned();
    walletIsOwed_ = true;
    bankIsOwed_ = Hub().PiggyBankIsUnlocked();
}

int PiggyBankLevelCompleteUi::CalculateCoinsEarned() { return MonetManager::Instance().GetWindReward(); }

Routine PiggyBankLevelCompleteUi::IOpen() {
    co_await Arrive(0.1f);
    PopUp(*banner, 0.3f, 0.5f);
    if (RemoteConfigLoader::RemoteSettings().enableCampaignLeaderboard) {
        co_await Seconds(_delayBeforeLeaderboard);
        co_await leaderBoardController->Climb(100, 1000);
        AudioManager::PlayHandClap();
        confetti->Play();
        co_await Seconds(_delayAfterLeaderboard);
        leaderBoardController->SetActive(false);
    }

    rewardPanel->SetActive(true);
    buttonContainer->SetActive(true);
    coinRewardText->text = LocManager::Count(coinsEarned);
    showMultiplier = CanOfferMultiplier();
    claimButton->SetActive(!showMultiplier);
    if (showMultiplier) {
        meter->SetActive(true);
        meter->Go();
        button->SetActive(true);
        button->ProcessMultiplierTextLoop(coinsEarned);
        noThanksRoutine_ = Invoke(_delayBeforeNoThanks, [this] { noThanksButton->SetActive(true); });
    }
    TrackFinishMenu();
}

void PiggyBankLevelCompleteUi::_OnClaimClicked() {
    if (TakePress()) StartRoutine(Claim());
}

void PiggyBankLevelCompleteUi::_OnRvButtonClicked() {
    if (!TakePress()) return;
    noThanksRoutine_.Stop();
    meter->Stop();
    noThanksButton->SetActive(false);
    StartRoutine(Multiply());
}

void PiggyBankLevelCompleteUi::_OnMenuButtonClicked() {
    Show(false);
    LevelCompleteUi::_OnMenuButtonClicked();
}

void PiggyBankLevelCompleteUi::OnClose() {
    PayWhatIsOwed();
    LevelCompleteUi::OnClose();
}

Routine PiggyBankLevelCompleteUi::Multiply() {
    _totalCoinsEarned = CalculateCoinsFromMeter();
    gameUi->coinContainerUi()->Doober(object(), button->object().position(), coinRewardText->object().position(),
                                      coinsEarned, _totalCoinsEarned, 0.2f, 0.25f);
    co_await Seconds(1.8);
    coinRewardText->text = LocManager::Count(_totalCoinsEarned);
    Instantiate(feedbackTextPrefab, coinRewardText->object())
        ->Show("+" + LocManager::Count(_totalCoinsEarned - coinsEarned));
    co_await Seconds(1);

    const auto track = [this] { TrackRVCoinsMultiplier(float(_totalCoinsEarned)); };
    ShowMultiplierVideo(track, [this](bool watched) {
        owed_ = _totalCoinsEarned = watched ? _totalCoinsEarned : coinsEarned;
        coinRewardText->text = LocManager::Count(owed_);
        StartRoutine(Claim());
    });
}

Routine PiggyBankLevelCompleteUi::Claim() {
    buttonContainer->SetActive(false);
    gameUi->coinContainerUi()->Show(true, true);
    co_await Seconds(_delayBeforeDooberingToCoins);
    gameUi->coinContainerUi()->AnimateAmound(coinRewardText->object().position(), Hub().Coins(),
                                             SaturatingAdd(Hub().Coins(), owed_));
    co_await Seconds(2);
    PayWallet();
    if (bankIsOwed_) co_await FeedPiggyBank();
    ExitScreen();
}

Routine PiggyBankLevelCompleteUi::FeedPiggyBank() {
    const auto piggy = piggyBankContainerUi;
    piggy->Show(BankIsFull());
    co_await Seconds(_delayBeforeDooberingToPiggy);

    const int amount = PayBank();
    gameUi->coinContainerUi()->Doober(piggy->CoinsHolder(), coinRewardText->object().position(),
                                      piggy->object().position(), 0, Random::Decoration().Range(30, 50), 0.2f, 0.25f,
                                      piggy->IconTransform());
    if (amount <= 0) Tweens::DelayedCall(piggy, 1.1f, [piggy] { piggy->EnableCoinBounceAnimation(); }).Unscaled();
    co_await Seconds(2);

    if (amount > 0) piggy->ShowFeedbackText(amount);
    piggy->ShowTextPanel(Bank().CoinAmount(), Bank().PiggyBankData().MaxCoins());
    piggy->RefreshIcon(BankIsFull());
    co_await Seconds(_delayBeforeExitingAfterShowingPiggy);
}

int PiggyBankLevelCompleteUi::CalculateAmountToAddToPiggyBank(int coins) {
    const auto& data = Bank().PiggyBankData();
    const int room = TruncateToInt(double(data.MaxCoins()) - Bank().CoinAmount());
    return room <= 0 ? 0 : std::min(RoundToInt(data.LevelCoinPercentage() * float(coins)), room);
}

void PiggyBankLevelCompleteUi::PayWallet() {
    if (std::exchange(walletIsOwed_, false)) Hub().ChangeCoinBalance(owed_);
}

int PiggyBankLevelCompleteUi::PayBank() {
    if (!std::exchange(bankIsOwed_, false)) return 0;
    const int amount = CalculateAmountToAddToPiggyBank(owed_);
    Bank().AddCoinsToPiggyBank(amount);
    return amount;
}
