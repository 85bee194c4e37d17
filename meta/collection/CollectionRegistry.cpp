/*
 * Reads and changes the player's collection in the save record that the profile shares, and works
 * out the waits between free rolls. Lookups go by category name and item id, and give null, zero
 * or false for what has no record. Methods that alter the record raise `OnChanged` after the
 * change, so a listener sees the new state. `TryGetRewardCooldown` is to be asked before
 * `ConsumeFreeReward`, which checks no limit itself.
 */
#include "meta/collection/CollectionRegistry.h"

#include "foundation/utilities/TimeUtils.h"

namespace ZrkCollectionMeta {

CollectionCategoryProfile* CollectionRegistry::FindCategory(const std::string& category) const {
    auto& categories = _collectionProfile.CategoryProfiles();
    const auto found = std::ranges::find(categories, category, &CollectionCategoryProfile::name);
    // The pointer leads into the profile's vector, so adding a category may invalidate it; the
    // same holds for `FindItem` when an item is added. Use it at once and do not store it.
    return found == categories.end() ? nullptr : &*found;
}

CollectionItemProfile* CollectionRegistry::FindItem(const std::string& category, const std::string& itemId) const {
    CollectionCategoryProfile* profile = FindCategory(category);
    if (!profile) return nullptr;
    const auto found = std::ranges::find(profile->items, itemId, &CollectionItemProfile::id);
    return found == profile->items.end() ? nullptr : &*found;
}

void CollectionRegistry::CreateNewCategory(const std::string& category) {
    if (FindCategory(category)) return;
    _collectionProfile.AddCategory({category, {}});
    OnChanged();
}

void CollectionRegistry::IncrementItemFragmentCount(const std::string& category, const std::string& itemId,
                                                    int increment) {
    CollectionCategoryProfile* profile = FindCategory(category);
    // Fragments for an unknown category are dropped, so `CreateNewCategory` must come first.
    if (!profile) return;
    CollectionItemProfile* item = FindItem(category, itemId);
    if (!item) item = &profile->AddItemProfile(itemId);
    // Not capped at `_maxFragments`, as `GetRollCount` sums these counts. At the top of `int` the
    // count stays put rather than wrapping.
    item->fragmentCount = SaturatingAdd(item->fragmentCount, increment);
    OnChanged();
}

void CollectionRegistry::SetCollected(const std::string& category, const std::string& itemId, bool collected) {
    CollectionItemProfile* item = FindItem(category, itemId);
    // An item that has never had a fragment has no record, and so cannot be marked.
    if (!item) return;
    item->isCollected = collected;
    OnChanged();
}

int CollectionRegistry::GetItemFragmentCount(const std::string& category, const std::string& itemId) const {
    const CollectionItemProfile* item = FindItem(category, itemId);
    return item ? item->fragmentCount : 0;
}

bool CollectionRegistry::IsItemCollected(const std::string& category, const std::string& itemId) const {
    const CollectionItemProfile* item = FindItem(category, itemId);
    return item && item->isCollected;
}

int CollectionRegistry::GetRollCount(const std::string& category) const {
    // Rolls are not stored but summed from fragments: counts of 3 and 2 make 5 rolls, and an
    // increment above one counts as several.
    int rolls = 0;
    if (const CollectionCategoryProfile* profile = FindCategory(category))
        for (const CollectionItemProfile& item : profile->items) rolls = SaturatingAdd(rolls, item.fragmentCount);
    return rolls;
}

bool CollectionRegistry::CanCollectItemInCategory(const CollectionCategoryData& category) const {
    return std::ranges::any_of(category._itemDatas, [&](const CollectionItemData* data) {
        const CollectionItemProfile* item = FindItem(NameOf(category._categoryName), data->Id());
        // With 10 fragments needed, an uncollected item qualifies at 10 or more; at 9 it does not,
        // nor once it is collected.
        return item && item->fragmentCount >= data->_maxFragments && !item->isCollected;
    });
}

bool CollectionRegistry::CanCollectItemInCategory(const std::string& category) const {
    return std::ranges::any_of(_collectionDatabase._categoryDatas, [&](const CollectionCategoryData& data) {
        return NameOf(data._categoryName) == category && CanCollectItemInCategory(data);
    });
}

bool CollectionRegistry::CanCollectItem() const {
    return std::ranges::any_of(_collectionDatabase._categoryDatas,
                               [&](const CollectionCategoryData& data) { return CanCollectItemInCategory(data); });
}

void CollectionRegistry::ConsumeFreeReward() {
    const std::string now = TimeUtils::GetFormattedNow();
    int& count = _collectionProfile.FreeRewardCount();
    count = SaturatingAdd(count, 1);
    _collectionProfile.CooldownRewardTimestamp() = now;
    // The first roll after a reset starts the interval; later ones only renew the cooldown.
    if (count == 1) _collectionProfile.FreeRewardTimestamp() = now;
    OnChanged();
}

// True means that the player must wait for `remaining`, false that a free roll is open. Asking can
// change the record, since an interval that has run out is reset here.
bool CollectionRegistry::TryGetRewardCooldown(TimeSpan& remaining) {
    std::string& intervalStart = _collectionProfile.FreeRewardTimestamp();
    std::string& lastRoll = _collectionProfile.CooldownRewardTimestamp();
    int& count = _collectionProfile.FreeRewardCount();
    const TimeSpan interval = TimeSpan::FromHours(_collectionDatabase._freeRewardIntervalInHour);
    // After the clock was set back, a moment ahead counts as now; else the wait would grow by as much as it moved.
    bool restarted = false;
    for (std::string* moment : {&intervalStart, &lastRoll})
        if (TimeUtils::IsAhead(*moment)) *moment = TimeUtils::GetFormattedNow(), restarted = true;
    if (restarted) OnChanged();
    const TimeSpan elapsed = TimeUtils::GetElapsedTime(intervalStart);

    // An interval whose start cannot be read would never end.
    if (elapsed >= interval || (count != 0 && !TimeUtils::IsSet(intervalStart))) {
        count = 0;
        intervalStart.clear();
        // Cleared along with the count, so that a cooldown from the old interval does not hold
        // back the first roll of the new one.
        lastRoll.clear();
        OnChanged();
    }

    remaining = {};
    if (count >= _collectionDatabase._maxFreeRewardPerInterval) {
        // The limit is tested before the cooldown: 20 hours into an interval of 24, with every
        // free roll used, 4 hours remain however long ago the last roll was.
        remaining = interval - elapsed;
        return true;
    }
    const TimeSpan cooldown = TimeSpan::FromMinutes(_collectionDatabase._cooldownIntervalInMinutes);
    const TimeSpan rested = TimeUtils::GetElapsedTime(lastRoll);
    if (!TimeUtils::IsSet(lastRoll) || rested >= cooldown) return false;
    // With a cooldown of 30 minutes and the last roll 10 minutes ago, 20 minutes remain.
    remaining = cooldown - rested;
    return true;
}

} // namespace ZrkCollectionMeta
