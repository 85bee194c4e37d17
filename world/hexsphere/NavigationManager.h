#pragma once

#include <unordered_map>

#include "engine/scene/Component.h"

class LineRenderer;
class Tile;

/// A route, kept as a stack: the destination is at the front, and the tile to start from at the back.
using TilePath = std::vector<Ref<Tile>>;

/// Finds routes over the tiles of one planet.
class NavigationManager : public Component {
public:
    Ref<LineRenderer> pathRenderer;

    void setWorldTiles(std::vector<Ref<Tile>> tiles);
    /// The tiles that can be walked to from `start`, itself first.
    std::vector<Ref<Tile>> DFS(Tile& start) const;
    /// The route that is known when the search first touches the destination. `path` is left empty if there is none.
    bool findPath(Tile& start, Tile& end, TilePath& path) const;
    /// Uses the route up.
    void drawPath(TilePath& path);

private:
    std::vector<Ref<Tile>> worldTiles;
    std::unordered_map<const Tile*, int> places_;
};
