#include "modes/onboarding/TutorialManager.h"

#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"

const TutorialData* TutorialData::Of(TutorialStep step) {
    return FindAsset<TutorialData>(fmt::format("Tutorials/Tutorial_{}", EnumName(step)));
}

bool TutorialManager::HasSeenTutorial(TutorialStep step) {
    return GameManager::Instance()->PlayerRegistry()->HasSeenTutorial(step);
}

void TutorialManager::SetTutorialSeen(TutorialStep step) {
    GameManager::Instance()->PlayerRegistry()->SetTutorialAsSeen(step);
}
