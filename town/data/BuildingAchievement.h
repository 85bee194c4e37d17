#pragma once

#include <string>

struct BuildingData;

/// One building that the player owns or may own.
struct BuildingAchievement {
    enum class Category { GameLevel, TownLevel, CollectionCoin };

    std::string Id;
    /// Null when its asset is gone.
    const ::BuildingData* BuildingData = nullptr;
    Category AchievementCategory = Category::GameLevel;
    /// Made from an asset and not from a row of a table, so the save has to name the asset.
    bool IsFromData = false;
};
