#include "town/model/TownProfile.h"

#include "engine/core/Log.h"

namespace {
BuildingProfile TakeOut(std::vector<BuildingProfile>& list, const BuildingProfile& element) {
    BuildingProfile taken = element;
    list.erase(list.begin() + (&element - list.data()));
    return taken;
}
} // namespace

TownProfile::TownProfile(std::shared_ptr<TownSave_0_1> record) : content(std::move(record)) {
    for (const BuildingProfile& profile : content->unlockedBuildings)
        Log::Info("building achivement was added to the save {}", profile.achievementId);
}

BuildingProfile TownProfile::RemoveUnlockedBuildingProfile(const BuildingProfile& profile) {
    return TakeOut(content->unlockedBuildings, profile);
}

BuildingProfile TownProfile::RemovePlacedBuildingProfile(const BuildingProfile& profile) {
    return TakeOut(content->placedBuildings, profile);
}
