#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

/// A scene is a function that makes its objects with Object::Create. None of them wakes until it returns.
struct Scene {
    std::string name;
    std::function<void()> build;
};

/// The list of scenes, and the one that is loaded.
namespace Scenes {
/// Takes effect when the next frame begins; of several requests, the last holds. An unknown scene is logged.
void Load(std::string_view name);
void Load(int buildPosition);
bool CanLoad(std::string_view name);
const std::string& ActiveName();
bool IsLoadPending();
/// Raised with the scene's name after its creation steps and before its start steps.
Event<const std::string&>& OnLoaded();

/// For the engine.
void SetList(std::vector<Scene> scenes);
void LoadRequested();
} // namespace Scenes
