#pragma once

#include "engine/Core.h"

class ConfirmQuitController;
class HudUi;
class MainMenuUi;
class PeepUi;
class UiScreenDatas;
namespace kit {
class Node;
}

// Scenes.
void BuildSplashScene();
void BuildPreloadScene();
/// The hub, and the screen registry over this panel table.
void BuildMainScene(UiScreenDatas panels);
/// The menu scene of players who have neither town, planet nor story map.
void BuildPlainMenuScene();

// Panels.
Ref<MainMenuUi> BuildMainMenu(Object& root);
Ref<HudUi> BuildHud(Object& root);
Ref<ConfirmQuitController> BuildConfirmQuit(Object& root);

/// A notification badge on the upper right corner of a button.
Ref<PeepUi> AddPeep(kit::Node button, std::string peepId);

/// The button that starts a match with a power-up, at the right of a block of play buttons.
kit::Node AddPowerStartButton(kit::Node parent);
