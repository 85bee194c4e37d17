#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

class Collider;
class Object;
struct Collision;

/// A piece of behaviour on a scene object. The engine calls its steps; docs/architecture.md says in which order.
class Component : public Tracked {
public:
    Component();
    Component(const Component&) = delete;

    Object& object() const { return *object_; }
    const std::string& name() const;
    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object, and past its enable step.
    bool isLive() const { return live_; }
    /// Shorthand for the object's own.
    void SetActive(bool active);

    /// Runs the routine up to its first wait. It stops when the object is deactivated or destroyed, but not when this
    /// component is only disabled; on an inactive object it is refused.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch_; }
    /// Calls back after that much game time, as a routine would.
    RoutineHandle Invoke(double seconds, std::function<void()> call);

    std::string DebugName() const override;

    /// Once, when the object is first active, after its template has wired it.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame step.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only follows OnCreate.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus([[maybe_unused]] bool focused) {}
    /// Before anything is destroyed.
    virtual void OnApplicationQuit() {}

    /// The object or one above it has moved, turned or been scaled. Comes again only after its world pose has been
    /// read, and in the middle of the change: take a note and do no more.
    virtual void OnMoved() {}

    // Contacts of a collider on this object.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    /// A press on a collider of this object, and its release.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}

private:
    friend class Object;
    friend class World;
    friend RunningRoutine;

    /// Runs whichever of the creation, enable and disable steps are owed.
    void Settle();

    static constexpr uint32_t NoStepSlot = ~0u;

    Object* object_;
    uint32_t routineEpoch_ = 0;
    /// Where the world keeps its liveness, for a component with a per-frame step.
    uint32_t stepSlot_ = NoStepSlot;
    bool enabled_ = true, created_ = false, live_ = false, started_ = false, doomed_ = false, destroyed_ = false;
};

/// Removes the component at the end of the frame.
void DestroyComponent(Component& component);

/// The enabled components of one kind, in the order they were enabled, for an engine system to go through. Each adds
/// itself in OnEnable and removes itself in OnDisable, at the cost of one Entry member.
template <class T>
class ActiveList {
public:
    class Entry {
        friend ActiveList;
        size_t index_ = 0;
    };

    void Add(T& item, Entry& entry) {
        CompactIfSparse();
        entry.index_ = items_.size();
        items_.push_back({&item, &entry});
    }
    void Remove(Entry& entry) {
        if (entry.index_ >= items_.size() || items_[entry.index_].second != &entry) return;
        items_[entry.index_] = {};
        ++holes_;
    }
    size_t size() const { return items_.size() - holes_; }

    /// Items may come and go meanwhile; those that come are left for next time.
    void ForEach(auto&& visit) {
        CompactIfSparse();
        struct Walk {
            int& walkers;
            ~Walk() { --walkers; }
        } walk{++walkers_};
        // The items lie apart in memory: asking for each a little ahead spares the walk waiting for it. Its first two
        // lines hold the component's own fields and what its class reads most.
        constexpr size_t Ahead = 8;
        for (size_t i = 0, count = items_.size(); i < count; ++i) {
            const T* ahead = i + Ahead < count ? items_[i + Ahead].first : nullptr;
            if (ahead) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
            }
            if (T* item = items_[i].first) visit(*item);
        }
    }

private:
    /// Closing the holes moves every item after them, so it waits until the holes outnumber the items: then a crowd
    /// whose members come and go costs no more for each of them than a few would.
    void CompactIfSparse() {
        if (walkers_ == 0 && holes_ > items_.size() / 2) Compact();
    }
    void Compact() {
        std::erase_if(items_, [](const auto& item) { return !item.first; });
        for (size_t i = 0; i < items_.size(); ++i) items_[i].second->index_ = i;
        holes_ = 0;
    }

    std::vector<std::pair<T*, Entry*>> items_;
    size_t holes_ = 0;
    int walkers_ = 0;
};

#include "engine/scene/Object.h"
