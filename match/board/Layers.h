#pragma once

#include "engine/scene/Object.h"

/// The layers of the things on a board.
namespace Layers {
inline constexpr int Building = 8, Wall = 9, Unit = 10, Coin = 11;

/// What stands in the way of a connection.
inline constexpr LayerMask Reach = MaskOf(Building, Wall);
/// A finger goes through units and coins, so that a crowd never spoils a press on the building behind it.
inline constexpr LayerMask Pickable = ~MaskOf(Unit, Coin);
} // namespace Layers
