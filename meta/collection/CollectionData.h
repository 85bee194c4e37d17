#pragma once

#include <any>

#include "engine/Core.h"
#include "engine/ui/Sprite.h"

namespace ZrkCollectionMeta {

/// What feeds a category its fragments: rolls, or level chests. Saves hold the value's name.
enum class Category { Coin, Chest };

inline std::string NameOf(Category category) { return std::string(EnumName(category)); }

/// Something that is put together from fragments: `content/collection/items/NAME.json`.
class CollectionItemData {
public:
    virtual ~CollectionItemData() = default;

    std::string name;
    Sprite _lockedIcon = "icons/lock";
    /// Points to the asset that the item grants.
    std::any _content;
    int _maxFragments = 1;

    /// Lives until the run ends.
    static const CollectionItemData& Load(std::string_view name);

    const std::string& Id() const { return name; }
    virtual Sprite GetContentIcon() const { return {}; }
    /// A localisation id.
    virtual std::string GetContentName() const { return {}; }
};

/// An item whose content is a `const BuildingData*`.
class CollectionBuildingItemData : public CollectionItemData {
public:
    Sprite GetContentIcon() const override;
    std::string GetContentName() const override;
    void Read(const Json& json);
};

/// One tab of the collection.
struct CollectionCategoryData {
    Category _categoryName = Category::Coin;
    Sprite _icon;
    /// In display order.
    std::vector<const CollectionItemData*> _itemDatas;
    /// Who gets the fragment of each roll; it starts over at its end.
    std::vector<const CollectionItemData*> _itemsUnlockOrder;

    void Read(const Json& json);
};

/// The whole collection, and what its rolls cost: `content/collection/CollectionDatabase.json`.
struct CollectionDatabase {
    int _purchaseCost = 100;
    /// Each stands at the position of its `Category` value.
    std::vector<CollectionCategoryData> _categoryDatas;
    float _freeRewardIntervalInHour = 100;
    float _cooldownIntervalInMinutes = 100;
    int _maxFreeRewardPerInterval = 100;
    FIELDS(_purchaseCost, _categoryDatas, _freeRewardIntervalInHour, _cooldownIntervalInMinutes,
           _maxFreeRewardPerInterval)

    static CollectionDatabase& Shipped() { return Asset<CollectionDatabase>("collection/CollectionDatabase"); }
};

} // namespace ZrkCollectionMeta
