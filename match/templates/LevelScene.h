#pragma once

#include "engine/Core.h"

class LevelManager;

/// What every level scene begins with: the stage, the cursor and the referee. A hand-made level then adds its board.
Ref<LevelManager> BuildReferee();

/// Scene "JSONLevels", whose board comes from the level text that the hub has prepared.
void BuildJSONLevelsScene();
