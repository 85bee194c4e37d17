#pragma once

#include "engine/Core.h"

class TutorialUi;

Ref<TutorialUi> BuildTutorialPopup(Object& root);
/// Gives a TutorialUi, or a screen derived from it, its card.
void AddTutorialCard(Ref<TutorialUi> screen);

/// A hand-made level scene for each file of `content/lessons`, named like the file.
std::vector<Scene> LessonScenes();
