/*
 * Carries a component through its creation, enable and disable steps, and starts its routines.
 * Changes to its own flag or its object's activity end in Settle, which runs only the steps still
 * owed.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {
// Taken by value, so the coroutine frame keeps the callable alive across the wait.
Routine CallLater(double seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}
} // namespace

// Object::Add sets the adopter just before construction; taking it also clears it, so a component
// built otherwise throws.
Component::Component() : object_(std::exchange(World::Current().adopter, nullptr)) {
    if (!object_) throw std::logic_error("components are made by Object::Add");
}

const std::string& Component::name() const { return object_->name(); }
void Component::SetActive(bool active) { object_->SetActive(active); }
std::string Component::DebugName() const { return fmt::format("{} ({})", name(), TypeName(typeid(*this))); }

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Settle();
}

void Component::Settle() {
    if (!created_ && !destroyed_ && object_->activeInHierarchy()) {
        if (World::Current().PutOffCreation(*this)) return;
        // Set before OnCreate, so a Settle nested inside it cannot create twice.
        created_ = true;
        Guarded(this, [this] { OnCreate(); });
    }
    // Worked out after OnCreate, which may have disabled the component: then OnEnable is skipped.
    const bool live = created_ && enabled_ && !destroyed_ && object_->activeInHierarchy();
    if (live == live_) return;
    live_ = live;
    if (stepSlot_ != NoStepSlot) World::Current().MarkLive(*this);
    if (live && !started_) World::Current().QueueStart(*this);
    Guarded(this, [&] { live ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (object_->activeInHierarchy()) return Routines::Start(*this, std::move(routine));
    Log::Error("{}: a routine cannot start on an inactive object", DebugName());
    return {};
}

RoutineHandle Component::Invoke(double seconds, std::function<void()> call) {
    return StartRoutine(CallLater(seconds, std::move(call)));
}

void DestroyComponent(Component& component) { World::Current().Doom(component); }
