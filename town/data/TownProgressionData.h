#pragma once

#include "town/data/AssetManager.h"
#include "town/data/BuildingAchievement.h"
#include "town/data/TownTables.h"

/// The tables by which the town grows, and the buildings that they name.
class TownProgressionData {
public:
    AssetManager _assetManager;
    ::TownExpProgressionData _townExpProgressionData;
    ::TownGameLevelProgressionData _townGameLevelProgressionData;
    ::TownLevelProgressionData _townLevelProgressionData;
    float _radiusIncreaseFillRatio = 0.75f;
    int _maxRadius = 25;

    static TownProgressionData& Shipped() { return Asset<TownProgressionData>("town/TownProgressionData"); }

    const auto& TownExpProgressionData() const { return _townExpProgressionData; }
    const auto& TownGameLevelProgressionData() const { return _townGameLevelProgressionData; }
    const auto& TownLevelProgressionData() const { return _townLevelProgressionData; }
    float RadiusIncreaseFillRatio() const { return _radiusIncreaseFillRatio; }
    int MaxRadius() const { return _maxRadius; }

    /// One for each row of the game-level table, and then of the town-level table.
    const std::vector<BuildingAchievement>& GenerateBuildingAchievements();
    /// Null when no row has that id.
    const BuildingAchievement* GetBuildingAchievement(const std::string& id) const;
    const BuildingData* GetBuildingData(const std::string& name) const {
        return _assetManager.GetAsset<BuildingData>(name);
    }

    void Read(const Json& json);

private:
    BuildingAchievement CreateBuildingAchievement(const auto& row) const;

    std::vector<BuildingAchievement> _buildingAchievements;
};
