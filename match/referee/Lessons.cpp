/*
 * Queues and runs the lessons around a match. A building with something new to teach leaves its
 * popup in contextualAction as it joins the board, and closing that popup leads on to
 * OnPlayPressed. StartScripts and EndScripts belong together, and the second also closes a
 * power-up practice that is still waiting.
 */
#include "flow/GameUi.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/bots/Bot.h"
#include "match/powerups/PowerUpManager.h"
#include "modes/onboarding/Onboarding.h"
#include "modes/onboarding/Tutorial.h"
#include "modes/onboarding/TutorialManager.h"
#include "modes/onboarding/TutorialUi.h"

void LevelManager::ConsiderBuildingTutorial(const Building& building) {
    const std::pair<bool, TutorialStep> lessons[] = {
        {building.buildingType == BuildingType::ATTACK, TutorialStep::ATTACK},
        {building.buildingType == BuildingType::DEFENSE, TutorialStep::DEFENSE},
        {building.buildingType == BuildingType::ATTACK_AND_DEFENSE, TutorialStep::ATTACK_DEFENSE},
        {building.isMysteryBuilding, TutorialStep::MYSTERY},
        {building.isFlyingBuilding, TutorialStep::FLYING}};

    // At most one lesson is queued, and for one building the table's order decides: a flying
    // attack building teaches ATTACK first. FLYING stays unseen, because a step is marked only
    // when its popup is shown.
    for (const auto& [applies, step] : lessons) {
        if (contextualAction || !applies || TutorialManager::HasSeenTutorial(step)) continue;
        contextualAction = [this, step] {
            gameUi->tutorialUi()->ShowTutorial(step, [self = Ref(this)] {
                if (self) self->OnPlayPressed(self->powerUpPlayerBuildings);
            });
            TutorialManager::SetTutorialSeen(step);
        };
    }
}

void LevelManager::HoldBoard(bool held) {
    // After the end, letting go of the board would set bots and buildings going again.
    if (GameFinished) return;
    for (const auto& bot : bots) held ? bot->Stop() : bot->Init();
    SetAllBuildingsCanUpdate(!held);
}

void LevelManager::StartScripts() {
    PowerUpManager::Instance()->OnLevelStarted();
    // With both present, the onboarding runs and the tutorial does not start.
    if (onboarding)
        onboarding->StartOnboarding();
    else if (tutorial)
        tutorial->StartTutorial(*gameUi);
}

void LevelManager::EndScripts() {
    PowerUpManager::Instance()->OnRestart();
    if (tutorial) tutorial->EndTutorial();
    if (onboarding) onboarding->StopOnboarding();
}
