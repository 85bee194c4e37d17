/*
 * Holds the list of scenes and switches between them in two stages. Load only notes which scene is
 * wanted; LoadRequested later clears the world, builds that scene and raises the event.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/core/RunStatic.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace {
struct SceneState {
    std::vector<Scene> list;
    std::string active;
    const Scene* requested = nullptr;
    Event<const std::string&> loaded;
};

RunStatic<SceneState> state;

const Scene* Named(std::string_view name) {
    const auto found = std::ranges::find(state->list, name, &Scene::name);
    return found == state->list.end() ? nullptr : &*found;
}
} // namespace

void Scenes::Load(std::string_view name) {
    if (!CanLoad(name)) return Log::Error("There is no scene named {}", name);
    state->requested = Named(name);
}

void Scenes::Load(int buildPosition) {
    // A negative position turns into a huge unsigned number, so this one comparison rejects both
    // ends.
    if (size_t(buildPosition) >= state->list.size())
        return Log::Error("There is no scene at position {}", buildPosition);
    state->requested = &state->list[size_t(buildPosition)];
}

bool Scenes::CanLoad(std::string_view name) { return Named(name) != nullptr; }
const std::string& Scenes::ActiveName() { return state->active; }
bool Scenes::IsLoadPending() { return state->requested != nullptr; }
Event<const std::string&>& Scenes::OnLoaded() { return state->loaded; }
void Scenes::SetList(std::vector<Scene> scenes) { state->list = std::move(scenes); }

void Scenes::LoadRequested() {
    // The request is taken out before anything runs, so a Load called by a destruction step, the
    // build or a listener stays for the next call.
    const Scene* scene = std::exchange(state->requested, nullptr);
    if (!scene) return;
    World::Current().Clear(false);
    state->active = scene->name;
    {
        // The scope closes before the event is raised, so what was put off during the build is
        // settled before listeners hear of the scene.
        const BuildScope scope(SceneRoot());
        Guarded({}, scene->build);
    }
    state->loaded(scene->name);
}
