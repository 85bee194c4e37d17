/*
 * Finds a step's popup data, renders its picture, and passes questions about seen steps on to the
 * player registry, keeping no state of its own.
 */
#include "modes/onboarding/TutorialManager.h"

#include "engine/render/Model.h"
#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"

std::shared_ptr<Texture> TutorialData::Picture() const {
    return Model::Icon(TutorialImage, {.size = 768, .yaw = 0, .pitch = 32});
}

const TutorialData* TutorialData::Of(TutorialStep step) {
    // CONNECT looks for Tutorials/Tutorial_CONNECT, so renaming a step means renaming its asset.
    return FindAsset<TutorialData>(fmt::format("Tutorials/Tutorial_{}", EnumName(step)));
}

bool TutorialManager::HasSeenTutorial(TutorialStep step) {
    return GameManager::Instance()->PlayerRegistry()->HasSeenTutorial(step);
}

void TutorialManager::SetTutorialSeen(TutorialStep step) {
    GameManager::Instance()->PlayerRegistry()->SetTutorialAsSeen(step);
}
