#pragma once

#include "engine/Engine.h"

/// The three programs are one game that starts in three ways.
enum class Edition { Release, Development, Editor };

/// The game's scenes and the wiring between its layers. The caller adds the data folder and the devices.
EngineSetup GameSetup(Edition edition);

/// All of `main`.
int Play(Edition edition);
