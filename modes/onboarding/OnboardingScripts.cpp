/*
 * Plays the lessons as coroutines that show a gesture, wait until the board shows that the player
 * has followed it, and go on. The waits look at the state of the buildings, such as a count of
 * lines or a team, and not at the input. Go plays the gesture that the hand was built with, and
 * Pose(0) the first of handDatas.
 */
#include "modes/onboarding/OnboardingScripts.h"

#include "engine/physics/Collider.h"
#include "match/board/Building.h"
#include "modes/onboarding/TutorialHand.h"

using enum TutorialStep;

Routine ConnectOnboarding::IOnboarding() {
    hand->Go();
    co_await UntilConnections(buildingToConnect);
}

Routine CutOnboarding::IOnboarding() {
    // The line has to be there before UntilCut: with a count of 0 that wait would end at once.
    buildingToConnect->AttemptConnectTo(*secondBuildingToConnect);
    secondBuildingToConnect->boxCol->SetEnabled(false);
    hand->Go();
    co_await UntilCut(buildingToConnect);

    secondBuildingToConnect->boxCol->SetEnabled(true);
    Pose(0);
    co_await UntilConnections(buildingToConnect);
}

Routine ConnectAndCutOnboarding::IOnboarding() {
    buildingNeutralConnect2->SetActive(false);
    hand->Go();
    co_await UntilConnections(buildingToConnect);
    hand->SetActive(false);
    co_await UntilTaken(buildingNeutralConnect);

    Pose(0);
    SetTutorialStep(ONBOARDING_CUT);
    buildingNeutralConnect2->SetActive(true);
    co_await UntilCut(buildingToConnect);

    Pose(1);
    SetTutorialStep(ONBOARDING_CONNECT);
    co_await UntilConnections(buildingToConnect);
}

Routine MaxLevelOnboarding::IOnboarding() {
    hand->Go();
    buildingAlreadyConnected->AttemptConnectTo(*buildingOpponent);
    buildingOpponent->AttemptConnectTo(*buildingAlreadyConnected);
    co_await UntilConnections(buildingToConnect);
}

Routine MultiConnectOnboarding::IOnboarding() {
    hand->Go();
    co_await UntilConnections(buildingToConnect);
    Pose(0);
    Open(*obstacles);
    // Two in all, so the line from the first half counts if it still stands.
    co_await UntilConnections(buildingToConnect, 2);
}

Routine OpponentOnboarding::IOnboarding() {
    hand->Go();
    co_await UntilConnections(buildingToConnect);
    // The opponent answers only once the player's line is drawn, and the script ends without
    // waiting for the outcome.
    buildingToOpponent->AttemptConnectTo(*buildingToConnect);
}

Routine MultiConnectOpponentOnboarding::IOnboarding() {
    hand->Go();
    co_await UntilConnections(buildingToConnect);
    hand->SetActive(false);
    co_await UntilTaken(buildingMultiConnect);

    SetTutorialStep(ONBOARDING_TAKEOVER);
    Open(*obstacle1);
    Pose(0);
    buildingOpponent1->AttemptConnectTo(*buildingOpponent2);
    co_await UntilConnections(buildingMultiConnect);
    hand->SetActive(false);
    // Both must hold at the same moment: the first opponent is no longer red, and the outpost has
    // a score of at least 10 for the next part.
    co_await Until(
        [this] { return buildingOpponent1->team != BuildingTeam::RED && buildingMultiConnect->Score >= 10; });

    Open(*obstacle2);
    SetTutorialStep(ONBOARDING_MULTIPLE);
    Pose(1);
    co_await UntilConnections(buildingMultiConnect, 2);

    Pose(2);
    SetTutorialStep(ONBOARDING_TAKEOVER);
    buildingOpponent2->AttemptConnectTo(*buildingMultiConnect);
    co_await UntilConnections(buildingOpponent1);
}
