/*
 * Reads the town's progression tables from JSON and looks up their rows by level. Read rejects
 * lists that the lookups could not work with, or turns names into pointers to loaded data. The
 * lookups differ in what a level without a row gives: the last row, an empty list, null or an
 * exception.
 */
#include "town/data/TownTables.h"

#include "services/settings/RemoteConfigLoader.h"
#include "town/data/BuildingData.h"

void TownExpProgressionData::Read(const Json& json) {
    ReadKey(json, "list", list);
    // Row and GetMaxLevel call list.back(), which needs at least one element.
    if (list.empty()) throw JsonError("a town needs at least one level").Under("list");
}

const TownExpProgressionDataElement& TownExpProgressionData::Row(int level) const {
    // A gap in the numbering, or a level below the first, also ends up at the last row.
    const auto row = std::ranges::find(list, level, &TownExpProgressionDataElement::level);
    return row == list.end() ? list.back() : *row;
}

std::vector<TownGameLevelProgressionDataElement> TownGameLevelProgressionData::GetProgressionElements(int level) const {
    using Row = TownGameLevelProgressionDataElement;
    const int index = RemoteConfigLoader::RemoteSettings().TownProgressionIndex;
    // Every index other than 1 and 2 selects the plain level column.
    const auto column = index == 1 ? &Row::level1 : index == 2 ? &Row::level2 : &Row::level;
    if (level > int(list.size())) level = Wrap(level, int(list.size()));

    std::vector<Row> rows;
    std::ranges::copy_if(list, std::back_inserter(rows), [&](const Row& row) { return row.*column == level; });
    return rows;
}

const TownLevelProgressionDataElement* TownLevelProgressionData::GetProgressionElement(int level) const {
    const auto row = std::ranges::find(list, level, &TownLevelProgressionDataElement::level);
    // The pointer leads into list, so changing list can leave it dangling.
    return row == list.end() ? nullptr : &*row;
}

void TownBuildingLootTableData::Read(const Json& json) {
    std::vector<std::string> names;
    ReadKey(json, "buildingDatas", names);
    if (names.empty()) throw JsonError("a loot table needs at least one building").Under("buildingDatas");
    for (const std::string& name : names) _buildingDatas.push_back(&BuildingData::Load(name));
}

void TownBuildingChoiceProgressionDataElement::Read(const Json& json) {
    ReadKey(json, "Level", Level);
    std::vector<std::string> names;
    ReadKey(json, "BuildingLootTableDatas", names);
    for (const std::string& name : names)
        BuildingLootTableDatas.push_back(&Asset<TownBuildingLootTableData>("town/loot/" + name));
}

const std::vector<const TownBuildingLootTableData*>& TownBuildingChoiceProgressionData::GetBuildingLootTables(
    int level) const {
    // With 10 rows, level 23 has the remainder 3 and reads row 4, while level 20 has 0 and reads
    // row 1.
    if (level > int(list.size())) level = Wrap(level, int(list.size())) + 1;
    const auto row = std::ranges::find(list, level, &TownBuildingChoiceProgressionDataElement::Level);
    if (row == list.end()) throw std::out_of_range(Format("there are no loot tables for level {0}", level));
    return row->BuildingLootTableDatas;
}
