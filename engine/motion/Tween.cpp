/*
 * Carries each call on a handle over to the shared state behind it. The setters go through With,
 * which changes nothing once the tween has ended and returns a handle to the same state, so that
 * calls can be chained. The handle is weak, so holding one does not keep a tween alive.
 */
#include "engine/motion/Tween.h"

#include <algorithm>

#include "engine/motion/TweenState.h"

namespace {

template <class Change>
Tween With(const std::weak_ptr<TweenState>& handle, Change change) {
    if (const auto state = handle.lock(); state && state->IsAlive()) change(*state);
    return Tween(handle);
}

} // namespace

Tween Tween::Eased(Ease ease) const {
    return With(state_, [&](TweenState& state) { state.ease = ease; });
}

Tween Tween::Eased(Curve curve) const {
    return With(state_, [&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
    return With(state_, [&](TweenState& state) { state.delay = std::max(0.f, seconds); });
}

Tween Tween::Loops(int count, LoopType type) const {
    return With(state_, [&](TweenState& state) {
        // Length multiplies by the count and Seek takes loops - 1 as the last loop, so zero
        // becomes one.
        state.loops = count == 0 ? 1 : count;
        state.loopType = type;
    });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With(state_, [&](TweenState& state) { state.unscaled = unscaled; });
}

// Begin reads this once, so it must be set before the tween starts.
Tween Tween::Relative() const {
    return With(state_, [](TweenState& state) { state.relative = true; });
}

Tween Tween::SpeedBased() const {
    return With(state_, [](TweenState& state) { state.speedBased = true; });
}

Tween Tween::From(Vec4 value) const {
    return With(state_, [&](TweenState& state) { state.SetFrom(value); });
}

// Replaces the owner, which begins as the target; IsAlive checks both, so the target still counts.
Tween Tween::OwnedBy(const Owner& owner) const {
    return With(state_, [&](TweenState& state) { state.owner = owner; });
}

Tween Tween::OnStart(Action callback) const {
    return With(state_, [&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
    return With(state_, [&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return With(state_, [&](TweenState& state) { state.onComplete = std::move(callback); });
}

void Tween::Kill(bool complete) const {
    With(state_, [&](TweenState& state) {
        if (complete) state.Complete();
        // Complete passes over endless and nested tweens, so this still ends them.
        state.Kill();
    });
}

void Tween::Complete() const {
    With(state_, [](TweenState& state) { state.Complete(); });
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->IsAlive();
}

float Tween::Duration() const {
    const auto state = state_.lock();
    return state ? state->delay + state->Length() : 0;
}
