#pragma once

#include <memory>

#include "services/persistence/Save.h"

/// One saved building.
struct BuildingSave_0_1 {
    std::string achievementId;
    /// The name of its asset, for a building that no table knows.
    std::string data;
    int x = 0, z = 0;
    /// The x extent of its footprint when it was saved.
    int size = 1;
    FIELDS(achievementId, data, x, z, size)
};

/// The record "town_save".
struct TownSave_0_1 : Save {
    int level = 0;
    /// 0 until the town is first opened.
    int radius = 0;
    int experience = 0;
    /// Those who still wait for a home.
    int villagerCount = 0;
    std::vector<BuildingSave_0_1> unlockedBuildings, placedBuildings;
    /// Choices of a building that a won level or a video has given, and that the player has not made yet.
    int buildingChoicesDue = 0;
    FIELDS(level, radius, experience, villagerCount, unlockedBuildings, placedBuildings, buildingChoicesDue)
    /// Not saved: some of the buildings could not be read, and the levels reached say which they were.
    bool buildingsLost = false;

    /// What cannot be read is taken from the buildings, where they say it: a placed building's size from its kind, the
    /// level from the gifts of the levels reached, and the radius from the cells that the buildings stand on. A
    /// building listed more than once is kept once, and no count is below zero.
    void Mend(const JsonFaults& faults);
};

/// A building's profile is its record, so the profile's lists and the save's cannot drift apart.
using BuildingProfile = BuildingSave_0_1;

/// The player's town, for reading. Changes go through the TownRegistry.
class TownProfile {
public:
    TownProfile() = default;
    explicit TownProfile(std::shared_ptr<TownSave_0_1> record);

    const std::shared_ptr<TownSave_0_1>& Content() const { return content; }
    int Level() const { return content->level; }
    int Radius() const { return content->radius; }
    int Experience() const { return content->experience; }
    int VillagerCount() const { return content->villagerCount; }
    /// None for a number below one.
    int BuildingChoicesDue() const { return std::max(content->buildingChoicesDue, 0); }
    /// Whether some of the buildings could not be read.
    bool BuildingsLost() const { return content->buildingsLost; }
    /// Owned but not yet placed, in the order they were unlocked.
    const std::vector<BuildingProfile>& UnlockedBuildings() const { return content->unlockedBuildings; }
    /// In the order they were first placed.
    const std::vector<BuildingProfile>& PlacedBuildings() const { return content->placedBuildings; }

    void AddUnlockedBuildingProfile(BuildingProfile profile) {
        content->unlockedBuildings.push_back(std::move(profile));
    }
    void AddPlacedBuildingProfile(BuildingProfile profile) { content->placedBuildings.push_back(std::move(profile)); }
    /// Each takes an element of its list, and gives it back.
    BuildingProfile RemoveUnlockedBuildingProfile(const BuildingProfile& profile);
    BuildingProfile RemovePlacedBuildingProfile(const BuildingProfile& profile);
    void ClearUnlockedBuildingProfile() { content->unlockedBuildings.clear(); }

private:
    std::shared_ptr<TownSave_0_1> content = std::make_shared<TownSave_0_1>();
};
