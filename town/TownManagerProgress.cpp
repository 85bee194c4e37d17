// How buildings house villagers, and how the town rises in level and spreads.

#include "flow/player/PlayerRegistry.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/settings/RemoteConfigLoader.h"
#include "town/TownManager.h"
#include "town/data/TownProgressionData.h"
#include "town/life/NPCEmojiHandler.h"
#include "town/life/Walkers.h"
#include "town/model/Building.h"
#include "town/model/TownRegistry.h"
#include "town/screens/TownWidgets.h"
#include "town/templates/TownTemplates.h"
#include "town/view/Ground.h"
#include "town/view/TownGridController.h"

namespace Keys = Constants::Analytics;
using Jyx::Analytics::AnalyticsManager;

void TownManager::UnlockGameLevel(int level) {
    for (const auto& row : townProgressionData->TownGameLevelProgressionData().GetProgressionElements(level))
        if (_townRegistry->TryUnlockAchievement(row.id)) _townRegistry->AddVillagers(row.villagerAmount);
}

void TownManager::GiveBackLostBuildings(int level) {
    const auto& tables = *townProgressionData;
    std::vector<std::string> earned;
    // The choice screen's buildings have ids of their own, which no table knows.
    if (!RemoteConfigLoader::RemoteSettings().choiceForBuilding) {
        // Beyond the rows' count a level is one of those before it again.
        const auto& gameLevels = tables.TownGameLevelProgressionData();
        for (int reached = 0; reached <= std::min(level, int(gameLevels.list.size())); ++reached)
            for (const auto& row : gameLevels.GetProgressionElements(reached)) earned.push_back(row.id);
    }
    const auto& townLevels = tables.TownLevelProgressionData();
    // When several rows share a level, only the one that GetProgressionElement returns counts,
    // because that is the row OnLevelUp unlocks.
    for (const auto& row : townLevels.list)
        if (row.level >= 1 && row.level <= _townRegistry->TownProfile().Level() &&
            townLevels.GetProgressionElement(row.level) == &row)
            earned.push_back(row.id);

    // The count has a side effect: each id is unlocked as it is counted, and those that the
    // registry refuses are left out of the number.
    const int given = int(std::ranges::count_if(
        earned, [this](const std::string& id) { return _townRegistry->TryUnlockAchievement(id); }));
    if (given > 0)
        Log::Warning("town_save gives back {} buildings that its levels had given, to be placed again", given);
}

// The building must already stand on the grid and carry its achievement. The capacity grows before
// HouseVillagers, which works out the free beds from it, and UpdateTownProgress comes after, to
// show the level that results.
void TownManager::PlaceNewBuilding(ZrkTown::Building& building, bool debug) {
    SaveBuilding(building);
    _villagerCapacity += building.Data().experience;
    // A collected building brings its own villagers, but not sooner: until it is placed it can be collected again.
    const BuildingAchievement& source = building.Achievement().value();
    if (source.IsFromData && source.AchievementCategory == BuildingAchievement::Category::CollectionCoin)
        _townRegistry->AddVillagers(building.Data().experience);
    HouseVillagers(debug);
    UpdateTownProgress();

    PlaceCharacter(building);
    building.OnBuildingPlaced();
    SetBuildingEmoji(building);
    AnalyticsManager::SendEvent({Keys::Town::TownNewBuildingPlaced,
                                 {{Keys::Town::TownBuildingName, building.Data().Id()},
                                  {Keys::Town::TownLevel, _townRegistry->TownProfile().Level()},
                                  {Keys::Town::TownHasMovedBuilding, _hasMovedBuilding},
                                  {Keys::LevelNumber, _playerRegistry->CurrentLevel()}}});
}

// Moves waiting villagers into free beds, each worth one experience. With 20 beds, 12 housed and 5
// waiting, 8 beds are free and gain is 5. With 10 beds, 12 housed and experience 3, gain is -2:
// two go back to waiting and the experience falls to 1.
void TownManager::HouseVillagers(bool debug) {
    const TownProfile& profile = _townRegistry->TownProfile();
    const auto& levels = townProgressionData->TownExpProgressionData();
    if (profile.Level() >= levels.GetMaxLevel()) return;

    // With fewer beds than people this is negative, and they go back to waiting; but no more than the experience that
    // there is.
    const int gain =
        std::max(std::min(profile.VillagerCount(), TruncateToInt(double(_villagerCapacity) - GetTotalPopulation())),
                 -std::max(profile.Experience(), 0));
    _townRegistry->AddVillagers(TruncateToInt(-double(gain)));
    _townRegistry->AddExperience(gain);

    // Experience and level are read from profile after the registry has changed them, so it has to
    // be the live profile and no copy. At experience 25 and a threshold of 20 the level rises once
    // and 5 is handed on.
    const int threshold = levels.GetExpForLevel(profile.Level() + 1);
    if (profile.Experience() < threshold) return;
    _townRegistry->IncreaseLevel(profile.Experience() - threshold);
    OnLevelUp(profile.Level(), debug);
    _hasLeveledUp = true;
}

// Each rise takes its threshold out of the experience, so the thresholds of the levels reached are
// added back. Below the highest level, with thresholds 0, 10 and 20, level 2 and experience 5 give
// 35. A sum too large for an int stays at the limit.
int TownManager::GetTotalPopulation() const {
    const TownProfile& profile = _townRegistry->TownProfile();
    const auto& levels = townProgressionData->TownExpProgressionData();
    int population = profile.Experience();
    for (int level = 0; level <= profile.Level() && level < levels.GetMaxLevel(); ++level)
        population = SaturatingAdd(population, levels.GetExpForLevel(level));
    return population;
}

void TownManager::OnLevelUp(int level, bool debug) {
    const auto* row = townProgressionData->TownLevelProgressionData().GetProgressionElement(level);
    if (row) _townRegistry->TryUnlockAchievement(row->id);
    // The debug path places the building at once, which may raise the level again from within.
    // GenerateBuildingAchievements has to have run by then, or the lookup finds no row.
    if (!debug)
        LevelUp();
    else if (row)
        PlaceAtRandom(*townProgressionData->GetBuildingAchievement(row->id));
    AnalyticsManager::SendEvent({Keys::Town::TownLevelUp,
                                 {{Keys::Town::TownLevel, _townRegistry->TownProfile().Level()},
                                  {Keys::LevelNumber, _playerRegistry->CurrentLevel()}}});
}

void TownManager::UpdateTownProgress() {
    const TownProfile& profile = _townRegistry->TownProfile();
    const auto& levels = townProgressionData->TownExpProgressionData();
    const int level = profile.Level(), radius = _town.BuildRadius();
    const bool isMax = level >= levels.GetMaxLevel();
    // At the highest level the next one is the level itself, so the table is not asked for one
    // beyond it. Experience 15 of 60 gives a progress of 0.25.
    const int next = isMax ? level : level + 1, nextXp = levels.GetExpForLevel(next);

    TryIncreaseRadius();
    radiusController->Refresh(isMax, next, radius + 1);
    gridController->Refresh();
    PopulateHubWithVillagers();
    townCenterUi->SetHousingNeeds(profile.VillagerCount());
    OnProgressUpdated({.CurrentLevel = level,
                       .VillagerAmount = profile.VillagerCount(),
                       .VillagerCapacity = _villagerCapacity,
                       .CurrentXp = profile.Experience(),
                       .NextLevelXp = nextXp,
                       .Progress = InverseLerp(0, float(nextXp), float(profile.Experience())),
                       .IsMaxLevel = isMax,
                       .TownNameLocId = levels.GetTownName(level),
                       .TotalPopulation = GetTotalPopulation()});
}

void TownManager::TryIncreaseRadius() {
    if (_town.BuildRadius() >= townProgressionData->MaxRadius()) return;
    // Grows when the area is full enough or has no room left for a 3 by 3 building. At a ratio of
    // 0.75, a town filled to 0.6 stays as it is while such a gap remains and grows once it is
    // gone.
    if (_town.GetFillRatio() < townProgressionData->RadiusIncreaseFillRatio() &&
        _town.HasSpaceForBuildingSize(_largestBuildingSize))
        return;
    // In choice mode saving the radius comes back here, so it may have grown by more than one.
    _town.SetRadius(_town.BuildRadius() + 1);
    ground->SetRadius(float(_town.BuildRadius()), true);
    FitCameraToTown();
}

void TownManager::PopulateHubWithVillagers() {
    const int waiting = std::max(VillagerAmount(), 0);
    RandomGenerator& random = Random::Decoration();
    const float spread = 0.4f * float(townCenter->size.x);
    // Adds only those who came since the last call, up to the limit. With 3 before, 20 waiting and
    // a limit of 15, twelve appear; if 10 then wait, the loop below removes five.
    for (int i = _previousVillagerAmount; i < waiting && int(_hubVillagers.size()) < maxVillagerAmountInHub; ++i) {
        // The circle is shifted to run from 0 to 2 on both axes, so for a centre 3 cells each way
        // the spots lie between 0 and 2.4 from its first corner, inside the footprint.
        const Vec2 spot = (random.InsideUnitCircle() + 1.f) * spread;
        const Quat facing = Euler(0, random.Range(0.f, 360.f), 0);
        const Template<>& villager = villagerTemplates.at(size_t(random.Range(0, int(villagerTemplates.size()))));
        _hubVillagers.push_back(
            Instantiate(villager, Vec3(_townCenterPosition) + Vec3(spot.x, 0, spot.y), facing, object()));
    }
    for (; int(_hubVillagers.size()) > waiting; _hubVillagers.pop_back()) Destroy(_hubVillagers.back());
    _previousVillagerAmount = waiting;
}

void TownManager::PlaceCharacter(const ZrkTown::Building& building) {
    if (const TownCharacterData* character = building.Data().characterData)
        Instantiate(ResidentTemplate(*character), Vec3(building.Position()), {}, object())
            ->Construct(*character, _town);
}

void TownManager::SetBuildingEmoji(const ZrkTown::Building& building) {
    if (const auto emoji = building.object().GetInChildren<NPCEmojiHandler>()) emoji->InBuilding = true;
}

// The amount counts game levels, from 0: 3 unlocks what levels 0, 1 and 2 bring.
void TownManager::UnlockBuildings(int amount) {
    for (int level = 0; level < amount; ++level) UnlockGameLevel(level);
}

void TownManager::PlaceAtRandom(const BuildingAchievement& achievement) {
    if (!achievement.BuildingData) return;
    const BuildingRef building = InstantiateBuilding(achievement);
    if (_town.PlaceBuilding(*building, {Random::Range(0, TownSizeX()), 0, Random::Range(0, TownSizeZ())}))
        PlaceNewBuilding(*building, true);
    else
        Destroy(building->object());
}

Routine TownManager::AutofillRoutine() {
    // The routine keeps its place in this list from frame to frame, so the list must not change
    // while it runs. The state is asked anew each turn, since placing one building can raise the
    // town's level and unlock or place another.
    for (const BuildingAchievement& achievement : _buildingAchievements) {
        if (_townRegistry->GetBuildingState(achievement.Id) != BuildingState::Unlocked) continue;
        PlaceAtRandom(achievement);
        co_await NextFrame();
    }
}
