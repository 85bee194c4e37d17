/*
 * Searches for routes over a planet's tiles and draws them. setWorldTiles has to run first, and
 * again after a rebuild, because findPath works with places in that list and refuses a start or
 * end that is not in it. The neighbours of listed tiles have to be listed too, since looking up
 * their places throws otherwise.
 */
#include "world/hexsphere/NavigationManager.h"

#include <queue>

#include "engine/effects/Ribbon.h"
#include "world/hexsphere/Tile.h"

void NavigationManager::setWorldTiles(std::vector<Ref<Tile>> tiles) {
    worldTiles = std::move(tiles);
    places_.clear();
    for (int place = 0; place < std::ssize(worldTiles); ++place) places_[worldTiles[place].get()] = place;
}

std::vector<Ref<Tile>> NavigationManager::DFS(Tile& start) const { return start.Flood(&Tile::navigable); }

// Dijkstra's search. It runs dry when the destination is walled off, so no test of reachability has to come first.
bool NavigationManager::findPath(Tile& start, Tile& end, TilePath& path) const {
    path.clear();
    if (!start.navigable || !end.navigable || !places_.contains(&start) || !places_.contains(&end)) return false;

    struct Label {
        // In 64 bits, adding a step's cost to this limit does not overflow.
        int64_t distance = std::numeric_limits<int>::max();
        int previous = -1;
        bool visited = false;
    };
    std::vector<Label> labels(worldTiles.size());
    // Of two tiles equally far, the earlier in the planet's list goes first.
    using Candidate = std::pair<int64_t, int>;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    const int first = places_.at(&start), last = places_.at(&end);
    labels[first].distance = 0;
    open.push({0, first});

    // A step costs what the entered tile costs, and tiles are expanded nearest first. So while no
    // cost is below 0, the first expanded tile to touch the destination already lies on a cheapest
    // route. With start and end the same, the loop is skipped and the route is that one tile.
    while (first != last && labels[last].previous < 0) {
        if (open.empty()) return false;
        const auto [distance, place] = open.top();
        open.pop();
        // A tile is queued again when a shorter way to it turns up; its outdated entries are
        // dropped here.
        if (std::exchange(labels[place].visited, true)) continue;

        for (const auto& neighbour : worldTiles[place]->neighborTiles) {
            const int next = places_.at(neighbour.get());
            const int64_t through = distance + neighbour->pathCost;
            if (!neighbour->navigable || labels[next].visited || through >= labels[next].distance) continue;
            labels[next] = {through, place};
            open.push({through, next});
        }
    }

    // Walking back puts the start last, as TilePath needs it. The start's previous place is still
    // -1, which ends the loop.
    for (int place = last; place >= 0; place = labels[place].previous) path.push_back(worldTiles[place]);
    return true;
}

void NavigationManager::drawPath(TilePath& path) {
    pathRenderer->SetEnabled(true);
    pathRenderer->positions.clear();
    for (; !path.empty(); path.pop_back()) pathRenderer->positions.push_back(path.back()->centerRenderer());
}
