#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Core.h"
#include "engine/motion/Ease.h"

class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

/// `Shortest` turns each axis by at most 180 degrees; `Beyond360` takes the angles as written, whole turns included.
enum class RotateMode { Shortest, Beyond360 };

/// A handle to a change over time, made by the functions of `Tweens`. The tween plays whether or not the handle is
/// kept, and dies with its target; a handle to one that has ended is empty and ignores every call.
///
///     Tweens::Scale(crown, 0, 0.2f).Delay(0.5f).Eased(Ease::InSine).OnComplete([this] { crown->SetActive(false); });
///     co_await Tweens::Move(object(), door, 1);
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    /// OutQuad unless set; a sequence, punch or shake is Linear.
    Tween Eased(Ease ease) const;
    Tween Eased(Curve curve) const;
    /// Waits once, before the first loop. The start value is read after it.
    Tween Delay(float seconds) const;
    Tween Loops(int count = Endless, LoopType type = LoopType::Restart) const;
    /// Back and forth, each way counting as one loop.
    Tween Yoyo(int count = Endless) const { return Loops(count, LoopType::Yoyo); }
    /// Runs in real time, so also while the game is paused.
    Tween Unscaled(bool unscaled = true) const;
    /// The end value is an offset from the start value.
    Tween Relative() const;
    /// The duration given was a speed, in units a second. Not for use in a sequence.
    Tween SpeedBased() const;
    /// Starts from this value in place of the current one, and sets it at once.
    Tween From(float value) const { return From(Vec4(value)); }
    Tween From(Vec2 value) const { return From(Vec4(value, 0, 0)); }
    Tween From(Vec3 value) const { return From(Vec4(value, 0)); }
    Tween From(Color value) const { return From(Vec4(value.r, value.g, value.b, value.a)); }
    Tween From(Vec4 value) const;
    /// Dies with this owner too. Needed when a callback captures something that its target may outlive.
    Tween OwnedBy(const Owner& owner) const;

    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    /// Stops where it stands, without callbacks; with `complete`, completes first.
    void Kill(bool complete = false) const;
    /// Jumps to the end and runs the callbacks. An endless loop ignores it.
    void Complete() const;
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// Seconds from start to end, delay and loops included.
    float Duration() const;
    /// Waits until the tween has completed or was killed.
    Wait operator co_await() const {
        return Until([tween = *this] { return !tween; });
    }

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> state_;
};

/// Tweens and callbacks on one timeline. Give a tween its options before adding it, and the sequence its own last:
///
///     Tweens::Sequence(this).Append(Tweens::Scale(icon, 2, 1)).Join(Tweens::MoveY(icon, 3, 1)).Yoyo();
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<TweenState> state) : Tween(std::move(state)) {}

    /// Starts when everything added so far has ended.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    /// Starts together with the step last appended, which may be an interval.
    Sequence Join(const Tween& tween) const;
    /// `time` counts from the end of the sequence's own delay.
    Sequence Insert(float time, const Tween& tween) const;
    Sequence InsertCallback(float time, Action callback) const;
};

/// Makes tweens, and stops them by target. The target of an object tween is the object, not one of its components.
namespace Tweens {

namespace Detail {
inline Vec4 Pack(float v) { return {v, 0, 0, 0}; }
inline Vec4 Pack(Vec2 v) { return {v, 0, 0}; }
inline Vec4 Pack(Vec3 v) { return {v, 0}; }
inline Vec4 Pack(Color v) { return {v.r, v.g, v.b, v.a}; }

template <class T>
T Unpack(Vec4 v) {
    if constexpr (std::is_same_v<T, float>)
        return v.x;
    else if constexpr (std::is_same_v<T, Color>)
        return Color{v.x, v.y, v.z, v.w};
    else
        return T(v);
}

/// Whole numbers are tweened as floats.
template <class T>
using Tweened = std::conditional_t<std::is_arithmetic_v<T>, float, T>;

Tween Value(const Owner& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);
} // namespace Detail

/// Tweens a float, Vec2, Vec3 or Color that `get` reads when the tween starts. Neither is called once `target` is gone.
template <class Get, class Set, class T = Detail::Tweened<std::decay_t<std::invoke_result_t<Get>>>>
Tween To(const Owner& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return Detail::Value(
        target, [get] { return Detail::Pack(T(get())); }, [set](Vec4 v) { set(Detail::Unpack<T>(v)); },
        Detail::Pack(to), seconds);
}

/// Hands `set` the values between `from` and `to`.
template <class T, class Set>
Tween Value(const Owner& target, T from, Detail::Tweened<T> to, float seconds, Set set) {
    return To(target, [from] { return from; }, std::move(set), to, seconds);
}

/// Pushes a vector out by `punch` and lets it swing back to rest. `vibrato` is swings a second; `elasticity`, from 0 to
/// 1, is how far they go to the other side.
Tween Punch(const Owner& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, float seconds,
            int vibrato = 10, float elasticity = 1);

/// Throws a vector about by up to `strength` on each axis. Each throw goes against the last, give or take
/// `randomness` degrees.
Tween Shake(const Owner& target, std::function<Vec3()> get, std::function<void(Vec3)> set, float seconds, Vec3 strength,
            int vibrato = 10, float randomness = 90, bool fadeOut = true);

/// A vector, or one number for all three axes.
struct Axes : Vec3 {
    Axes(float all) : Vec3(all) {}
    Axes(float x, float y, float z) : Vec3(x, y, z) {}
    Axes(Vec3 each) : Vec3(each) {}
};

Tween Move(Ref<Object> object, Vec3 to, float seconds);
Tween MoveX(Ref<Object> object, float to, float seconds);
Tween MoveY(Ref<Object> object, float to, float seconds);
Tween MoveZ(Ref<Object> object, float to, float seconds);
Tween LocalMove(Ref<Object> object, Vec3 to, float seconds);
Tween LocalMoveX(Ref<Object> object, float to, float seconds);
Tween LocalMoveY(Ref<Object> object, float to, float seconds);
Tween LocalMoveZ(Ref<Object> object, float to, float seconds);
/// Moves to `to` in `jumps` arcs, each `height` above the straight way.
Tween Jump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds);

Tween Scale(Ref<Object> object, Axes to, float seconds);
Tween ScaleX(Ref<Object> object, float to, float seconds);
Tween ScaleY(Ref<Object> object, float to, float seconds);
Tween ScaleZ(Ref<Object> object, float to, float seconds);

/// To Euler angles, in degrees.
Tween Rotate(Ref<Object> object, Vec3 to, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Ref<Object> object, Vec3 to, float seconds, RotateMode mode = RotateMode::Shortest);
/// Turns by these angles about the object's own axes, whole turns included: a somersault is {360, 0, 0}.
Tween Spin(Ref<Object> object, Vec3 by, float seconds);
/// Turns to face a point, as seen from where the object is when the tween starts.
Tween LookAt(Ref<Object> object, Vec3 point, float seconds, bool verticalAxisOnly = false);

Tween PunchPosition(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Object> object, Axes punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Ref<Object> object, float seconds, Axes strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Ref<Object> object, float seconds, Axes strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeScale(Ref<Object> object, float seconds, Axes strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

/// Calls back after `seconds` of game time; chain `Unscaled` for real time.
Tween DelayedCall(const Owner& target, float seconds, Action callback);
::Sequence Sequence(const Owner& target);

/// Kills the target's tweens, those inside sequences too.
void Kill(const Owner& target);
/// Completes the target's tweens, but for those inside a sequence, which complete with it.
void Complete(const Owner& target);
bool IsTweening(const Owner& target);
void KillAll();
void CompleteAll();

/// The engine's step, once a frame.
void Advance();

} // namespace Tweens
