#pragma once

#include "engine/Core.h"

class DebugScreenUi;
class DebugTools;
class LevelEditorUiController;
class Sprite;
class TestPlay;
enum class BuildingType;

/// The editor's own scene, and the others that it needs.
Scene EditorScene();
Scene EditorInterludeScene();

/// The editor's interface is laid out on this, with the ground in the square between its two side panels.
inline constexpr Vec2 EditorCanvasSize{3200, 2000};
Ref<LevelEditorUiController> BuildEditorUi(Object& root);
/// A tower in white, to be tinted.
Sprite EditorTowerSprite(BuildingType type);
Ref<TestPlay> BuildTestPlay(Object& root);

Ref<DebugScreenUi> BuildDebugScreen(Object& root);
/// Adds the debug tools for the whole run, with nothing showing yet. In a release build they remove themselves.
Ref<DebugTools> InstallDebugTools();
