/*
 * Builds the tweens that move, scale, turn, punch and shake an object. Plain changes pair a getter
 * with a setter from a `Property` and go through `Tweens::To`. Turns, spins, jumps and wobbles
 * have classes of their own, which are handed to `TweenState::Launch`; they prepare their start in
 * `Begin` and set the object in `Apply`. `Punch` and `Shake` differ in the list of offsets they
 * work out, which `Wobble` then plays.
 */
#include <algorithm>
#include <cmath>

#include "engine/motion/TweenState.h"

namespace {

/// One of an object's vectors.
struct Property {
    Vec3 (*get)(const Object&);
    void (*set)(Object&, Vec3);
};

// These pairs have static storage, so the templates below can take them by reference and their
// lambdas need to capture just the object.
constexpr Property PositionOf{[](const Object& o) { return o.position(); },
                              [](Object& o, Vec3 v) { o.SetPosition(v); }};
constexpr Property LocalPositionOf{[](const Object& o) { return o.localPosition(); },
                                   [](Object& o, Vec3 v) { o.SetLocalPosition(v); }};
constexpr Property ScaleOf{[](const Object& o) { return o.localScale(); },
                           [](Object& o, Vec3 v) { o.SetLocalScale(v); }};
constexpr Property AnglesOf{[](const Object& o) { return EulerAngles(o.rotation()); },
                            [](Object& o, Vec3 v) { o.SetRotation(Euler(v)); }};
constexpr Property LocalAnglesOf{[](const Object& o) { return EulerAngles(o.localRotation()); },
                                 [](Object& o, Vec3 v) { o.SetLocalRotation(Euler(v)); }};

template <const Property& property>
auto Getter(Ref<Object> object) {
    return [object] { return property.get(*object); };
}

template <const Property& property>
auto Setter(Ref<Object> object) {
    return [object](Vec3 value) { property.set(*object, value); };
}

template <const Property& property>
Tween Whole(Ref<Object> object, Vec3 to, float seconds) {
    return Tweens::To(object, Getter<property>(object), Setter<property>(object), to, seconds);
}

template <const Property& property, int axis>
Tween OneAxis(Ref<Object> object, float to, float seconds) {
    // Reads the whole vector afresh at each step and replaces one component, so tweens on
    // different axes of an object can run side by side.
    auto set = [object](float value) {
        Vec3 whole = property.get(*object);
        whole[axis] = value;
        property.set(*object, whole);
    };
    return Tweens::To(object, [object] { return property.get(*object)[axis]; }, set, to, seconds);
}

/// Euler angles, of which each takes the nearer way round unless told otherwise.
class Turn : public ValueTween {
public:
    Turn(Ref<Object> object, Property angles, Vec3 to, float seconds, RotateMode mode)
        : ValueTween(
              object, [=] { return Vec4(angles.get(*object), 0); }, [=](Vec4 v) { angles.set(*object, v); },
              Vec4(to, 0), seconds),
          mode_(mode) {}

protected:
    void Begin() override {
        ValueTween::Begin();
        // These turns keep the angles as given, so that whole turns count.
        if (mode_ == RotateMode::Beyond360 || relative) return;
        // From 350 to 10 the remainder of -340 is 20, so the goal becomes 370: 20 degrees forward
        // instead of 340 back. No axis turns by more than 180.
        for (int axis = 0; axis < 3; ++axis) to_[axis] = from_[axis] + std::remainder(to_[axis] - from_[axis], 360.f);
    }

private:
    RotateMode mode_;
};

class TurnToward : public Turn {
public:
    // `to_` holds the point, not angles, until `Begin` converts it.
    TurnToward(Ref<Object> object, Vec3 point, float seconds, bool verticalAxisOnly)
        : Turn(object, AnglesOf, point, seconds, RotateMode::Shortest),
          object_(object),
          verticalAxisOnly_(verticalAxisOnly) {}

private:
    void Begin() override {
        // The object's position is read here, not at creation, so a move made before the tween
        // begins is taken into account.
        Vec3 direction = Vec3(to_) - object_->position();
        if (verticalAxisOnly_) direction.y = 0;
        // An object standing on the point has no direction to look in, so its present angles
        // become the goal and it does not turn.
        to_ = glm::length(direction) > 1e-5f ? Vec4(EulerAngles(LookRotation(direction)), 0) : get_();
        // Has to come last, as it looks for the nearer way between angles.
        Turn::Begin();
    }

    Ref<Object> object_;
    bool verticalAxisOnly_;
};

// Scales the angles and applies them to the start rotation instead of blending between two
// rotations, which would lose whole turns. With 90 degrees about one axis, a progress of 0.5 and
// `increments()` at 1, the object has turned by 135.
class SpinBy : public TweenState {
public:
    SpinBy(Ref<Object> object, Vec3 angles, float seconds)
        : TweenState(object, seconds), object_(object), angles_(angles) {}

private:
    void Begin() override { start_ = object_->localRotation(); }
    void Apply(float progress, bool) override {
        object_->SetLocalRotation(start_ * Euler(angles_ * (progress + increments())));
    }

    Ref<Object> object_;
    Vec3 angles_;
    Quat start_{1, 0, 0, 0};
};

class Hops : public ValueTween {
public:
    Hops(Ref<Object> object, Vec3 to, float height, int count, float seconds)
        : ValueTween(
              object, [object] { return Vec4(object->position(), 0); }, [object](Vec4 v) { object->SetPosition(v); },
              Vec4(to, 0), seconds),
          height_(height),
          count_(float(std::max(1, count))) {}

private:
    void Apply(float progress, bool) override {
        // With 2 hops, a progress of 0.25 gives t = 0.5 and the full height, as 4 * 0.5 * 0.5 is
        // 1. At progress 1, t is 0 and the object lands on the goal. The clamp concerns the height
        // alone; the way from start to goal follows `progress` even beyond 0 and 1.
        const float t = glm::fract(std::clamp(progress, 0.f, 1.f) * count_);
        set_(glm::mix(from_, to_, progress + increments()) + Vec4(0, 4 * height_ * t * (1 - t), 0, 0));
    }

    float height_, count_;
};

/// Goes through a list of offsets from the start value and ends where it began. Each leg takes longer than the one
/// before, as a swing that is dying down does.
class Wobble : public TweenState {
public:
    Wobble(const Owner& target, std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> offsets,
           float seconds)
        : TweenState(target, seconds, Ease::Linear),
          get_(std::move(get)),
          set_(std::move(set)),
          offsets_(std::move(offsets)) {
        // Rest is put at both ends, so n offsets make n + 1 legs and there is at least one.
        offsets_.insert(offsets_.begin(), Vec3(0));
        offsets_.emplace_back(0);
    }

private:
    void Begin() override { rest_ = get_(); }

    void Apply(float progress, bool) override {
        const float legs = float(offsets_.size() - 1);
        // Leg k lasts k units, so 3 legs last 1 + 2 + 3 = 6. A progress of 0.5 is time 3: leg 1
        // uses up 1, and the remaining 2 are the whole of leg 2, so the value has reached the
        // second offset.
        float time = std::clamp(progress, 0.f, 1.f) * legs * (legs + 1) / 2;
        size_t leg = 1;
        // The first test stops at the last leg, even if rounding leaves `time` slightly above its
        // length.
        for (; leg + 1 < offsets_.size() && time > float(leg); ++leg) time -= float(leg);
        set_(rest_ + glm::mix(offsets_[leg - 1], offsets_[leg], Evaluate(Ease::OutQuad, time / float(leg))));
    }

    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    std::vector<Vec3> offsets_;
    Vec3 rest_{0};
};

// `vibrato` is the number of legs per second: 10 over 0.5 seconds makes 5. The lower limit of 2
// gives the callers at least one offset, and the upper one bounds their lists.
int LegCount(int vibrato, float seconds) { return int(std::min(std::max(2.f, float(vibrato) * seconds), 1000.f)); }

} // namespace

namespace Tweens {

Tween Punch(const Owner& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, float seconds,
            int vibrato, float elasticity) {
    const int legs = LegCount(vibrato, seconds);
    std::vector<Vec3> offsets;
    // One offset fewer than there are legs, as `Wobble` adds the way back to rest. With 5 legs and
    // an elasticity of 0.5 the factors are 1, -0.4, 0.6 and -0.2. With an elasticity of 0 the
    // value does not swing past rest.
    for (int i = 0; i < legs - 1; ++i) {
        const float left = 1 - float(i) / float(legs);
        offsets.push_back(punch * left * (i % 2 == 0 ? 1 : -std::clamp(elasticity, 0.f, 1.f)));
    }
    return TweenState::Launch(
        std::make_shared<Wobble>(target, std::move(get), std::move(set), std::move(offsets), seconds));
}

Tween Shake(const Owner& target, std::function<Vec3()> get, std::function<void(Vec3)> set, float seconds, Vec3 strength,
            int vibrato, float randomness, bool fadeOut) {
    auto& random = Random::Decoration();
    const int legs = LegCount(vibrato, seconds);
    std::vector<Vec3> offsets;
    // Sets out along a diagonal, so that a shake of a single axis always shows.
    Vec3 direction = glm::normalize(Vec3(1));
    for (int i = 0; i < legs - 1; ++i) {
        const float left = fadeOut ? 1 - float(i) / float(legs) : 1;
        const float stray = random.Range(-randomness, randomness) / 2;
        // Turns the previous direction, so the strays add up from leg to leg. A randomness of 90
        // allows at most 45 degrees each time; 0 stays on the diagonal.
        direction = glm::angleAxis(glm::radians(stray), random.OnUnitSphere()) * direction;
        // The alternating sign sends each swing across rest. An axis with a strength of 0 stays
        // still.
        offsets.push_back(direction * strength * (i % 2 == 0 ? left : -left));
    }
    return TweenState::Launch(
        std::make_shared<Wobble>(target, std::move(get), std::move(set), std::move(offsets), seconds));
}

Tween Move(Ref<Object> object, Vec3 to, float seconds) { return Whole<PositionOf>(object, to, seconds); }
Tween MoveX(Ref<Object> object, float to, float seconds) { return OneAxis<PositionOf, 0>(object, to, seconds); }
Tween MoveY(Ref<Object> object, float to, float seconds) { return OneAxis<PositionOf, 1>(object, to, seconds); }
Tween MoveZ(Ref<Object> object, float to, float seconds) { return OneAxis<PositionOf, 2>(object, to, seconds); }

Tween LocalMove(Ref<Object> object, Vec3 to, float seconds) { return Whole<LocalPositionOf>(object, to, seconds); }
Tween LocalMoveX(Ref<Object> object, float to, float seconds) {
    return OneAxis<LocalPositionOf, 0>(object, to, seconds);
}
Tween LocalMoveY(Ref<Object> object, float to, float seconds) {
    return OneAxis<LocalPositionOf, 1>(object, to, seconds);
}
Tween LocalMoveZ(Ref<Object> object, float to, float seconds) {
    return OneAxis<LocalPositionOf, 2>(object, to, seconds);
}

// The height is added to the straight way from start to goal. A count below 1 still makes one hop.
Tween Jump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds) {
    return TweenState::Launch(std::make_shared<Hops>(object, to, height, jumps, seconds));
}

Tween Scale(Ref<Object> object, Axes to, float seconds) { return Whole<ScaleOf>(object, to, seconds); }
Tween ScaleX(Ref<Object> object, float to, float seconds) { return OneAxis<ScaleOf, 0>(object, to, seconds); }
Tween ScaleY(Ref<Object> object, float to, float seconds) { return OneAxis<ScaleOf, 1>(object, to, seconds); }
Tween ScaleZ(Ref<Object> object, float to, float seconds) { return OneAxis<ScaleOf, 2>(object, to, seconds); }

Tween Rotate(Ref<Object> object, Vec3 to, float seconds, RotateMode mode) {
    return TweenState::Launch(std::make_shared<Turn>(object, AnglesOf, to, seconds, mode));
}

Tween LocalRotate(Ref<Object> object, Vec3 to, float seconds, RotateMode mode) {
    return TweenState::Launch(std::make_shared<Turn>(object, LocalAnglesOf, to, seconds, mode));
}

// `by` is an amount to turn the local rotation, whole turns included, whereas `Rotate` takes the
// angles to end at.
Tween Spin(Ref<Object> object, Vec3 by, float seconds) {
    return TweenState::Launch(std::make_shared<SpinBy>(object, by, seconds));
}

Tween LookAt(Ref<Object> object, Vec3 point, float seconds, bool verticalAxisOnly) {
    return TweenState::Launch(std::make_shared<TurnToward>(object, point, seconds, verticalAxisOnly));
}

Tween PunchPosition(Ref<Object> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, Getter<LocalPositionOf>(object), Setter<LocalPositionOf>(object), punch, seconds, vibrato,
                 elasticity);
}

Tween PunchRotation(Ref<Object> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, Getter<LocalAnglesOf>(object), Setter<LocalAnglesOf>(object), punch, seconds, vibrato,
                 elasticity);
}

// The punch is added to the scale, not multiplied: 0.2 on a scale of 1 first goes to 1.2.
Tween PunchScale(Ref<Object> object, Axes punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, Getter<ScaleOf>(object), Setter<ScaleOf>(object), punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(Ref<Object> object, float seconds, Axes strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(object, Getter<LocalPositionOf>(object), Setter<LocalPositionOf>(object), seconds, strength, vibrato,
                 randomness, fadeOut);
}

// The strength is in degrees, one for each Euler angle.
Tween ShakeRotation(Ref<Object> object, float seconds, Axes strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(object, Getter<LocalAnglesOf>(object), Setter<LocalAnglesOf>(object), seconds, strength, vibrato,
                 randomness, fadeOut);
}

Tween ShakeScale(Ref<Object> object, float seconds, Axes strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(object, Getter<ScaleOf>(object), Setter<ScaleOf>(object), seconds, strength, vibrato, randomness,
                 fadeOut);
}

} // namespace Tweens
