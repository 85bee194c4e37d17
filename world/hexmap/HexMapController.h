#pragma once

#include <deque>

#include "world/hexmap/HexMapRegistry.h"

class Hexsphere;
class PlayerRegistry;
class SaveManager;
class Tile;
class UnitManager;

/// Brings the player's territory back, and grows it by a ring for every level won since the last visit.
class HexMapController : public Component {
public:
    /// The tile group of the territory.
    static constexpr int PlayerGroup = 1;

    Ref<::Hexsphere> _hexsphere;
    Ref<UnitManager> _unitManager;
    /// Once a visit, also when there was nothing to grow.
    Event<> OnPlayerGrowthFinished;
    /// For each tile that the player watches being taken.
    Event<Tile&> OnTileTaken;

    Ref<::Hexsphere> Hexsphere() const { return _hexsphere; }
    void Construct(std::shared_ptr<ZrkHexMap::HexMapRegistry> hexMapRegistry, const PlayerRegistry& playerRegistry);

    // The new level is saved before the growth, so rings that are cut short have to be granted at once.
    void OnApplicationQuit() override { FinishGrowth(); }
    void OnDisable() override { FinishGrowth(); }

private:
    Routine Grow();
    void FinishGrowth();
    /// Empty when no ring is owed, or the whole planet is the player's.
    Ref<Tile> TakeNextTile();
    void PlanRing();
    /// The rings that grow around the tiles that the planet gives the territory, first to last, as many as the planet
    /// holds and at most that many.
    std::vector<std::vector<Ref<Tile>>> RingsAround(const std::vector<Ref<Tile>>& start, int64_t most) const;

    std::shared_ptr<ZrkHexMap::HexMapRegistry> _hexMapRegistry;
    int64_t ringsOwed_ = 0;
    /// What is left of the ring that is growing.
    std::deque<Ref<Tile>> ring_;
};

/// Boots the planet's scene: shows the menu, loads the territory and hands it to the controller.
class WorldDominationInitializer : public Component {
public:
    Ref<HexMapController> _hexMapController;
    Ref<SaveManager> _saveManager;

    void OnCreate() override;

private:
    void OnSaveLoaded(bool existingSave);

    HexMapProfile _hexMapProfile;
};
