#pragma once

#include "engine/Core.h"

class Building;

/// A drag on the screen, in pixels from the lower left.
struct Stroke {
    Vec2 from, to;
};

/// Where to put a finger on the board of the running match.
namespace Gestures {
Vec2 OnScreen(Vec3 world);
/// A point that picks this building: its foot, or higher up when a tower in front hides that.
Vec2 PointOn(const Building& building);
Stroke Connect(const Building& from, const Building& to);
/// A short swipe across that connection and no other of the player's, if there is room for one.
std::optional<Stroke> Cut(const Building& from, const Building& to);
/// Queues the press, the move and the release, which take a frame each.
void Queue(const Stroke& stroke);
} // namespace Gestures
