/*
 * Keeps the enabled animators in one list, moves their state machines on in `AdvanceAll` and poses
 * their parts in `PoseAll`. `Advance` first looks for a transition, then runs the fade, the clock
 * and the timed events. `Pose` sums the track offsets of the current state and of the one fading
 * out, and applies them to the rest pose that `Rebind` took. Handlers can change the state in the
 * middle of a step, so `entries_` is compared after they have run.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/motion/Animation.h"

namespace {

RunStatic<ActiveList<Animator>> animators;

// Shared by the animators: `Pose` refills it at its start, and nothing in it is needed after the
// call.
RunStatic<std::vector<Animation::Offset>> poseBuffer;

// Offsets are zero at rest, so a weight of 0.75 turns 40 degrees into 30, and tracks on the same
// vector add up.
void AddPose(std::vector<Animation::Offset>& offsets, const Animation::State& state, float time, float weight) {
    for (const auto& track : state.tracks)
        offsets[track.part].*track.channel += track.axes * (track.Evaluate(time, state.length) * weight);
}

} // namespace

Ref<Animator> AddAnimator(Object& object, const std::string& name) {
    auto animator = object.Add<Animator>();
    animator->SetAnimation(name);
    return animator;
}

void Animator::SetAnimation(const std::string& name) { SetAnimation(Animation::Load(name)); }

// Code poses are keyed by state index, which means nothing in another animation, so they go;
// parameters stay. Unless `Rebind` is called sooner, the next `Pose` binds the parts and takes
// where they stand then as rest.
void Animator::SetAnimation(const Animation& animation) {
    animation_ = &animation;
    parts_.assign(animation.parts.size(), {});
    bound_ = false;
    codePoses_.clear();
    Restart();
}

void Animator::Restart() {
    triggers_.clear();
    current_ = {};
    fadeLeft_ = 0;
    finished_ = false;
    // Lets a step notice that one of its handlers caused this restart.
    ++entries_;
}

void Animator::Rebind() {
    for (size_t i = 0; i < parts_.size(); ++i) {
        const std::string& name = animation_->parts[i].name;
        const Ref<Object> found = name == "self" ? Ref<Object>(&object()) : object().Find(name);
        // An object that is already bound keeps its rest pose. It may stand in an animated pose by
        // now, which would otherwise be taken for rest.
        if (found == parts_[i].object) continue;
        parts_[i] =
            found ? BoundPart{found, found->localPosition(), found->localScale(), found->localRotation()} : BoundPart{};
    }
    bound_ = true;
}

void Animator::SetCodePose(std::string_view state, CodePose pose) {
    if (const auto index = Find(state)) codePoses_[*index] = std::move(pose);
}

void Animator::On(std::string name, const Owner& owner, Action handler) {
    OnEvent.Add(owner, [name = std::move(name), handler = std::move(handler)](const std::string& event) {
        if (event == name) handler();
    });
}

std::optional<size_t> Animator::Find(std::string_view state) const {
    const auto index = animation_ ? animation_->Find(state) : std::nullopt;
    if (!index) Log::Warning("The animator of {} has no state \"{}\"", name(), state);
    return index;
}

void Animator::CrossFade(std::string_view state, float seconds, float progress) {
    const auto index = Find(state);
    if (!index) return;
    // Cleared before `Enter`, so that triggers set by its handlers survive.
    triggers_.clear();
    Enter(*index, seconds, progress);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (std::ranges::find(triggers_, trigger) == triggers_.end()) triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) { std::erase(triggers_, trigger); }

void Animator::SetFloat(std::string_view parameter, float value) { parameters_[std::string(parameter)] = value; }

float Animator::GetFloat(std::string_view parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? 0 : found->second;
}

std::string_view Animator::state() const {
    return animation_ ? animation_->states[current_.state].name : std::string_view();
}

float Animator::progress() const { return animation_ ? current_.time / animation_->states[current_.state].length : 0; }

void Animator::Enter(size_t state, float fade, float progress) {
    // The state being left becomes the one that fades out, and an older fade is dropped. A
    // progress of 0.5 in a state of 2 seconds starts at 1.
    fadingOut_ = std::exchange(current_, {state, std::clamp(progress, 0.f, 1.f) * animation_->states[state].length});
    fadeLeft_ = fadeLength_ = fade;
    finished_ = false;
    // An exit handler may enter another state, which raises its own events; the enter event of
    // this one is then left out.
    const unsigned entry = ++entries_;
    OnStateExit(animation_->states[fadingOut_.state].name);
    if (entry == entries_) OnStateEnter(animation_->states[state].name);
}

void Animator::TakeTransition() {
    using Test = Animation::Transition::Test;
    for (const auto& transition : animation_->transitions) {
        if (transition.from && *transition.from != current_.state) continue;
        if (transition.test == Test::Trigger) {
            // Erasing both tests for the trigger and uses it up, while other triggers go on
            // waiting.
            if (triggers_.empty() || std::erase(triggers_, transition.parameter) == 0) continue;
        } else {
            // A condition stays true, so it must not restart the state that it leads to.
            if (transition.to == current_.state) continue;
            const float value = GetFloat(transition.parameter);
            const bool holds = transition.test == Test::Above   ? value > transition.value
                               : transition.test == Test::Below ? value < transition.value
                                                                : value == transition.value;
            if (!holds) continue;
        }
        return Enter(transition.to, animation_->states[transition.to].fade);
    }
}

bool Animator::RaiseEvents(float from, float to) {
    const unsigned entry = entries_;
    for (const auto& event : animation_->states[current_.state].events) {
        // The end is excluded, so an event at 0.2 is raised by the step that starts at 0.2 and not
        // also by the one that stops there.
        if (event.time >= from && event.time < to) OnEvent(event.name);
        if (entry != entries_) return false;
    }
    return true;
}

void Animator::Advance(float seconds) {
    if (!animation_) return;
    TakeTransition();
    seconds = std::max(0.f, seconds * speed);

    if (fadeLeft_ > 0) {
        fadeLeft_ -= seconds;
        const auto& old = animation_->states[fadingOut_.state];
        const float time = fadingOut_.time + seconds * old.speed;
        fadingOut_.time = old.loop ? std::fmod(time, old.length) : std::min(time, old.length);
    }
    // Comes after the fade, which has to run on even when the current state has finished.
    if (finished_) return;

    const auto& state = animation_->states[current_.state];
    const float from = current_.time, to = from + seconds * state.speed;
    if (to < state.length) {
        current_.time = to;
        RaiseEvents(from, to);
        return;
    }

    current_.time = state.loop ? std::fmod(to, state.length) : state.length;
    // Set before the handlers run, because `Enter` clears it. Set afterwards, it would freeze a
    // state that a handler has just entered.
    finished_ = !state.loop;
    const unsigned entry = entries_;
    // Without an upper limit, an event exactly at the end is raised too. In a loop of length 1, a
    // step from 0.9 to 1.2 raises the events from 0.9 on, then those from 0 up to 0.2.
    if (!RaiseEvents(from, std::numeric_limits<float>::infinity())) return;
    if (state.loop) {
        RaiseEvents(0, current_.time);
        return;
    }
    OnStateFinished(state.name);
    // A handler that has changed the state wins over `next`.
    if (state.next && entry == entries_) Enter(*state.next, animation_->states[*state.next].fade);
}

void Animator::Pose() {
    if (!animation_) return;
    if (!bound_) Rebind();

    auto& offsets = *poseBuffer;
    offsets.assign(parts_.size(), {});
    // With 0.1 left of a fade of 0.4, the old state weighs 0.25 and the new one 0.75.
    const float old = fadeLeft_ > 0 ? fadeLeft_ / fadeLength_ : 0;
    AddPose(offsets, animation_->states[current_.state], current_.time, 1 - old);
    if (old > 0) AddPose(offsets, animation_->states[fadingOut_.state], fadingOut_.time, old);

    for (size_t i = 0; i < parts_.size(); ++i) {
        const BoundPart& rest = parts_[i];
        Object* object = rest.object.get();
        if (!object) continue;
        const Animation::Part& part = animation_->parts[i];
        // Worked out from the rest pose each time, so nothing builds up from frame to frame.
        // Vectors that no state changes are left alone.
        if (part.moves) object->SetLocalPosition(rest.position + offsets[i].position);
        if (part.turns) object->SetLocalRotation(rest.rotation * Euler(offsets[i].rotation));
        if (part.scales) object->SetLocalScale(rest.scale * (1.f + offsets[i].scale));
    }
    // Runs after the parts are set, so it can override the tracks. It is not weighted during a
    // fade.
    if (const auto code = codePoses_.find(current_.state); code != codePoses_.end())
        Guarded(this, [&] { code->second(progress()); });
}

void Animator::OnEnable() { animators->Add(*this, entry_); }

void Animator::OnDisable() {
    animators->Remove(entry_);
    Restart();
}

void Animator::AdvanceAll() {
    const float scaled = Time::Delta(), unscaled = Time::UnscaledDelta();
    animators->ForEach([=](Animator& animator) { animator.Advance(animator.unscaledTime ? unscaled : scaled); });
}

void Animator::PoseAll() {
    animators->ForEach([](Animator& animator) { animator.Pose(); });
}
