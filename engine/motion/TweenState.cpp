#include "engine/motion/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Frame times never add up exactly; without this a tween of 0.5 s would now and then take a 31st frame.
constexpr float TimeSlack = 1e-5f;

/// Every tween of this run, oldest first. Only `Tweens::Advance` removes from them, so indices hold during callbacks.
struct Playing {
    std::vector<std::shared_ptr<TweenState>> tweens;
    /// The steps of sequences, which their sequence plays: the frame leaves them alone, and only a search by target
    /// looks at them. Those that have ended are swept out whenever the list has doubled.
    std::vector<std::shared_ptr<TweenState>> steps;
    size_t stepsAfterSweep = 0;
};
RunStatic<Playing> playing;

/// Visits the tweens in one list that exist now; those that `visit` makes wait for the next time.
template <class Visit>
void ForEachAliveIn(std::vector<std::shared_ptr<TweenState>>& tweens, Visit& visit) {
    // They lie apart in memory: asking for the next ones early spares the walk waiting for each in turn. What their
    // handles point at is asked for once the tween itself has come.
    constexpr size_t Ahead = 16, Handles = 8;
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (i + Ahead < count) {
            const auto* ahead = reinterpret_cast<const char*>(tweens[i + Ahead].get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        if (i + Handles < count) {
            tweens[i + Handles]->target.Prefetch();
            tweens[i + Handles]->owner.Prefetch();
        }
        TweenState& tween = *tweens[i];
        if (tween.IsAlive()) visit(tween);
    }
}

template <class Visit>
void ForEachAlive(Visit visit, bool withSteps = true) {
    ForEachAliveIn(playing->tweens, visit);
    if (withSteps) ForEachAliveIn(playing->steps, visit);
}

void SweepSteps() {
    auto& [tweens, steps, keptAtSweep] = *playing;
    if (steps.size() < 2 * std::max<size_t>(keptAtSweep, 64)) return;
    std::erase_if(steps, [](const auto& step) {
        if (step->IsAlive()) return false;
        step->Kill();
        return true;
    });
    keptAtSweep = steps.size();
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
    // A step completes only with its sequence.
    ForEachAlive(
        [&target](TweenState& tween) {
            if (tween.target.get() == target.get()) tween.Complete();
        },
        false);
}

bool IsTweening(const Owner& target) {
    const auto playingOn = [&target](const auto& tween) {
        return tween->IsAlive() && tween->target.get() == target.get();
    };
    return std::ranges::any_of(playing->tweens, playingOn) || std::ranges::any_of(playing->steps, playingOn);
}

void KillAll() {
    ForEachAlive([](TweenState& tween) { tween.Kill(); });
}

void CompleteAll() {
    // A step completes only with its sequence.
    ForEachAlive([](TweenState& tween) { tween.Complete(); }, false);
}

void Advance() {
    const float scaled = Time::Delta(), unscaled = Time::UnscaledDelta();
    ForEachAlive(
        [=](TweenState& tween) {
            if (!tween.nested) tween.Advance(tween.unscaled ? unscaled : scaled);
        },
        false);
    std::erase_if(playing->tweens, [](const auto& tween) {
        if (!tween->IsAlive()) {
            tween->Kill(); // A sequence that lost its owner takes its steps along.
            return true;
        }
        if (!tween->nested) return false;
        playing->steps.push_back(tween);
        return true;
    });
    SweepSteps();
}

} // namespace Tweens
