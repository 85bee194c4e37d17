/*
 * Vector, rotation and bounds arithmetic on top of glm, with degrees at the interface and radians
 * only inside. The rotation functions build on one another: `Slerp` for vectors uses
 * `FromToRotation`, which uses `Angle` and `AngleAxis`. Degenerate input is caught by
 * `Normalized`, which turns very short vectors into exact zero, so that callers can compare with
 * `Vec3()` and fall back instead of dividing by almost nothing.
 */
#include "engine/core/Math.h"

#include <limits>

namespace {
constexpr float Tiny = 1e-5f;

// Crossing with a nearly parallel axis would give almost zero, so a direction close to `Right` is
// crossed with `Up` instead.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(Cross(direction, std::abs(direction.x) < 0.9f ? Axis::Right : Axis::Up));
}

// Evaluates the exact motion of a critically damped spring instead of adding up small steps, so a
// long `deltaTime` cannot make it overshoot wildly or blow up. `drift` has to be taken before
// `velocity` is overwritten.
template <class T>
T Spring(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}
} // namespace

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping happens while the value is still a double, because converting one that is out of
    // range is undefined. NaN needs its own test: `Clamp` would turn it into the upper limit.
    return std::isnan(value) ? 0 : int(Clamp(value, Limits::min(), Limits::max()));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    // A negative `maxStep` moves away from the target; the test for 0 then prevents a division by
    // zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Spring(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Spring(current, target, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 v) { return Length(v) > Tiny ? v / Length(v) : Vec2(); }
Vec3 Normalized(Vec3 v) { return Length(v) > Tiny ? v / Length(v) : Vec3(); }

// A normal without a direction becomes zero and leaves `v` unchanged.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    normal = Normalized(normal);
    return v - normal * Dot(v, normal);
}

// Both arguments of atan2 grow with the two lengths, so the inputs need not be normalized, and
// small angles stay more precise than with acos.
float Angle(Vec3 from, Vec3 to) { return std::atan2(Length(Cross(from, to)), Dot(from, to)) * RadToDeg; }

// From `Forward` to `Right` about `Up` is +90, since their cross product points up.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * (Dot(axis, Cross(from, to)) < 0 ? -1 : 1); }

float SignedAngle(Vec2 from, Vec2 to) { return std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)) * RadToDeg; }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Length(from) < Tiny || Length(to) < Tiny) return Lerp(from, to, t);
    return Slerp(Quat(), FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Quat Euler(Vec3 degrees) {
    const Vec3 half = degrees * (DegToRad / 2);
    // The rightmost factor acts first on a vector. The quaternion constructor takes w before x, y
    // and z.
    return Quat(std::cos(half.y), 0, std::sin(half.y), 0) * Quat(std::cos(half.x), std::sin(half.x), 0, 0) *
           Quat(std::cos(half.z), 0, 0, std::sin(half.z));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // `m[2]` is the turned forward axis and `level` its horizontal length. That is never negative,
    // so x stays within 90 degrees of level: `Euler(100, 0, 0)` comes back as about (80, 180,
    // 180), the same rotation.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // Looking straight up or down, y and z turn about the same axis: give it all to y.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};

    // -30 becomes 330, but a rounding error such as -0.0001 becomes 0 rather than almost 360.
    const auto inRange = [](float angle) { return angle < -1e-3f ? angle + 360 : std::max(0.f, angle); };
    return {inRange(radians.x * RadToDeg), inRange(radians.y * RadToDeg), inRange(radians.z * RadToDeg)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return Length(axis) > Tiny ? glm::angleAxis(degrees * DegToRad, Normalized(axis)) : Quat();
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3()) return {};
    // `up` is only a hint: the result keeps `forward` exactly and tilts `up` to fit. When the two
    // are parallel there is no right axis, and the shortest turn from `Forward` is used.
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    if (right == Vec3()) return FromToRotation(Axis::Forward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from), to = Normalized(to);
    const Vec3 axis = Cross(from, to);
    // Opposite directions have no cross product to turn about, so any perpendicular axis serves
    // for the half turn.
    return AngleAxis(Angle(from, to), Length(axis) > Tiny ? axis : AnyPerpendicular(from));
}

float Angle(Quat a, Quat b) {
    const Quat between = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; `abs` picks the shorter turn, from 0 to
    // 180.
    return 2 * std::atan2(Length(Vec3(between.x, between.y, between.z)), std::abs(between.w)) * RadToDeg;
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 30 degrees allowed out of 90, t is 1/3. A negative limit is clamped to 0 in `Slerp` and
    // stays at `from`.
    return angle <= maxDegrees ? to : Slerp(from, to, Ratio(maxDegrees, angle));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

std::optional<Vec3> Ray::HitPlane(Vec3 point, Vec3 normal) const {
    const float approach = Dot(direction, normal);
    if (std::abs(approach) < 1e-6f) return {};
    // The length of `normal` cancels out here. A negative distance means that the plane lies
    // behind the origin.
    const float distance = Dot(point - origin, normal) / approach;
    if (distance < 0) return {};
    return At(distance);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 reach;
    // Adds up how far each turned and scaled edge reaches along the world axes: a size of (2, 4,
    // 1) turned by 90 degrees about z gives (4, 2, 1).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * size()[axis];
    return Around(Vec3(matrix * Vec4(center(), 1)), reach);
}
