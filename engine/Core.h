#pragma once

// The parts of the engine that nearly all game code uses.

#include "engine/core/Color.h"
#include "engine/core/Content.h"
#include "engine/core/Curve.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunStatic.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
