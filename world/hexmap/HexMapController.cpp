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
    std::vector<Ref<Tile>> start;
    for (const auto& tile : _hexsphere->tiles)
        if (tile->GroupID == PlayerGroup) start.push_back(tile);
    const std::unordered_set owned(profile.PlayerTileIds().begin(), profile.PlayerTileIds().end());
    for (const auto& tile : _hexsphere->tiles)
        if (owned.contains(tile->getID())) tile->SetGroupID(PlayerGroup);

    int64_t level = profile.Level();
    // Every visit grows the rings that it owes before it is over.
    if (level < 0) {
        level = RingsAround(start);
        Log::Warning("world_save takes its level from its territory, {}", level);
    }
    ringsOwed_ = int64_t(playerRegistry.CurrentLevel()) - level;
    StartRoutine(Grow());
    _hexMapRegistry->SetPlanetLevel(playerRegistry.CurrentLevel());
}

Routine HexMapController::Grow() {
    while (const Ref<Tile> tile = TakeNextTile()) {
        OnTileTaken(*tile);
        co_await Seconds(0.1);
    }
    OnPlayerGrowthFinished();
}

void HexMapController::FinishGrowth() {
    while (TakeNextTile()) continue;
}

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
        for (const auto& neighbour : tile->neighborTiles)
            if (neighbour->GroupID != PlayerGroup && std::ranges::count(ring_, neighbour) == 0)
                ring_.push_back(neighbour);
    }
}

int HexMapController::RingsAround(const std::vector<Ref<Tile>>& start) const {
    if (start.empty()) return 0;
    std::unordered_set<const Tile*> grown;
    for (const Ref<Tile>& tile : start) grown.insert(tile.get());
    for (int rings = 0;; ++rings) {
        std::vector<const Tile*> ring;
        for (const Tile* tile : grown)
            for (const Ref<Tile>& neighbour : tile->neighborTiles)
                if (!grown.contains(neighbour.get())) ring.push_back(neighbour.get());
        if (ring.empty() || std::ranges::any_of(ring, [](const Tile* tile) { return tile->GroupID != PlayerGroup; }))
            return rings;
        grown.insert(ring.begin(), ring.end());
    }
}

void WorldDominationInitializer::OnCreate() {
    if (const auto hub = GameManager::Instance()) hub->OnMenuSceneLoaded();
    _saveManager->Init();
    _saveManager->TryLoad(_hexMapProfile.Content(), [this](bool existingSave) { OnSaveLoaded(existingSave); });
}

void WorldDominationInitializer::OnSaveLoaded(bool existingSave) {
    if (!existingSave) _hexMapProfile = HexMapProfile();
    _saveManager->RefreshSave(_hexMapProfile.Content());
    const auto registry = std::make_shared<ZrkHexMap::HexMapRegistry>(_hexMapProfile);
    _saveManager->Register(*registry);
    _hexMapController->Construct(registry, *GameManager::Instance()->PlayerRegistry());
}
