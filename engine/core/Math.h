#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

// Space is left-handed with y up and z forward. Angles are in degrees. Vectors start as zero, rotations as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};
inline constexpr Vec3 Left{-1, 0, 0}, Down{0, -1, 0}, Back{0, 0, -1};
} // namespace Axis

/// Unlike std::clamp, this is defined for an empty range, where `low` wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return std::max(low, std::min(high, value));
}
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    static_assert(!std::is_integral_v<T>, "interpolate floats");
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// `part / whole`, or 0 when there is no whole.
constexpr float Ratio(float part, float whole) { return whole == 0 ? 0 : part / whole; }

/// Conversions to int stop at its limits and take "not a number" as 0.
int TruncateToInt(double value);
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
inline int SaturatingAdd(int a, int b) { return TruncateToInt(double(a) + b); }
/// The remainder that is never negative; 0 for a count that is not above 0.
constexpr int Wrap(long long index, long long count) { return count > 0 ? int((index % count + count) % count) : 0; }
inline float Repeat(float value, float length) { return length > 0 ? value - std::floor(value / length) * length : 0; }
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }
/// The shortest turn from one angle to the other, from -180 to 180.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }
float MoveTowards(float current, float target, float maxStep);
/// Follows a target like a critically damped spring that takes about `smoothTime` to get there.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::length(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(b - a); }
inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec2 XZ(Vec3 v) { return {v.x, v.z}; }
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Positive when `to` lies anticlockwise of `from`.
float SignedAngle(Vec2 from, Vec2 to);
/// Turns the direction and interpolates the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Rotates about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// Each angle is from 0 to 360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
float Angle(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// A half line; `direction` has length 1.
struct Ray {
    Vec3 origin, direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// Where the ray meets a plane, by default the ground.
    std::optional<Vec3> HitPlane(Vec3 point = {}, Vec3 normal = Axis::Up) const;
};

/// A box along the axes.
struct Bounds {
    Vec3 min, max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec3 center() const { return (min + max) / 2.f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return size() / 2.f; }
    void Include(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
    void Include(const Bounds& other) { Include(other.min), Include(other.max); }
    bool Contains(Vec3 point) const { return point == glm::clamp(point, min, max); }
    /// The smallest bounds that hold these after a transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A rectangle given by its lower left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};
