/*
 * Leads the player through the first level in one coroutine, Teach, which mixes popups with waits
 * on the buildings. The popups it waits for report back through dismissed_: OnDismissal clears it
 * and returns the callback that sets it, and UntilDismissed polls it.
 */
#include "modes/onboarding/Tutorial.h"

#include "flow/GameUi.h"
#include "foundation/localisation/LocManager.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "modes/onboarding/TutorialHand.h"
#include "modes/onboarding/TutorialUi.h"
#include "services/publisher/Pelloq.h"

void Tutorial::StartTutorial(GameUi& gameUi) {
    ui = gameUi;
    StartRoutine(Teach());
    Pelloq::HideCrossPromo();
}

Action Tutorial::OnDismissal() {
    dismissed_ = false;
    // Holds a handle, because the popup may be dismissed after this component is gone.
    return [self = Ref(this)] {
        if (self) self->dismissed_ = true;
    };
}

Routine Tutorial::Teach() {
    constexpr float reminderSeconds = 15;
    const Ref<TutorialUi> popup = ui->tutorialUi();

    popup->ShowTutorial(TutorialStep::CONNECT);
    hand->Go();
    co_await Until([this] { return building0->ConnectionCount() > 0; });
    hand->SetActive(false);
    co_await Until([this] { return building1->team == BuildingTeam::BLUE; });
    co_await Seconds(0.5);

    building0->CanUpdate = building1->CanUpdate = false;
    popup->ShowTextOnly(LocManager::Get("Tutorial.Objective"), OnDismissal());
    co_await UntilDismissed();
    building0->CanUpdate = building1->CanUpdate = true;
    obstacle->SetActive(false);
    LevelManager::Instance()->ClearAllBuildingsInRangeCache();
    co_await Seconds(0.5);

    popup->ShowTutorial(TutorialStep::CUT);
    // Has no end of its own; EndTutorial stops it. The 15 seconds start again after each
    // dismissal, so reminders do not pile up.
    for (;;) {
        co_await Seconds(reminderSeconds);
        popup->ShowTutorial(TutorialStep::CUT, OnDismissal());
        co_await UntilDismissed();
    }
}
