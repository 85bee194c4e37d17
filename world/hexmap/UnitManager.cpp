/*
 * Sends waves of pooled runners over the planet between tiles of the player's group that carry
 * placed objects. The tower list is empty until the controller reports that growth has finished,
 * so no wave starts before that. From then on a timer starts the waves, and each arrival switches
 * its runner off.
 */
#include "world/hexmap/UnitManager.h"

#include "match/board/Avatar.h"
#include "match/templates/Showpieces.h"
#include "meta/customization/CustomizationItem.h"
#include "world/hexmap/HexMapController.h"
#include "world/hexsphere/Hexsphere.h"
#include "world/hexsphere/MobileUnit.h"
#include "world/hexsphere/Tile.h"

void UnitManager::Construct(HexMapController& hexMapController) {
    hexMapController.OnPlayerGrowthFinished.Add(this, &UnitManager::FindTowers);
    _hexsphere = hexMapController.Hexsphere();
}

void UnitManager::FindTowers() {
    _towerTiles.clear();
    for (const auto& tile : _hexsphere->tiles)
        if (tile->GroupID == HexMapController::PlayerGroup && !tile->PlacedObjects.empty()) _towerTiles.push_back(tile);
}

void UnitManager::OnUpdate() {
    if (_towerTiles.size() < 2) return;
    _timer += Time::Delta();
    if (_timer < _spawnRate) return;
    SpawnUnits();
    // The timer restarts from zero, so time beyond the rate is dropped and a slow frame still
    // yields one wave.
    _timer = 0;
}

void UnitManager::SpawnUnits() {
    for (size_t i = 1; i < _towerTiles.size(); ++i) SpawnUnit(*_towerTiles[0], *_towerTiles[i]);
}

void UnitManager::SpawnUnit(Tile& spawnTile, Tile& destinationTile) {
    TilePath path;
    // The route is looked for first, so a tower that cannot be reached takes nothing from the
    // pool.
    if (!_hexsphere->navManager->findPath(spawnTile, destinationTile, path)) return;

    const auto unit = _pooler->GetItemFromPool()->Get<MobileUnit>();
    unit->object().SetPosition(spawnTile.centerRenderer());
    unit->currentTile = spawnTile;
    // The walk reads the planet, so this has to be set before moveOnPath.
    unit->parentPlanet = _hexsphere;
    unit->ArrivedAtDestination.Add(this, &UnitManager::OnUnitArrivedAtDestination);
    unit->SetActive(true);
    RefreshAvatar(*unit);
    unit->moveOnPath(std::move(path));
}

void UnitManager::RefreshAvatar(MobileUnit& unit) {
    const auto avatar = unit.object().GetInChildren<Avatar>(true);
    // An earlier trip of the same pooled unit left its avatar disabled.
    avatar->SetEnabled(true);
    avatar->SetVisual(BuildingTeam::BLUE, EquippedLook());
    for (const auto& item : avatar->object().GetAllInChildren<CustomizationItem>()) item->EnableShadows(false);
    avatar->ActivateMenuFakeShadow(true);
    avatar->SetRunning();
    // It is only a figure here: none of the match's behaviour may run.
    avatar->SetEnabled(false);
}

void UnitManager::OnUnitArrivedAtDestination(MobileUnit& unit) {
    // SpawnUnit adds the handler for each trip, so it is taken off again at the end of one.
    unit.ArrivedAtDestination.Remove(this);
    unit.SetActive(false);
}
