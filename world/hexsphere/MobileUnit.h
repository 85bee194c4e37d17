#pragma once

#include "engine/core/Event.h"
#include "world/hexsphere/NavigationManager.h"

class Hexsphere;

/// Walks a route over a planet, tile by tile.
class MobileUnit : public Component {
public:
    Event<MobileUnit&> ArrivedAtDestination;
    Ref<Hexsphere> parentPlanet;
    /// Tiles a second.
    float moveSpeed = 1;
    Ref<Tile> currentTile;
    bool moving = false;

    void moveOnPath(TilePath path) { StartRoutine(move(std::move(path))); }

    void OnDisable() override { moving = moving && object().activeInHierarchy(); }

private:
    Routine move(TilePath path);
};

/// Sends a unit to whichever tile of the first planet is pressed.
class NavigationDemo : public Component {
public:
    Ref<MobileUnit> Unit;

    void OnStart() override;

private:
    void OnTileClicked(Tile& tile);
};
