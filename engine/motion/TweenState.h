#pragma once

#include <optional>

#include "engine/motion/Tween.h"

/// A tween behind its handle: the clock, loops and callbacks that all kinds share. A kind supplies `Apply`.
class TweenState {
    // What every frame reads comes first, then the settings below, so that most of a crowd's tweens are two reads of
    // memory each.
    double elapsed_ = 0;
    int loop_ = 0;
    bool started_ = false;
    bool seeking_ = false;
    bool ended_ = false;

public:
    TweenState(const Owner& target, float seconds, Ease ease = Ease::OutQuad);
    virtual ~TweenState() = default;

    /// Starts playing a new tween.
    static Tween Launch(std::shared_ptr<TweenState> state);

    bool IsAlive() const { return !ended_ && target && owner; }
    bool IsEndless() const { return loops < 0; }
    /// All loops, without the delay.
    float Length() const;

    void Advance(float seconds);
    /// Shows the moment `time` after the delay and tells whether that is the end. Rewinding runs no callbacks.
    bool Seek(float time, bool rewinding = false);
    void Complete();
    virtual void Kill() { ended_ = true; }
    virtual void SetFrom(Vec4) {}

    Owner target, owner;
    float duration;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease;
    bool unscaled = false;
    bool relative = false;
    bool speedBased = false;
    /// Played by a sequence rather than by the frame.
    bool nested = false;
    std::optional<Curve> curve;
    Action onStart, onUpdate, onComplete;

protected:
    /// Reads the start value.
    virtual void Begin() {}
    /// Shows the eased `progress` of a loop.
    virtual void Apply(float /*progress*/, bool /*rewinding*/) {}
    /// A loop has ended and another follows.
    virtual void FinishLoop(bool /*backwards*/) {}
    /// How many times the whole change has been added up, in an incremental loop.
    float increments() const { return loopType == LoopType::Incremental ? float(loop_) : 0; }

private:
    bool RunsBackwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    void Call(const Action& callback) const;
};

/// Takes up to four numbers from where they are to an end value.
class ValueTween : public TweenState {
public:
    ValueTween(const Owner& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);
    void SetFrom(Vec4 value) override;

protected:
    void Begin() override;
    void Apply(float progress, bool rewinding) override;

    std::function<Vec4()> get_;
    std::function<void(Vec4)> set_;
    Vec4 from_{0}, to_;
    bool hasFrom_ = false;
};
