#pragma once

#include "engine/core/Fields.h"
#include "modes/onboarding/TutorialStep.h"

/// What the popup of one step shows: `content/Tutorials/Tutorial_STEP.json`.
struct TutorialData {
    /// Null when the step has none.
    static const TutorialData* Of(TutorialStep step);
    std::shared_ptr<class Texture> Picture() const;

    /// Rows of the localisation table.
    std::string Title, Description;
    /// The model that is photographed for the picture.
    std::string TutorialImage;
    bool HideDescription = false;
    FIELDS(Title, Description, TutorialImage, HideDescription)
};

/// Which steps the player has been shown, as kept in the player's save.
namespace TutorialManager {
bool HasSeenTutorial(TutorialStep step);
void SetTutorialSeen(TutorialStep step);
} // namespace TutorialManager
