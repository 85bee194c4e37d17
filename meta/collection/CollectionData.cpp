/*
 * Reads the collection's items and categories from JSON. A category names its items, and each name
 * loads its own asset, which in turn loads the building it grants; the pointers can be kept
 * because loaded items live until the run ends.
 */
#include "meta/collection/CollectionData.h"

#include "town/data/BuildingData.h"

namespace ZrkCollectionMeta {

namespace {
std::vector<const CollectionItemData*> ReadItems(const Json& json, std::string_view key) {
    std::vector<std::string> names;
    ReadKey(json, key, names);
    std::vector<const CollectionItemData*> items;
    // Order and repeats are kept: a name listed twice in the unlock order has two places in it.
    for (const std::string& name : names) items.push_back(&CollectionItemData::Load(name));
    return items;
}
} // namespace

const CollectionItemData& CollectionItemData::Load(std::string_view name) {
    return Asset<CollectionBuildingItemData>("collection/items/" + std::string(name));
}

// The cast needs `_content` to hold exactly a `const BuildingData*`, so `Read` must have run
// first; an empty one throws.
Sprite CollectionBuildingItemData::GetContentIcon() const { return std::any_cast<const BuildingData*>(_content)->icon; }

std::string CollectionBuildingItemData::GetContentName() const {
    return std::any_cast<const BuildingData*>(_content)->title;
}

void CollectionBuildingItemData::Read(const Json& json) {
    std::string building;
    ReadKey(json, "_content", building);
    _content = &BuildingData::Load(building);
    ReadKey(json, "_maxFragments", _maxFragments);
    // With 0, an item would count as complete without a fragment.
    if (_maxFragments < 1) throw JsonError("an item has at least one fragment").Under("_maxFragments");
}

void CollectionCategoryData::Read(const Json& json) {
    std::string icon;
    ReadKey(json, "_icon", icon);
    _icon = icon;
    ReadKey(json, "_categoryName", _categoryName);
    _itemDatas = ReadItems(json, "_itemDatas");
    _itemsUnlockOrder = ReadItems(json, "_itemsUnlockOrder");
}

} // namespace ZrkCollectionMeta
