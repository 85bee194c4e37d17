#pragma once

#include "world/hexmap/HexMapController.h"
#include "world/hexsphere/Hexsphere.h"
#include "world/hexsphere/Tile.h"

/// The ids of the planet's tiles that the player holds, in the planet's order.
inline std::vector<int> Territory() {
    std::vector<int> ids;
    for (const auto& tile : FindInScene<Hexsphere>()->tiles)
        if (tile->GroupID == HexMapController::PlayerGroup) ids.push_back(tile->getID());
    return ids;
}
