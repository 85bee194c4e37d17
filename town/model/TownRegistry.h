#pragma once

#include "town/model/TownProfile.h"

namespace ZrkTown {
class Building;
}

enum class BuildingState { Unlocked, Locked, Placed };

/// Makes every change to the town's save, and raises `OnChanged` after each.
class TownRegistry : public IRegistry {
public:
    /// Comes after `OnChanged`.
    Event<> OnTownLevelUp;

    explicit TownRegistry(::TownProfile profile = {}) : _townProfile(std::move(profile)) {}

    const ::TownProfile& TownProfile() const { return _townProfile; }

    BuildingState GetBuildingState(const std::string& id) const;
    bool HasAchievement(const std::string& id) const { return GetBuildingState(id) != BuildingState::Locked; }
    /// Null when there is none; good until the next change.
    const BuildingProfile* GetUnlockedBuildingProfileById(const std::string& id) const;
    const BuildingProfile* GetPlacedBuildingProfileById(const std::string& id) const;

    /// Refuses an empty id, and one that the player already has.
    bool TryUnlockAchievement(const std::string& id);
    /// Saves where a building stands, whether it is new or was moved.
    void PlaceBuilding(const ZrkTown::Building& building);
    /// Also saves the name of its asset.
    void PlaceBuildingWithData(const ZrkTown::Building& building);
    void ReturnBuildingToBuildList(std::string id);
    /// A won level or a watched video owes the player one more choice of a building.
    void AddBuildingChoice();
    /// The choice is made: the building waits to be placed, with the name of its asset, until it is.
    void TakeBuildingChoice(const std::string& id, const std::string& data);

    /// The amounts may be negative.
    void AddVillagers(int amount);
    void AddExperience(int amount);
    void IncreaseLevel(int remainingXp);
    void SetRadius(int radius);

private:
    TownSave_0_1& record() const { return *_townProfile.Content(); }
    BuildingProfile& RecordPlace(const ZrkTown::Building& building);

    ::TownProfile _townProfile;
};
