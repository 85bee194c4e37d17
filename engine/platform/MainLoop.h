#pragma once

#include "engine/Engine.h"
#include "engine/platform/Window.h"

/// Plays the game in a window until it is closed. Throws if there can be no window.
void RunInWindow(const std::string& title, Window::Shape shape, EngineSetup setup);
