#pragma once

#include "app/Game.h"

class UiScreenDatas;

/// Every scene of that edition; the first is where it starts.
std::vector<Scene> SceneList(Edition edition);

/// Every full-screen panel that the screen registry can create.
UiScreenDatas PanelTable();
