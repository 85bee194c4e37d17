#include "engine/motion/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Frame times never add up exactly; without this a tween of 0.5 s would now and then take a 31st frame.
constexpr float TimeSlack = 1e-5f;

/// Every tween of this run, oldest first. Only `Tweens::Advance` removes from it, so indices hold during callbacks.
struct Playing {
    std::vector<std::shared_ptr<TweenState>> tweens;
};
RunStatic<Playing> playing;

/// Visits the tweens that exist now; those that `visit` makes wait for the next time.
template <class Visit>
void ForEachAlive(Visit visit) {
    auto& tweens = playing->tweens;
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.IsAlive()) visit(tween);
    }
}

} // namespace

TweenState::TweenState(const Owner& target, float seconds, Ease ease)
    : target(target), owner(target), duration(std::max(0.f, seconds)), ease(ease) {}

Tween TweenState::Launch(std::shared_ptr<TweenState> state) {
    return Tween(playing->tweens.emplace_back(std::move(state)));
}

float TweenState::Length() const {
    return IsEndless() ? std::numeric_limits<float>::infinity() : duration * float(loops);
}

void TweenState::Advance(float seconds) {
    elapsed_ += seconds;
    if (elapsed_ + TimeSlack >= delay) Seek(float(elapsed_ - delay));
}

bool TweenState::Seek(float time, bool rewinding) {
    if (!IsAlive()) return true;
    if (rewinding && !started_) return false;

    bool atEnd = false;
    seeking_ = true;
    try {
        if (!std::exchange(started_, true)) {
            Call(onStart);
            if (IsAlive()) Begin();
        }
        time = std::max(0.f, time);
        atEnd = time + TimeSlack >= Length();
        const float loopsDone = duration > 0 ? std::min(time / duration, 1e9f) : 0;
        const int loop = atEnd ? loops - 1 : int(loopsDone);
        for (; loop_ < loop && IsAlive(); ++loop_) FinishLoop(RunsBackwards(loop_));
        loop_ = loop;

        float t = atEnd ? 1 : loopsDone - float(loop);
        if (rewinding && time == 0) t = 0;
        if (RunsBackwards(loop)) t = 1 - t;
        if (IsAlive()) Apply(curve ? curve->Evaluate(t) : Evaluate(ease, t), rewinding || RunsBackwards(loop));
    } catch (...) {
        // A setter that failed once would fail every frame.
        Kill();
        ReportException(target);
    }
    if (!rewinding && IsAlive()) Call(onUpdate);
    seeking_ = false;

    if (atEnd && !rewinding && IsAlive()) {
        // A sequence may loop, so it keeps its steps alive until it ends itself.
        if (!nested) Kill();
        Call(onComplete);
    }
    return atEnd;
}

void TweenState::Complete() {
    if (IsEndless() || nested || !IsAlive()) return;
    // Asked by one of its own callbacks, it ends with its next step.
    elapsed_ = std::numeric_limits<float>::max();
    if (!seeking_) Seek(std::numeric_limits<float>::max());
}

void TweenState::Call(const Action& callback) const {
    if (callback) Guarded(target, callback);
}

ValueTween::ValueTween(const Owner& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                       float seconds)
    : TweenState(target, seconds), get_(std::move(get)), set_(std::move(set)), to_(to) {}

void ValueTween::SetFrom(Vec4 value) {
    from_ = value;
    hasFrom_ = true;
    set_(value);
}

void ValueTween::Begin() {
    if (!hasFrom_) from_ = get_();
    if (relative) to_ += from_;
    if (speedBased && duration > 0) duration = glm::distance(from_, to_) / duration;
}

void ValueTween::Apply(float progress, bool) {
    progress += increments();
    set_(progress == 1 ? to_ : from_ + (to_ - from_) * progress);
}

namespace Tweens {

Tween Detail::Value(const Owner& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                    float seconds) {
    return TweenState::Launch(std::make_shared<ValueTween>(target, std::move(get), std::move(set), to, seconds));
}

Tween DelayedCall(const Owner& target, float seconds, Action callback) {
    return TweenState::Launch(std::make_shared<TweenState>(target, seconds)).OnComplete(std::move(callback));
}

void Kill(const Owner& target) {
    const Tracked* wanted = target.get();
    ForEachAlive([wanted](TweenState& tween) {
        if (tween.target.get() == wanted) tween.Kill();
    });
}

void Complete(const Owner& target) {
    ForEachAlive([&target](TweenState& tween) {
        if (tween.target.get() == target.get()) tween.Complete();
    });
}

bool IsTweening(const Owner& target) {
    return std::ranges::any_of(playing->tweens, [&target](const auto& tween) {
        return tween->IsAlive() && tween->target.get() == target.get();
    });
}

void KillAll() {
    ForEachAlive([](TweenState& tween) { tween.Kill(); });
}

void CompleteAll() {
    ForEachAlive([](TweenState& tween) { tween.Complete(); });
}

void Advance() {
    const float scaled = Time::Delta(), unscaled = Time::UnscaledDelta();
    ForEachAlive([=](TweenState& tween) {
        if (!tween.nested) tween.Advance(tween.unscaled ? unscaled : scaled);
    });
    std::erase_if(playing->tweens, [](const auto& tween) {
        if (tween->IsAlive()) return false;
        tween->Kill(); // A sequence that lost its owner takes its steps along.
        return true;
    });
}

} // namespace Tweens
