#pragma once

#include "engine/Core.h"

/// One of the nine places in a rectangle: where something is pinned, or how it is aligned.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The place as fractions of the width and height, from the lower left.
inline Vec2 AnchorPoint(Anchor anchor) {
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    return Vec2(column, row) * 0.5f;
}
