#pragma once

#include "engine/Engine.h"
#include "engine/platform/Files.h"

/// The three programs are one game that starts in three ways.
enum class Edition { Release, Development, Editor };

/// The game's scenes and the wiring between its layers. The caller adds the data folder and the devices.
EngineSetup GameSetup(Edition edition);

/// The one line that a second start on the same saves says before it ends.
std::string AlreadyRunning(const DataFolder::InUse& taken);

/// All of `main`.
int Play(Edition edition);
