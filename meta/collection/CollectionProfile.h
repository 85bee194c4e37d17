#pragma once

#include <memory>

#include "services/persistence/Save.h"

namespace ZrkCollectionMeta {

/// An item that has received a fragment.
struct CollectionItemSave_0_1 {
    std::string id;
    /// Goes on rising after the item is complete.
    int fragmentCount = 0;
    bool isCollected = false;
    FIELDS(id, fragmentCount, isCollected)
};

/// A category, with its items in the order of their first fragments.
struct CollectionCategorySave_0_1 {
    std::string name;
    std::vector<CollectionItemSave_0_1> items;
    FIELDS(name, items)

    CollectionItemSave_0_1& AddItemProfile(std::string id) { return items.push_back({std::move(id)}), items.back(); }
};

/// The record "collection_save".
struct CollectionSave_0_1 : Save {
    std::vector<CollectionCategorySave_0_1> categories;
    /// The first free roll of the running interval.
    std::string freeRewardTimestamp;
    int freeRewardCount = 0;
    /// The last free roll.
    std::string cooldownTimestamp;
    FIELDS(categories, freeRewardTimestamp, freeRewardCount, cooldownTimestamp)

    /// A category's name that cannot be read is the one that its items and the other categories leave it.
    void Mend(const JsonFaults& faults);
};

// The profile of a category or an item is its record, so the profile's lists and the save's cannot drift apart.
using CollectionCategoryProfile = CollectionCategorySave_0_1;
using CollectionItemProfile = CollectionItemSave_0_1;

/// A handle to the player's collection. Changes go through the CollectionRegistry.
class CollectionProfile {
public:
    CollectionProfile() = default;
    explicit CollectionProfile(std::shared_ptr<CollectionSave_0_1> record) : content(std::move(record)) {}

    const std::shared_ptr<CollectionSave_0_1>& Content() const { return content; }
    std::vector<CollectionCategoryProfile>& CategoryProfiles() const { return content->categories; }
    std::string& FreeRewardTimestamp() const { return content->freeRewardTimestamp; }
    std::string& CooldownRewardTimestamp() const { return content->cooldownTimestamp; }
    int& FreeRewardCount() const { return content->freeRewardCount; }

    void AddCategory(CollectionCategoryProfile category) { content->categories.push_back(std::move(category)); }

private:
    std::shared_ptr<CollectionSave_0_1> content = std::make_shared<CollectionSave_0_1>();
};

} // namespace ZrkCollectionMeta
