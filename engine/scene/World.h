#pragma once

#include "engine/scene/Object.h"

/// Owns this run's objects and calls the steps of their components. Only the engine talks to it.
class World {
public:
    static World& Current();

    void RunStartSteps();
    void RunFixedSteps();
    void RunUpdateSteps();
    void RunLateSteps();
    void DestroyDoomed();
    /// Destroys everything at once, or everything that is not kept across scenes.
    void Clear(bool includingKept);
    /// Calls a step on every component that has been created, active or not.
    void Broadcast(const std::function<void(Component&)>& step);
    int CountObjects() const;

    void Enrol(Component& component, Object::Steps steps);
    /// For a component with a per-frame step, whose liveness has changed.
    void MarkLive(const Component& component);
    void QueueStart(Component& component) { starting_.push_back(component); }
    void Doom(Object& object, float delay);
    void Doom(Component& component);

    void BeginBuild(Object& built);
    void EndBuild();
    /// While a template is at work, creation steps wait for it.
    bool PutOffCreation(Component& component);

    Object root{"", nullptr};
    /// The object whose component is being constructed.
    Object* adopter = nullptr;
    /// A stack of components about to be settled, kept to save allocations.
    std::vector<Component*> scratch;
    /// The objects of a subtree about to change, a level at a time.
    std::vector<const Object*> warming;

private:
    struct Doomed {
        Ref<Object> object;
        double when;
    };

    /// A component in one of the lists of per-frame steps, and where its liveness is kept.
    struct Step {
        Ref<Component> component;
        uint32_t slot;
    };

    void Run(std::vector<Step>& steps, void (Component::*step)());
    void End(const std::vector<Ref<Component>>& components);

    std::vector<Ref<Component>> starting_, putOff_, doomedComponents_;
    /// In the order the components were made.
    std::vector<Step> fixed_, update_, late_;
    /// Whether the component in each slot is live, side by side, so that the steps' walk reads none of a pool's
    /// resting crowd. A slot is given back when its component is destroyed.
    std::vector<uint8_t> live_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Doomed> doomed_;
    std::vector<Ref<Object>> built_;
    int buildDepth_ = 0;
};
