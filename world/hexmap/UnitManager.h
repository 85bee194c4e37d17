#pragma once

#include "engine/Core.h"
#include "foundation/utilities/ItemPooler.h"

class HexMapController;
class Hexsphere;
class MobileUnit;
class Tile;

/// Sends runners in the player's look from the territory's first tower to all the others.
class UnitManager : public Component {
public:
    /// Seconds between two waves.
    float _spawnRate = 3;
    /// Its items carry a MobileUnit, with an Avatar somewhere below.
    Ref<Tarvell::Pooling::ItemPooler> _pooler;

    void Construct(HexMapController& hexMapController);

    void OnUpdate() override;

private:
    void FindTowers();
    void SpawnUnits();
    void SpawnUnit(Tile& spawnTile, Tile& destinationTile);
    static void RefreshAvatar(MobileUnit& unit);
    void OnUnitArrivedAtDestination(MobileUnit& unit);

    Ref<Hexsphere> _hexsphere;
    std::vector<Ref<Tile>> _towerTiles;
    float _timer = 0;
};
