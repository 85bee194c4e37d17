#include "meta/collection/CollectionProfile.h"

#include "engine/core/Log.h"
#include "meta/collection/CollectionData.h"

namespace ZrkCollectionMeta {

namespace {
bool Holds(const CollectionCategoryData& data, const std::string& id) {
    const auto named = [&](const CollectionItemData* item) { return item && item->Id() == id; };
    return std::ranges::any_of(data._itemDatas, named) || std::ranges::any_of(data._itemsUnlockOrder, named);
}
} // namespace

void CollectionSave_0_1::Mend(const JsonFaults&) {
    // Each category is saved once, under its own name, and no two hold the same items. A name that took its default
    // is empty.
    for (CollectionCategorySave_0_1& category : categories) {
        if (!category.name.empty()) continue;
        std::vector<std::string> left;
        for (const CollectionCategoryData& data : CollectionDatabase::Shipped()._categoryDatas) {
            const std::string name = NameOf(data._categoryName);
            if (std::ranges::count(categories, name, &CollectionCategorySave_0_1::name)) continue;
            if (std::ranges::all_of(category.items, [&](const CollectionItemSave_0_1& item) {
                    return item.id.empty() || Holds(data, item.id);
                }))
                left.push_back(name);
        }
        if (left.size() != 1) continue;
        category.name = left.front();
        Log::Warning("collection_save takes the name of a category from what it holds, {}", category.name);
    }
}

} // namespace ZrkCollectionMeta
