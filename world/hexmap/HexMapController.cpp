/*
 * Restores the player's territory on the hex sphere from the save and grows it by one ring of
 * tiles for each level gained since. The initializer loads the profile, builds a registry on it
 * and hands that to Construct, which reconciles the saved level with the saved tiles before
 * starting growth. Grow takes the owed tiles one at a time and FinishGrowth takes the rest at
 * once; both draw on the same queue through TakeNextTile.
 */
#include "world/hexmap/HexMapController.h"

#include <unordered_set>

#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "services/persistence/SaveManager.h"
#include "world/hexmap/UnitManager.h"
#include "world/hexsphere/Hexsphere.h"
#include "world/hexsphere/Tile.h"

void HexMapController::Construct(std::shared_ptr<ZrkHexMap::HexMapRegistry> hexMapRegistry,
                                 const PlayerRegistry& playerRegistry) {
    _hexMapRegistry = std::move(hexMapRegistry);
    _unitManager->Construct(*this);

    const IHexMapProfile& profile = _hexMapRegistry->HexMapProfile();
    // Collected before the saved tiles are marked, because rings are counted from the territory
    // that the sphere itself gives the player.
    std::vector<Ref<Tile>> start;
    for (const auto& tile : _hexsphere->tiles)
        if (tile->GroupID == PlayerGroup) start.push_back(tile);
    const std::unordered_set saved(profile.PlayerTileIds().begin(), profile.PlayerTileIds().end());
    for (const auto& tile : _hexsphere->tiles)
        if (saved.contains(tile->getID())) tile->SetGroupID(PlayerGroup);

    // Every visit grows the rings that it owes before it is over, so the level and the territory each say the other.
    const auto owned = [](const Ref<Tile>& tile) { return tile->GroupID == PlayerGroup; };
    int64_t level = profile.Level();
    // A negative level means that none was saved, so it is the number of complete rings from the
    // start outward. If rings 0 and 1 are fully owned and ring 2 only partly, the level is 2.
    if (level < 0) {
        const auto rings = RingsAround(start, INT32_MAX);
        level = std::ranges::find_if_not(rings, [&](const auto& ring) { return std::ranges::all_of(ring, owned); }) -
                rings.begin();
        // The opposite case: the level is known, so each tile within that many rings that is not
        // owned is given back and recorded.
        Log::Warning("world_save takes its level from its territory, {}", level);
    } else if (profile.TilesLost()) {
        int taken = 0;
        for (const auto& ring : RingsAround(start, level))
            for (const Ref<Tile>& tile : ring) {
                if (owned(tile)) continue;
                tile->SetGroupID(PlayerGroup);
                _hexMapRegistry->AddToPlayerTiles(tile->getID());
                ++taken;
            }
        if (taken > 0) Log::Warning("world_save takes back {} tiles of its territory from its level", taken);
    }
    // A player at level 5 with a saved level of 3 is owed 2 rings. At zero or below nothing is
    // planned, and Grow goes straight to its finishing call.
    ringsOwed_ = int64_t(playerRegistry.CurrentLevel()) - level;
    StartRoutine(Grow());
    // Records the new level while tiles are still being taken, so the growth has to be completed
    // for level and territory to agree.
    _hexMapRegistry->SetPlanetLevel(playerRegistry.CurrentLevel());
}

Routine HexMapController::Grow() {
    while (const Ref<Tile> tile = TakeNextTile()) {
        OnTileTaken(*tile);
        co_await Seconds(0.1);
    }
    OnPlayerGrowthFinished();
}

// Takes the remaining tiles without the delay or the OnTileTaken calls. If Grow is still waiting,
// it finds nothing left when it resumes and finishes.
void HexMapController::FinishGrowth() {
    while (TakeNextTile()) continue;
}

// Hands out one tile, marked on the sphere and recorded in the registry, or null when no growth is
// left. The next ring is planned only once the current one is used up, since its tiles are the
// neighbours of the territory as it then stands.
Ref<Tile> HexMapController::TakeNextTile() {
    if (ring_.empty() && ringsOwed_ > 0) PlanRing();
    if (ring_.empty()) return {};

    const Ref<Tile> tile = ring_.front();
    ring_.pop_front();
    tile->SetGroupID(PlayerGroup);
    _hexMapRegistry->AddToPlayerTiles(tile->getID());
    return tile;
}

void HexMapController::PlanRing() {
    --ringsOwed_;
    for (const auto& tile : _hexsphere->tiles) {
        if (tile->GroupID != PlayerGroup) continue;
        // A free tile often borders several owned ones, so it is queued only if it is not there
        // yet. On a fully owned sphere the queue stays empty, which ends the growth even if rings
        // are still owed.
        for (const auto& neighbour : tile->neighborTiles)
            if (neighbour->GroupID != PlayerGroup && std::ranges::count(ring_, neighbour) == 0)
                ring_.push_back(neighbour);
    }
}

// Walks outward breadth first without changing any tile. Returns at most `most` rings, the nearest
// first, and fewer if the sphere runs out; a `most` of zero or an empty start gives none.
std::vector<std::vector<Ref<Tile>>> HexMapController::RingsAround(const std::vector<Ref<Tile>>& start,
                                                                  int64_t most) const {
    std::vector<std::vector<Ref<Tile>>> rings;
    std::unordered_set<const Tile*> grown;
    for (const Ref<Tile>& tile : start) grown.insert(tile.get());
    std::vector<Ref<Tile>> edge = start;
    while (int64_t(rings.size()) < most) {
        std::vector<Ref<Tile>> ring;
        // The insert succeeds only the first time a tile is met, which keeps it out of the start
        // and of earlier rings, and from appearing twice in this one.
        for (const Ref<Tile>& tile : edge)
            for (const Ref<Tile>& neighbour : tile->neighborTiles)
                if (grown.insert(neighbour.get()).second) ring.push_back(neighbour);
        if (ring.empty()) break;
        // Copied before the ring is moved into the result, as the next pass starts from it.
        edge = ring;
        rings.push_back(std::move(ring));
    }
    return rings;
}

void WorldDominationInitializer::OnCreate() {
    if (const auto hub = GameManager::Instance()) hub->OnMenuSceneLoaded();
    _saveManager->Init();
    _saveManager->TryLoad(_hexMapProfile.Content(), [this](bool existingSave) { OnSaveLoaded(existingSave); });
}

void WorldDominationInitializer::OnSaveLoaded(bool existingSave) {
    // Without a save the profile goes back to its defaults, so nothing from the load attempt stays
    // in it. This comes before the registry is built on it.
    if (!existingSave) _hexMapProfile = HexMapProfile();
    _saveManager->RefreshSave(_hexMapProfile.Content());
    const auto registry = std::make_shared<ZrkHexMap::HexMapRegistry>(_hexMapProfile);
    _saveManager->Register(*registry);
    _hexMapController->Construct(registry, *GameManager::Instance()->PlayerRegistry());
}
