#pragma once

#include "flow/results/LevelCompleteUi.h"

namespace ZrkPiggyBank {
class FeedbackTextUi;
class PiggyBankContainerUi;
} // namespace ZrkPiggyBank

/// The campaign's result screen when there is a piggy bank: the coins wait to be claimed, and a share goes into the
/// bank on top. Both are credited at the win, so the screen only shows them coming, however the player leaves.
class PiggyBankLevelCompleteUi : public LevelCompleteUi {
public:
    Ref<Label> levelText, coinRewardText;
    Template<ZrkPiggyBank::FeedbackTextUi> feedbackTextPrefab;
    Ref<Object> banner, claimButton, buttonContainer, rewardPanel;
    Ref<ZrkPiggyBank::PiggyBankContainerUi> piggyBankContainerUi;
    Ref<OrbiskZrk::LeaderBoard::LeaderBoardController> leaderBoardController;
    float _delayBeforeNoThanks = 3.5f, _delayBeforeLeaderboard = 0.5f, _delayAfterLeaderboard = 1;
    float _delayBeforeDooberingToCoins = 0.5f, _delayBeforeDooberingToPiggy = 1;
    float _delayBeforeExitingAfterShowingPiggy = 1.5f;

    void CreditReward() override;
    void Init(int level) override;
    static int CalculateAmountToAddToPiggyBank(int coins);

    void _OnClaimClicked();
    void _OnRvButtonClicked();
    void _OnNoThanksClicked() override { _OnClaimClicked(); }
    void _OnMenuButtonClicked() override;

protected:
    Routine IOpen() override;
    int CalculateCoinsEarned() override;

private:
    Routine Multiply();
    /// Pays the multiplier's extra, to the wallet and to the bank's share, when its video has been watched.
    void CreditExtra(int extra);
    Routine Claim();
    Routine FeedPiggyBank();

    RoutineHandle noThanksRoutine_;
    /// Whether the bank took its share of this win, what it took, and whether it was full before.
    bool bankFed_ = false, bankWasFull_ = false;
    int bankShare_ = 0;
    /// The same, as the next showing will find them.
    bool creditedBankFed_ = false, creditedBankWasFull_ = false;
    int creditedBankShare_ = 0;
};
