/*
 * Moves each building between two lists of the save, those that wait to be placed and those that
 * stand in the town; an id found in neither is locked. The lookups search the lists by id, and
 * every other step goes through them, so state is always derived and never stored. Placing and
 * returning carry the same profile from list to list. Each change writes the record first and
 * raises `OnChanged` last, so listeners see the finished state.
 */
#include "town/model/TownRegistry.h"

#include "town/data/BuildingData.h"
#include "town/model/Building.h"

namespace {
// The pointer leads into the vector itself, so adding to or removing from that list can leave it
// dangling.
BuildingProfile* FindById(std::vector<BuildingProfile>& list, const std::string& id) {
    const auto found = std::ranges::find(list, id, &BuildingProfile::achievementId);
    return found == list.end() ? nullptr : &*found;
}

BuildingProfile FreshProfile(const std::string& id) { return {.achievementId = id, .data = {}}; }
} // namespace

BuildingState TownRegistry::GetBuildingState(const std::string& id) const {
    // The placed list is asked first, so an id that stands in both lists counts as placed.
    if (GetPlacedBuildingProfileById(id)) return BuildingState::Placed;
    return GetUnlockedBuildingProfileById(id) ? BuildingState::Unlocked : BuildingState::Locked;
}

const BuildingProfile* TownRegistry::GetUnlockedBuildingProfileById(const std::string& id) const {
    return FindById(record().unlockedBuildings, id);
}

const BuildingProfile* TownRegistry::GetPlacedBuildingProfileById(const std::string& id) const {
    return FindById(record().placedBuildings, id);
}

bool TownRegistry::TryUnlockAchievement(const std::string& id) {
    if (id.empty() || HasAchievement(id)) return false;
    _townProfile.AddUnlockedBuildingProfile(FreshProfile(id));
    Log::Info("{} building was unlocked", id);
    OnChanged();
    return true;
}

BuildingProfile& TownRegistry::RecordPlace(const ZrkTown::Building& building) {
    const std::string& id = building.Achievement().value().Id;
    const BuildingProfile* waiting = GetUnlockedBuildingProfileById(id);
    // A waiting profile is moved rather than made anew, so the asset name saved with a chosen
    // building survives the placing.
    BuildingProfile profile = waiting ? _townProfile.RemoveUnlockedBuildingProfile(*waiting) : FreshProfile(id);
    // A building that was only moved is already listed, so it keeps its entry and its place in the
    // order.
    if (!GetPlacedBuildingProfileById(id)) _townProfile.AddPlacedBuildingProfile(std::move(profile));

    // Looked up again because the addition above may have moved the vector's elements.
    BuildingProfile& placed = *FindById(record().placedBuildings, id);
    placed.x = building.Position().x;
    placed.z = building.Position().z;
    placed.size = building.Data().size.x;
    return placed;
}

void TownRegistry::PlaceBuilding(const ZrkTown::Building& building) {
    RecordPlace(building);
    OnChanged();
}

void TownRegistry::PlaceBuildingWithData(const ZrkTown::Building& building) {
    // `RecordPlace` raises no event itself, so the asset name is in the record before `OnChanged`
    // is raised.
    RecordPlace(building).data = building.Data().Id();
    OnChanged();
}

// The id is taken by value, since a caller may pass the string of the very profile that is removed
// here, and it is still needed afterwards.
void TownRegistry::ReturnBuildingToBuildList(std::string id) {
    const BuildingProfile* placed = GetPlacedBuildingProfileById(id);
    if (!placed) return;
    BuildingProfile profile = _townProfile.RemovePlacedBuildingProfile(*placed);
    if (!GetUnlockedBuildingProfileById(id)) _townProfile.AddUnlockedBuildingProfile(std::move(profile));
    OnChanged();
}

void TownRegistry::AddBuildingChoice() {
    // The count is read through the profile, which turns a negative one into 0: a saved -3 becomes
    // 1, not -2.
    record().buildingChoicesDue = SaturatingAdd(_townProfile.BuildingChoicesDue(), 1);
    OnChanged();
}

void TownRegistry::TakeBuildingChoice(const std::string& id, const std::string& data) {
    record().buildingChoicesDue = std::max(_townProfile.BuildingChoicesDue() - 1, 0);
    // An id the player already has gets no second entry, but the choice is used up all the same.
    if (!HasAchievement(id)) _townProfile.AddUnlockedBuildingProfile({.achievementId = id, .data = data});
    OnChanged();
}

void TownRegistry::AddVillagers(int amount) {
    record().villagerCount = SaturatingAdd(record().villagerCount, amount);
    OnChanged();
}

void TownRegistry::AddExperience(int amount) {
    record().experience = SaturatingAdd(record().experience, amount);
    OnChanged();
}

void TownRegistry::IncreaseLevel(int remainingXp) {
    record().level = SaturatingAdd(record().level, 1);
    // The experience is replaced, not added to, and both values are set before either event is
    // raised.
    record().experience = remainingXp;
    OnChanged();
    OnTownLevelUp();
}

void TownRegistry::SetRadius(int radius) {
    if (record().radius == radius) return;
    record().radius = radius;
    OnChanged();
}
