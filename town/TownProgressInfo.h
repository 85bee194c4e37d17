#pragma once

#include <string>

/// How the town stands, for the widgets that show it.
struct TownProgressInfo {
    int CurrentLevel = 0;
    /// Those who wait for a home.
    int VillagerAmount = 0;
    int VillagerCapacity = 0;
    int CurrentXp = 0, NextLevelXp = 0;
    float Progress = 0;
    bool IsMaxLevel = false;
    std::string TownNameLocId;
    int TotalPopulation = 0;
};
