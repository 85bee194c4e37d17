/*
 * Plays a group of tweens as one, itself a tween that the frame advances. The public calls reach
 * the Timeline through a weak handle and add steps sorted by start time. Seek in the base class
 * turns the clock into a progress, and Apply hands the steps that are due their own local time.
 */
#include <algorithm>

#include "engine/motion/TweenState.h"

namespace {

/// Plays its steps by seeking each to its own share of the timeline, forwards or, in a yoyo, backwards.
class Timeline : public TweenState {
public:
    explicit Timeline(const Owner& target) : TweenState(target, 0, Ease::Linear) {}

    void Add(float time, std::shared_ptr<TweenState> tween) {
        // An expired handle gives a null tween, and one already in a sequence is refused, so that
        // no two timelines seek it.
        if (!tween || tween->nested || tween.get() == this) return;
        tween->nested = true;
        // Seek leaves out the delay, so it is folded in here: joined at 1 with a delay of 0.5 and
        // a length of 2, a step runs from 1.5 to 3.5.
        const float start = std::max(0.f, time) + tween->delay;
        // An endless step loops for as long as the others last.
        duration = std::max(duration, start + (tween->IsEndless() ? tween->duration : tween->Length()));
        steps_.insert(std::ranges::upper_bound(steps_, start, {}, &Step::start), {start, std::move(tween)});
    }

    void Kill() override {
        TweenState::Kill();
        for (const Step& step : steps_) step.tween->Kill();
    }

    /// Where the step last appended begins.
    float joinTime = 0;

private:
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
        bool begun = false;
        bool done = false;
    };

    void Apply(float progress, bool rewinding) override {
        const float time = progress * duration;
        if (rewinding) return RewindTo(time);
        // The steps lie apart in memory: all that are due are asked for at once, rather than waited for in turn.
        for (const Step& step : steps_) {
            if (step.start > time) break;
            if (step.done) continue;
            __builtin_prefetch(step.tween.get());
            __builtin_prefetch(reinterpret_cast<const char*>(step.tween.get()) + 64);
        }
        // By index, since a callback may add steps.
        for (size_t i = 0; i < steps_.size() && steps_[i].start <= time && IsAlive(); ++i) {
            if (steps_[i].done) continue;
            steps_[i].begun = true;
            const bool done = steps_[i].tween->Seek(time - steps_[i].start);
            steps_[i].done = done;
        }
    }

    // A long frame may jump past the loop's end, so the steps are first played out to it. Unless
    // in a yoyo, they then return to the start, which clears begun and done for the next loop.
    void FinishLoop(bool backwards) override {
        Apply(backwards ? 0 : 1, backwards);
        if (loopType != LoopType::Yoyo) RewindTo(0);
    }

    // Goes from last to first, so that where steps share a value the earliest one sets it last.
    void RewindTo(float time) {
        for (size_t i = steps_.size(); i-- > 0 && IsAlive();) {
            Step& step = steps_[i];
            // For a step from 1 to 3, time 3.5 leaves it alone, 2.5 seeks it to 1.5, and 0.5 puts
            // it back at its start, ready to play again.
            if (!step.begun || time > step.start + step.tween->Length()) continue;
            step.begun = time > step.start;
            step.done = false;
            step.tween->Seek(time - step.start, true);
        }
    }

    std::vector<Step> steps_;
};

template <class Change>
Sequence With(const std::weak_ptr<TweenState>& handle, Change change) {
    if (const auto state = handle.lock(); state && state->IsAlive()) change(static_cast<Timeline&>(*state));
    return Sequence(handle);
}

} // namespace

// The empty interval moves joinTime to the current end: after appended steps of 2 and 1 seconds,
// the next starts at 3.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::AppendInterval(float seconds) const {
    return With(state_, [&](Timeline& timeline) {
        timeline.joinTime = timeline.duration;
        timeline.duration += std::max(0.f, seconds);
    });
}

Sequence Sequence::AppendCallback(Action callback) const {
    return With(state_,
                [&](Timeline& timeline) { Append(Tweens::DelayedCall(timeline.target, 0, std::move(callback))); });
}

Sequence Sequence::Join(const Tween& tween) const {
    return With(state_, [&](Timeline& timeline) { timeline.Add(timeline.joinTime, tween.state_.lock()); });
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    return With(state_, [&](Timeline& timeline) { timeline.Add(time, tween.state_.lock()); });
}

Sequence Sequence::InsertCallback(float time, Action callback) const {
    return With(state_, [&](Timeline& timeline) {
        Insert(time, Tweens::DelayedCall(timeline.target, 0, std::move(callback)));
    });
}

// While empty it has length zero, so it ends at the first frame past its delay and then ignores
// added steps.
Sequence Tweens::Sequence(const Owner& target) {
    const auto timeline = std::make_shared<Timeline>(target);
    TweenState::Launch(timeline);
    return ::Sequence(timeline);
}
