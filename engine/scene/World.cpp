#include "engine/scene/World.h"

#include "engine/core/Guard.h"
#include "engine/core/RunStatic.h"
#include "engine/core/Time.h"

namespace {
RunStatic<World> world;

int CountBelow(const Object& object) {
    int count = object.childCount();
    for (int i = 0; i < object.childCount(); ++i) count += CountBelow(object.child(i));
    return count;
}
} // namespace

World& World::Current() { return *world; }

int World::CountObjects() const { return CountBelow(root); }

void World::Enrol(Component& component, Object::Steps steps) {
    if (steps.fixed) fixed_.push_back(component);
    if (steps.update) update_.push_back(component);
    if (steps.late) late_.push_back(component);
}

void World::RunStartSteps() {
    for (size_t i = 0; i < starting_.size(); ++i) {
        const Ref<Component> component = starting_[i];
        if (component && component->live_ && !std::exchange(component->started_, true))
            Guarded(component, [&] { component->OnStart(); });
    }
    starting_.clear();
}

void World::Run(std::vector<Ref<Component>>& components, void (Component::*step)()) {
    bool anyGone = false;
    constexpr size_t Ahead = 8;
    for (size_t i = 0; i < components.size(); ++i) {
        if (i + Ahead < components.size()) components[i + Ahead].Prefetch();
        Component* component = components[i].get();
        anyGone |= !component;
        if (component && component->live_ && component->started_) Guarded(component, [&] { (component->*step)(); });
    }
    if (anyGone) std::erase(components, nullptr);
}

void World::RunFixedSteps() { Run(fixed_, &Component::OnFixedUpdate); }
void World::RunUpdateSteps() { Run(update_, &Component::OnUpdate); }
void World::RunLateSteps() { Run(late_, &Component::OnLateUpdate); }

void World::Broadcast(const std::function<void(Component&)>& step) {
    for (const auto& component : root.GetAllInChildren<Component>(true))
        if (component && component->created_) Guarded(component, [&] { step(*component); });
}

void World::Doom(Object& object, float delay) {
    if (!(delay > 0)) object.doomed_ = true;
    doomed_.push_back({object, delay > 0 ? Time::Now() + delay : 0});
}

void World::Doom(Component& component) {
    if (!std::exchange(component.doomed_, true)) doomedComponents_.push_back(component);
}

// All are disabled before any is destroyed, and all are still there while those steps run.
void World::End(const std::vector<Ref<Component>>& components) {
    std::vector<Ref<Component>> ending;
    for (const auto& component : components) {
        if (!component || std::exchange(component->destroyed_, true)) continue;
        ending.push_back(component);
        component->StopAllRoutines();
        component->Settle();
    }
    for (const auto& component : ending)
        if (component->created_) Guarded(component, [&] { component->OnDestroy(); });
}

void World::DestroyDoomed() {
    // Destruction steps may doom more.
    for (;;) {
        std::vector<Ref<Object>> objects;
        std::erase_if(doomed_, [&](const Doomed& doomed) {
            if (doomed.object && doomed.when > Time::Now()) return false;
            if (doomed.object) objects.push_back(doomed.object);
            return true;
        });
        const auto components = std::exchange(doomedComponents_, {});
        if (objects.empty() && components.empty()) return;

        auto ending = components;
        // A second round catches what those steps added to the dying objects.
        for (int round = 0; round < 2; ++round) {
            for (const auto& object : objects) object->Collect(ending, true);
            End(std::exchange(ending, {}));
        }
        for (const auto& component : components) {
            auto& siblings = component->object().components_;
            const auto place = std::ranges::find(siblings, component.get(), &std::unique_ptr<Component>::get);
            const auto owned = std::move(*place);
            siblings.erase(place);
        }
        for (const auto& object : objects)
            if (object) object->Detach();
    }
}

void World::Clear(bool includingKept) {
    for (bool any = true; any;) {
        any = false;
        for (const auto& object : root.children_) {
            if (object->kept_ && !includingKept) continue;
            Doom(*object, 0);
            any = true;
        }
        DestroyDoomed();
    }
    Routines::Sweep();
}

void World::BeginBuild(Object& built) {
    ++buildDepth_;
    built_.push_back(built);
}

bool World::PutOffCreation(Component& component) {
    if (buildDepth_ > 0) putOff_.push_back(component);
    return buildDepth_ > 0;
}

void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    // What was built wakes in hierarchy order; what the templates added elsewhere follows.
    std::vector<Ref<Component>> waking;
    if (const auto outermost = std::exchange(built_, {}).front()) outermost->Collect(waking, false);
    for (const auto& component : std::exchange(putOff_, {})) waking.push_back(component);
    for (const auto& component : waking)
        if (component) component->Settle();
}
