#pragma once

#include "engine/Core.h"

struct BuildingData;

struct TownExpProgressionDataElement {
    int level = 0;
    /// To rise to this level from the one before.
    int requiredExp = 0;
    /// What a town of this level starts with when its save has none.
    int radius = 0;
    std::string townName;
    FIELDS(level, requiredExp, radius, townName)
};

/// The town's levels. One that is not listed reads as the last.
struct TownExpProgressionData {
    std::vector<TownExpProgressionDataElement> list;

    int GetExpForLevel(int level) const { return Row(level).requiredExp; }
    int GetRadiusForLevel(int level) const { return Row(level).radius; }
    const std::string& GetTownName(int level) const { return Row(level).townName; }
    int GetMaxLevel() const { return list.back().level; }

    void Read(const Json& json);

private:
    const TownExpProgressionDataElement& Row(int level) const;
};

struct TownGameLevelProgressionDataElement {
    std::string id;
    /// The remote setting `TownProgressionIndex` picks one of the three.
    int level = 0, level1 = 0, level2 = 0;
    int villagerAmount = 0;
    std::string buildingData, category;
    FIELDS(id, level, level1, level2, villagerAmount, buildingData, category)
};

/// The buildings that reaching a game level brings.
struct TownGameLevelProgressionData {
    std::vector<TownGameLevelProgressionDataElement> list;
    FIELDS(list)

    /// A level above the number of rows wraps round to the remainder.
    std::vector<TownGameLevelProgressionDataElement> GetProgressionElements(int level) const;
};

struct TownLevelProgressionDataElement {
    std::string id;
    int level = 0;
    std::string buildingData, category;
    FIELDS(id, level, buildingData, category)
};

/// The buildings that reaching a town level brings.
struct TownLevelProgressionData {
    std::vector<TownLevelProgressionDataElement> list;
    FIELDS(list)

    /// Null for a level that brings none.
    const TownLevelProgressionDataElement* GetProgressionElement(int level) const;
};

/// The buildings that one card of the choice screen draws from: `content/town/loot/NAME.json`.
class TownBuildingLootTableData {
public:
    const std::vector<const BuildingData*>& BuildingDatas() const { return _buildingDatas; }
    void Read(const Json& json);

private:
    std::vector<const BuildingData*> _buildingDatas;
};

struct TownBuildingChoiceProgressionDataElement {
    int Level = 0;
    std::vector<const TownBuildingLootTableData*> BuildingLootTableDatas;

    void Read(const Json& json);
};

/// What the choice screen offers at each game level.
struct TownBuildingChoiceProgressionData {
    std::vector<TownBuildingChoiceProgressionDataElement> list;
    FIELDS(list)

    /// A level above the number of rows wraps round to the remainder plus one. Throws when there is no such row.
    const std::vector<const TownBuildingLootTableData*>& GetBuildingLootTables(int level) const;
};
