#pragma once

/// "SceneStoryMode": the road of islands.
void BuildProgressMapScene();
