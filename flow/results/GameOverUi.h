#pragma once

#include "foundation/screens/BaseScreenUi.h"

class Button;
class Label;
class UiParticles;
namespace OrbiskZrk::LeaderBoard {
class LeaderBoardController;
}

/// The screen after a defeat.
class GameOverUi : public BaseScreenUi {
public:
    Ref<Label> levelText;

    virtual void Init(int level);
    void _OnContinueButtonClicked();
    void OnComplete();
};

/// The offer of more time when a level's clock has run out. The referee opens it and closes it.
class ExtraTimeController : public BaseScreenUi {
public:
    /// With the seconds bought.
    Event<float> OnBuyExtraTime;
    Event<> OnGiveUp;

    /// The first three are built with a text that has a "{0}" for their number.
    Ref<Label> rvTimeText, coinTimeText, coinCostText, giveUpCostText;
    Ref<Button> rvButton, coinButton, giveUpButton;
    Ref<Object> heartIcon;

    void OnRvClicked();
    void OnCoinClicked();
    void OnGiveUpClicked() { OnGiveUp(); }

    void OnCreate() override;

protected:
    void OnOpen() override;

private:
    void RefreshCoinButton();
    void Buy(int seconds, const char* purchaseType);

    std::string _rvTimeLabel, _coinTimeLabel, _coinCostLabel;
};

/// A climb up the leaderboard on a screen of its own, after a result screen.
class LeaderboardUi : public BaseScreenUi {
public:
    Event<> OnContinue;

    Ref<OrbiskZrk::LeaderBoard::LeaderBoardController> leaderboardController;
    float delayBeforeLeaderboard = 1;
    float minScore = 100, maxScore = 1000;
    Ref<Button> continueButton;
    Ref<UiParticles> confetti;

    void OnContinueClicked();

    void OnCreate() override;

protected:
    void OnOpen() override { StartRoutine(Open()); }

private:
    Routine Open();
    void OnNewRankAnimationComplete();
};
