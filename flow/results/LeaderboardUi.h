#pragma once

#include "foundation/screens/BaseScreenUi.h"

class Button;
class UiParticles;
namespace OrbiskZrk::LeaderBoard {
class LeaderBoardController;
}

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
