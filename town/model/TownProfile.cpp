#include "town/model/TownProfile.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "town/data/BuildingData.h"
#include "town/data/TownProgressionData.h"

namespace {
/// The kind of building that the tables give that id, or else the record's own.
const BuildingData* KindOf(const TownProgressionData& tables, const BuildingSave_0_1& building) {
    for (const auto& row : tables.TownGameLevelProgressionData().list)
        if (row.id == building.achievementId) return tables.GetBuildingData(row.buildingData);
    for (const auto& row : tables.TownLevelProgressionData().list)
        if (row.id == building.achievementId) return tables.GetBuildingData(row.buildingData);
    return tables.GetBuildingData(building.data);
}

/// How far from the middle of the grid the cells of the placed buildings reach.
int64_t Reach(const TownProgressionData& tables, const std::vector<BuildingSave_0_1>& placed) {
    const int64_t middle = tables.MaxRadius();
    int64_t reach = 0;
    for (const BuildingSave_0_1& building : placed) {
        const BuildingData* kind = KindOf(tables, building);
        const Vec3i size = kind ? kind->size : Vec3i(1);
        for (const int64_t x : {int64_t(building.x), int64_t(building.x) + size.x - 1})
            for (const int64_t z : {int64_t(building.z), int64_t(building.z) + size.z - 1})
                reach = std::max({reach, std::abs(x - middle), std::abs(z - middle)});
    }
    return reach;
}
/// Whether the list, or one of its items as a whole, could not be read: a building that it held may be gone.
bool LostABuilding(const JsonFaults& faults, std::string_view list) {
    return faults.TookDefault(list) || std::ranges::any_of(faults.unreadable, [list](const JsonError& error) {
               const std::string_view place = error.path();
               return place.starts_with(list) && place.size() > list.size() && place[list.size()] == '[' &&
                      place.find(']') == place.size() - 1;
           });
}

/// A building is the player's once: the first of its records is the one kept, and a placed one before an unlocked one,
/// as the registry finds them. One line tells of each that was listed more than once.
void KeepEachOnce(TownSave_0_1& save) {
    std::unordered_map<std::string, size_t> seen;
    std::vector<std::string> repeated;
    for (auto* list : {&save.placedBuildings, &save.unlockedBuildings})
        std::erase_if(*list, [&](const BuildingSave_0_1& building) {
            const auto [at, first] = seen.try_emplace(building.achievementId, 0);
            if (++at->second == 2) repeated.push_back(building.achievementId);
            return !first;
        });
    for (const std::string& id : repeated)
        Log::Warning("town_save lists the building {} {} times, and keeps it once", id, seen[id]);
}

BuildingProfile TakeOut(std::vector<BuildingProfile>& list, const BuildingProfile& element) {
    BuildingProfile taken = element;
    list.erase(list.begin() + (&element - list.data()));
    return taken;
}
} // namespace

void TownSave_0_1::Mend(const JsonFaults& faults) {
    // Read only where something was lost: they are the whole town's content.
    const auto tables = []() -> const TownProgressionData& { return TownProgressionData::Shipped(); };
    const std::vector<std::string> places = faults.KeptItems("placedBuildings", placedBuildings.size());
    for (size_t i = 0; i < placedBuildings.size(); ++i) {
        BuildingSave_0_1& building = placedBuildings[i];
        // A size that is not its kind's sends the building back to the list, to be placed again.
        if (!faults.TookDefault(places[i] + ".size") && building.size >= 1) continue;
        if (const BuildingData* kind = KindOf(tables(), building)) {
            building.size = kind->size.x;
            Log::Warning("town_save takes the size of {} from its kind, {}", building.achievementId, building.size);
        }
    }
    buildingsLost = LostABuilding(faults, "placedBuildings") || LostABuilding(faults, "unlockedBuildings");
    KeepEachOnce(*this);

    // Each level that the town reaches gives it a building of its own, which it keeps.
    if (faults.TookDefault("level") || level < 0) {
        level = 0;
        for (const auto& row : tables().TownLevelProgressionData().list)
            for (const auto* list : {&unlockedBuildings, &placedBuildings})
                if (std::ranges::count(*list, row.id, &BuildingSave_0_1::achievementId))
                    level = std::max(level, row.level);
        if (level > 0) Log::Warning("town_save takes its level from the gifts of its levels, {}", level);
    }

    for (auto [count, name] : {std::pair{&experience, "experience"}, std::pair{&villagerCount, "villagerCount"}})
        if (*count < 0) {
            Log::Warning("town_save has {} {}, which takes its default", name, *count);
            *count = 0;
        }

    // The radius only grows, and every building was placed within it. None: the town takes the radius of its level, as
    // a new one does.
    if (faults.TookDefault("radius") || radius < 0) {
        radius = 0;
        const int reach = int(std::min(Reach(tables(), placedBuildings), int64_t(tables().MaxRadius())));
        if (reach > tables().TownExpProgressionData().GetRadiusForLevel(level)) {
            radius = reach;
            Log::Warning("town_save takes its radius from where its buildings stand, {}", radius);
        }
    }
}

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
