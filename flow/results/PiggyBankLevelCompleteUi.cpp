/*
 * Replaces the base opening with one where the coins wait to be claimed. CreditReward pays the
 * wallet and the bank's share at the win, Init moves those figures over to this showing, and IOpen
 * offers a claim or a video. Both lead to Claim, which animates amounts already credited and then
 * leaves; a watched video first adds its extra to wallet and bank.
 */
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
#include "services/persistence/SaveManager.h"
#include "services/settings/RemoteConfigLoader.h"

namespace {
GameManager& Hub() { return *GameManager::Instance(); }
ZrkPiggyBank::PiggyBankRegistry& Bank() { return *Ref(Hub().PiggyBankRegistry()); }
bool BankIsFull() { return Bank().CoinAmount() >= Bank().PiggyBankData().MaxCoins(); }
} // namespace

void PiggyBankLevelCompleteUi::CreditReward() {
    // Has to come first, because the bank's share is worked out from the reward it credits.
    LevelCompleteUi::CreditReward();
    creditedBankFed_ = Hub().PiggyBankIsUnlocked();
    // Read before the share goes in, which may itself fill the bank.
    creditedBankWasFull_ = creditedBankFed_ && BankIsFull();
    creditedBankShare_ = creditedBankFed_ ? CalculateAmountToAddToPiggyBank(CreditedReward()) : 0;
    if (creditedBankShare_ > 0) Bank().AddCoinsToPiggyBank(creditedBankShare_);
}

void PiggyBankLevelCompleteUi::Init(int level) {
    // Has to precede the exchanges below: if no win was credited, the base calls this class's
    // CreditReward, which fills the fields they take.
    LevelCompleteUi::Init(level);
    bankFed_ = std::exchange(creditedBankFed_, false);
    bankWasFull_ = std::exchange(creditedBankWasFull_, false);
    bankShare_ = std::exchange(creditedBankShare_, 0);
    for (Object* hidden : {&*banner, &*claimButton, &*buttonContainer, &*rewardPanel, &piggyBankContainerUi->object(),
                           &leaderBoardController->object()})
        hidden->SetActive(false);
    LocManager::SetText(levelText, Headline(level, " "));
    // The base has just set both to 0, and this opening never calls CountUpReward, so they are set
    // here for the offer and the claim.
    coinsEarned = _totalCoinsEarned = rewardShown_;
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
        // The handle is kept so that a press on the video button can cancel the pending
        // appearance.
        noThanksRoutine_ = Invoke(_delayBeforeNoThanks, [this] { noThanksButton->SetActive(true); });
    }
    TrackFinishMenu();
}

void PiggyBankLevelCompleteUi::_OnClaimClicked() {
    if (TakePress()) StartRoutine(Claim());
}

void PiggyBankLevelCompleteUi::_OnRvButtonClicked() {
    if (!buttonClicked && !SaveManager::ReadyToGrant()) return;
    if (!TakePress()) return;
    // Otherwise the no-thanks button could still turn up during the multiplier's animation.
    noThanksRoutine_.Stop();
    meter->Stop();
    noThanksButton->SetActive(false);
    StartRoutine(Multiply());
}

void PiggyBankLevelCompleteUi::_OnMenuButtonClicked() {
    Show(false);
    LevelCompleteUi::_OnMenuButtonClicked();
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

    const int extra = _totalCoinsEarned - coinsEarned;
    const auto pay = [this, extra] {
        CreditExtra(extra);
        TrackRVCoinsMultiplier(float(_totalCoinsEarned));
    };
    ShowMultiplierVideo(pay, [this](bool watched) {
        // Without the video only the single reward is in the wallet. Claim subtracts this total
        // from the balance to find its starting figure, so it has to be set back first.
        if (!watched) _totalCoinsEarned = coinsEarned;
        coinRewardText->text = LocManager::Count(_totalCoinsEarned);
        StartRoutine(Claim());
    });
}

void PiggyBankLevelCompleteUi::CreditExtra(int extra) {
    Hub().ChangeCoinBalance(extra);
    if (!bankFed_) return;
    // The share of the whole multiplied reward, as far as the room left allows.
    const auto& data = Bank().PiggyBankData();
    const int room = TruncateToInt(double(data.MaxCoins()) - Bank().CoinAmount());
    // The bank already holds the share of the single reward, so only the difference is added. At
    // 10 percent, a reward of 100 that became 300 has a share of 30; with 10 already in, 20 more
    // go in if there is room.
    const int more = std::min(RoundToInt(data.LevelCoinPercentage() * float(_totalCoinsEarned)) - bankShare_, room);
    if (more <= 0) return;
    Bank().AddCoinsToPiggyBank(more);
    bankShare_ += more;
}

// Everything was credited at the win, and a watched video's extra when it ended: this only shows it arriving.
Routine PiggyBankLevelCompleteUi::Claim() {
    buttonContainer->SetActive(false);
    gameUi->coinContainerUi()->Show(true, true);
    // With 650 coins in the wallet and a total of 150, the counter starts from 500 and runs to
    // 650.
    const int before = Hub().Coins() - _totalCoinsEarned;
    gameUi->coinContainerUi()->SetAmount(before);
    co_await Seconds(_delayBeforeDooberingToCoins);
    gameUi->coinContainerUi()->AnimateAmound(coinRewardText->object().position(), before, Hub().Coins());
    co_await Seconds(2);
    if (bankFed_) co_await FeedPiggyBank();
    ExitScreen();
}

Routine PiggyBankLevelCompleteUi::FeedPiggyBank() {
    const auto piggy = piggyBankContainerUi;
    piggy->Show(bankWasFull_);
    co_await Seconds(_delayBeforeDooberingToPiggy);

    // Can be 0, when the bank had no room or the share rounded down to nothing. Coins still fly to
    // the bank then, but it plays a bounce instead of showing an amount.
    const int amount = bankShare_;
    gameUi->coinContainerUi()->Doober(piggy->CoinsHolder(), coinRewardText->object().position(),
                                      piggy->object().position(), 0, Random::Decoration().Range(30, 50), 0.2f, 0.25f,
                                      piggy->IconTransform());
    if (amount <= 0) Tweens::DelayedCall(piggy, 1.1f, [piggy] { piggy->EnableCoinBounceAnimation(); }).Unscaled();
    co_await Seconds(2);

    if (amount > 0) piggy->ShowFeedbackText(amount);
    // The share went in earlier, so the amount and the icon already include it.
    piggy->ShowTextPanel(Bank().CoinAmount(), Bank().PiggyBankData().MaxCoins());
    piggy->RefreshIcon(BankIsFull());
    co_await Seconds(_delayBeforeExitingAfterShowingPiggy);
}

int PiggyBankLevelCompleteUi::CalculateAmountToAddToPiggyBank(int coins) {
    const auto& data = Bank().PiggyBankData();
    const int room = TruncateToInt(double(data.MaxCoins()) - Bank().CoinAmount());
    // A full or overfull bank takes nothing. With room for 5 and a share of 10, only 5 go in.
    return room <= 0 ? 0 : std::min(RoundToInt(data.LevelCoinPercentage() * float(coins)), room);
}
