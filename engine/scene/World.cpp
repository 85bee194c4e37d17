/*
 * Drives components from waking to destruction. Those with a per-frame step are entered in one
 * list for each such step, and the walks read their liveness from live_ by slot. Dooming only
 * queues; DestroyDoomed later runs the last steps and then removes what was queued. Between
 * BeginBuild and the outermost EndBuild, creation is put off, and then everything built is settled
 * together. Steps may create or doom more at almost any point, so lists are walked by index or
 * taken out of their member before foreign code runs.
 */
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
    if (!steps.fixed && !steps.update && !steps.late) return;
    if (freeSlots_.empty()) {
        component.stepSlot_ = uint32_t(live_.size());
        live_.push_back(false);
    } else {
        component.stepSlot_ = freeSlots_.back();
        freeSlots_.pop_back();
    }
    live_[component.stepSlot_] = component.live_;
    // A component with both fixed and update steps stands in two lists but shares one slot, so
    // MarkLive has a single byte to change.
    const Step entry{component, component.stepSlot_};
    if (steps.fixed) fixed_.push_back(entry);
    if (steps.update) update_.push_back(entry);
    if (steps.late) late_.push_back(entry);
}

void World::MarkLive(const Component& component) { live_[component.stepSlot_] = component.live_; }

void World::RunStartSteps() {
    // The size is read anew each time, so a component queued by another's OnStart still starts in
    // this pass. The handle is copied because the queue may move as it grows.
    for (size_t i = 0; i < starting_.size(); ++i) {
        const Ref<Component> component = starting_[i];
        // One that is not live leaves the queue with started_ still false, and Run passes over it
        // until that changes.
        if (component && component->live_ && !std::exchange(component->started_, true))
            Guarded(component, [&] { component->OnStart(); });
    }
    starting_.clear();
}

// A component that is gone no longer owns its slot, so its handle is asked first. Those that will run are asked for a
// little ahead, with the first lines of their class, where a component keeps what its step reads.
void World::Run(std::vector<Step>& steps, void (Component::*step)()) {
    bool anyGone = false;
    constexpr size_t Ahead = 8, Read = 160;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i + Ahead < steps.size() && live_[steps[i + Ahead].slot]) steps[i + Ahead].component.Prefetch(Read);
        Component* component = steps[i].component.get();
        anyGone |= !component;
        if (component && live_[steps[i].slot] && component->started_) Guarded(component, [&] { (component->*step)(); });
    }
    // Entries are erased only after the walk, so that no index shifts under it.
    if (anyGone) std::erase_if(steps, [](const Step& entry) { return !entry.component; });
}

void World::RunFixedSteps() { Run(fixed_, &Component::OnFixedUpdate); }
void World::RunUpdateSteps() { Run(update_, &Component::OnUpdate); }
void World::RunLateSteps() { Run(late_, &Component::OnLateUpdate); }

void World::Broadcast(const std::function<void(Component&)>& step) {
    for (const auto& component : root.GetAllInChildren<Component>(true))
        if (component && component->created_) Guarded(component, [&] { step(*component); });
}

void World::Doom(Object& object, float delay) {
    // Only an object doomed without delay is marked at once. With a delay of 2 at time 10 it is
    // queued for 12 and stays unmarked until then.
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
        // The same component may arrive twice, doomed by itself and collected with its object, or
        // collected again in the second round. The flag lets it through once.
        if (!component || std::exchange(component->destroyed_, true)) continue;
        ending.push_back(component);
        component->StopAllRoutines();
        component->Settle();
        if (const uint32_t slot = std::exchange(component->stepSlot_, Component::NoStepSlot);
            slot != Component::NoStepSlot)
            freeSlots_.push_back(slot);
    }
    for (const auto& component : ending)
        if (component->created_) Guarded(component, [&] { component->OnDestroy(); });
}

void World::DestroyDoomed() {
    // Destruction steps may doom more.
    for (;;) {
        std::vector<Ref<Object>> objects;
        // Entries whose object is already gone are dropped, those not yet due stay, and the rest
        // move to this turn's batch.
        std::erase_if(doomed_, [&](const Doomed& doomed) {
            if (doomed.object && doomed.when > Time::Now()) return false;
            if (doomed.object) objects.push_back(doomed.object);
            return true;
        });
        // The queue is emptied before any step runs, so whatever those steps doom is left for the
        // next turn of the loop.
        const auto components = std::exchange(doomedComponents_, {});
        if (objects.empty() && components.empty()) return;

        auto ending = components;
        // A second round catches what those steps added to the dying objects.
        for (int round = 0; round < 2; ++round) {
            for (const auto& object : objects) object->Collect(ending, true);
            End(std::exchange(ending, {}));
        }
        // Single components are removed before the objects, because finding their siblings needs
        // the object to be there still.
        for (const auto& component : components) {
            auto& siblings = component->object().components_;
            const auto place = std::ranges::find(siblings, component.get(), &std::unique_ptr<Component>::get);
            // Ownership is held until the entry is out of the list, so the destructor runs when
            // the list is whole again.
            const auto owned = std::move(*place);
            siblings.erase(place);
        }
        // Detaching one object may take a later one with it, such as its child or a second entry
        // for itself, so each handle is asked first.
        for (const auto& object : objects)
            if (object) object->Detach();
    }
}

void World::Clear(bool includingKept) {
    // Destruction steps may put new objects at the top, so this repeats until a pass finds nothing
    // to doom. Dooming leaves the children in place, which keeps the inner loop valid.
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
    // The result tells the caller whether creation must wait; EndBuild settles what was put off.
    if (buildDepth_ > 0) putOff_.push_back(component);
    return buildDepth_ > 0;
}

void World::EndBuild() {
    // With a template built inside another, the inner end takes the depth from 2 to 1 and wakes
    // nothing.
    if (--buildDepth_ > 0) return;
    // What was built wakes in hierarchy order; what the templates added elsewhere follows.
    std::vector<Ref<Component>> waking;
    // Both lists are taken out before anything settles, so a build begun by a creation step starts
    // with empty ones.
    if (const auto outermost = std::exchange(built_, {}).front()) outermost->Collect(waking, false);
    for (const auto& component : std::exchange(putOff_, {})) waking.push_back(component);
    for (const auto& component : waking)
        if (component) component->Settle();
}
