/*
 * Runs the common part of a guided lesson: it finds the title, the help button and the hand,
 * starts the lesson's routine, and gives that routine its poses and waits. StartOnboarding starts
 * Run, which awaits the overridden IOnboarding and then hides the hand. OnCreate has to come
 * before that, since the routine uses the hand found there.
 */
#include "modes/onboarding/Onboarding.h"

#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "foundation/localisation/LocManager.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "modes/onboarding/TutorialHand.h"
#include "modes/onboarding/TutorialManager.h"
#include "modes/onboarding/TutorialUi.h"
#include "services/publisher/Pelloq.h"

void Onboarding::HandControllerDatas::UpdateData(TutorialHand& hand, bool restart) const {
    hand.SetSpeed(handSpeed, false);
    hand.SetStartingPosition(handPosition, false);
    // Only this last call may restart the hand, so it begins once, with the new speed, start and
    // path together.
    hand.SetHandTargetPosition(handMove, restart);
}

void Onboarding::OnCreate() {
    titleText = object().GetInChildren<Label>();
    helpButton = object().GetInChildren<Button>();
    helpButton->OnClick.Add(this, &Onboarding::OpenTutorial);
    hand = FindInScene<TutorialHand>();
    if (const auto hub = GameManager::Instance()) ui = hub->gameUi;
    SetTutorialStep(tutorialStep);
}

void Onboarding::SetTutorialStep(::TutorialStep step) {
    tutorialStep = step;
    // A step without data keeps the former title, though the step itself has changed.
    if (const TutorialData* data = TutorialData::Of(step)) LocManager::SetText(titleText, LocManager::Get(data->Title));
}

void Onboarding::OpenTutorial() {
    ++onboardingPopupCount;
    ui->tutorialUi()->ShowTutorial(tutorialStep);
}

void Onboarding::StartOnboarding() {
    if (script_) return;
    Pelloq::HideCrossPromo();
    script_ = StartRoutine(Run());
}

Routine Onboarding::Run() {
    co_await IOnboarding();
    hand->SetActive(false);
}

void Onboarding::Pose(int index) {
    hand->SetActive(true);
    handDatas.at(index).UpdateData(*hand, true);
}

Wait Onboarding::UntilConnections(Ref<Building> building, int atLeast) {
    // Polled after this function has returned, so the handle and the number are captured by copy.
    return Until([=] { return building->ConnectionCount() >= atLeast; });
}

Wait Onboarding::UntilCut(Ref<Building> building) {
    return Until([=] { return building->ConnectionCount() == 0; });
}

Wait Onboarding::UntilTaken(Ref<Building> building) {
    return Until([=] { return building->team == BuildingTeam::BLUE; });
}

void Onboarding::Open(Object& wall) {
    wall.SetActive(false);
    // Comes after the wall is switched off, so that ranges cached with the wall in place are not
    // used again.
    LevelManager::Instance()->ClearAllBuildingsInRangeCache();
}
