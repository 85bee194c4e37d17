#pragma once

#include "engine/core/Math.h"

/// Whether the segment from p1 to p2 crosses the one from p3 to p4, after Franklin Antonio (Graphics Gems III).
namespace LineHelper {
/// Touching counts; segments that are nearly parallel never cross.
bool FasterDoesIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
/// Also gives the crossing, with the published method's half unit of rounding away from p1.
bool DoesIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection);
constexpr bool same_sign(float a, float b) { return a * b >= 0; }
} // namespace LineHelper
