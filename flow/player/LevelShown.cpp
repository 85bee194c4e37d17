#include "flow/player/LevelShown.h"

#include "economy/piggybank/PiggyBankRegistry.h"
#include "meta/collection/CollectionProfile.h"
#include "services/settings/RemoteConfigLoader.h"
#include "town/data/TownProgressionData.h"
#include "town/model/TownProfile.h"
#include "world/hexmap/HexMapRegistry.h"

namespace {
/// The record of that key as its file holds it, or nothing. What cannot be read takes its default, unnoticed and
/// unmended: its owner tells of it when it loads the record.
template <class Record>
std::optional<Record> Look(const std::string& key) {
    const auto text = Files::Read(DataFolder::PathOf(key + ".json"));
    if (!text || text->empty()) return {};
    Record record;
    try {
        std::optional<JsonError> cut;
        JsonFaults faults;
        FromJsonFieldByField(Json::ParseAsFarAsItGoes(*text, cut), record, faults);
    } catch (const JsonError&) {
        return {};
    }
    return record;
}
} // namespace

int LevelThatOtherRecordsShow(int piggyBankUnlockLevel) {
    int level = 0;
    // The planet grows a ring for each level won, and keeps the level that it grew to.
    if (const auto planet = Look<HexMapSave_0_1>("world_save")) level = std::max(level, planet->level);

    // Each game level gives the town the buildings of its rows.
    if (const auto town = Look<TownSave_0_1>("town_save")) {
        using Row = TownGameLevelProgressionDataElement;
        const int index = RemoteConfigLoader::RemoteSettings().TownProgressionIndex;
        const auto column = index == 1 ? &Row::level1 : index == 2 ? &Row::level2 : &Row::level;
        for (const Row& row : TownProgressionData::Shipped().TownGameLevelProgressionData().list)
            for (const auto* list : {&town->unlockedBuildings, &town->placedBuildings})
                if (std::ranges::count(*list, row.id, &BuildingSave_0_1::achievementId))
                    level = std::max(level, row.*column);
    }

    // The collection gets its fragments once the player has reached the level that opens it.
    if (const auto collection = Look<ZrkCollectionMeta::CollectionSave_0_1>("collection_save"))
        for (const auto& category : collection->categories)
            if (std::ranges::any_of(category.items, [](const auto& item) { return item.fragmentCount > 0; }))
                level = std::max(level, RemoteConfigLoader::RemoteSettings().collectionUnLockAtLevel);

    // The piggy bank is fed only beyond the level that opens it.
    if (const auto bank = Look<ZrkPiggyBank::PiggyBankSave_0_1>("piggy_bank_save"))
        if (bank->currentCoinAmount > 0 || bank->level > 0) level = std::max(level, piggyBankUnlockLevel + 1);
    return level;
}
