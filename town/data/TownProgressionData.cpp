/*
 * Reads the growth tables and the assets they name, then makes one building record for each row.
 * Read has to run first, since the records look their assets up in _assetManager, and
 * GetBuildingAchievement finds nothing until GenerateBuildingAchievements has filled the list.
 */
#include "town/data/TownProgressionData.h"

void TownProgressionData::Read(const Json& json) {
    ReadKey(json, "radiusIncreaseFillRatio", _radiusIncreaseFillRatio);
    ReadKey(json, "maxRadius", _maxRadius);
    Content::Load("town/TownExpProgressionData.json", _townExpProgressionData);
    Content::Load("town/TownGameLevelProgressionData.json", _townGameLevelProgressionData);
    Content::Load("town/TownLevelProgressionData.json", _townLevelProgressionData);
    _assetManager = AssetManager::FromContent();
}

// An unknown category stops the run of rows with an exception, while a missing asset only leaves
// the record's pointer null.
BuildingAchievement TownProgressionData::CreateBuildingAchievement(const auto& row) const {
    const auto category = ParseEnum<BuildingAchievement::Category>(row.category);
    if (!category)
        throw std::invalid_argument(Format("the building {0} has the unknown category \"{1}\"", row.id, row.category));
    return {row.id, GetBuildingData(row.buildingData), *category, false};
}

// Clearing ends the earlier records, so a pointer from GetBuildingAchievement must not be kept
// across a call.
const std::vector<BuildingAchievement>& TownProgressionData::GenerateBuildingAchievements() {
    _buildingAchievements.clear();
    for (const auto& row : _townGameLevelProgressionData.list)
        _buildingAchievements.push_back(CreateBuildingAchievement(row));
    for (const auto& row : _townLevelProgressionData.list)
        _buildingAchievements.push_back(CreateBuildingAchievement(row));
    return _buildingAchievements;
}

const BuildingAchievement* TownProgressionData::GetBuildingAchievement(const std::string& id) const {
    const auto found = std::ranges::find(_buildingAchievements, id, &BuildingAchievement::Id);
    return found == _buildingAchievements.end() ? nullptr : &*found;
}
