#pragma once

#include "flow/results/LevelCompleteUi.h"

namespace ZrkPiggyBank {
class FeedbackTextUi;
class PiggyBankContainerUi;
} // namespace ZrkPiggyBank

/// The campaign's result screen when there is a piggy bank: the coins wait to be claimed, and a share goes into the
/// bank on top. However the player leaves, they are paid once.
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

    void Init(int level) override;
    static int CalculateAmountToAddToPiggyBank(int coins);

    void _OnClaimClicked();
    void _OnRvButtonClicked();
    void _OnNoThanksClicked() override { _OnClaimClicked(); }
    void _OnMenuButtonClicked() override;

    void OnApplicationQuit() override { PayWhatIsOwed(); }

protected:
    Routine IOpen() override;
    int CalculateCoinsEarned() override;
    void OnClose() override;

private:
    Routine Multiply();
    Routine Claim();
    Routine FeedPiggyBank();
    void PayWallet();
    /// Says how much the bank took.
    int PayBank();
    void PayWhatIsOwed() { PayWallet(), PayBank(); }

    RoutineHandle noThanksRoutine_;
    /// The base reward, or the multiplied one once its video has been watched.
    int owed_ = 0;
    bool walletIsOwed_ = false, bankIsOwed_ = false;
};
