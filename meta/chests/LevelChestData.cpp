/*
 * Reads the chest tables from JSON and answers lookups by level. Each reader turns names into
 * pointers to shared data, so a reward refers to its content and does not own it.
 */
#include "meta/chests/LevelChestData.h"

#include "economy/CurrencyData.h"
#include "meta/collection/CollectionData.h"

using ZrkCollectionMeta::CollectionItemData;

Sprite LevelChestRewardElement::Icon() const {
    if (const auto* currency = As<CurrencyData>()) return currency->Icon();
    if (const auto* item = As<CollectionItemData>()) return item->GetContentIcon();
    if (const auto* power = As<PowerUpData>()) return power->powerIcon;
    return {};
}

void LevelChestRewardElement::Read(const Json& json) {
    std::optional<CurrencyType> currency;
    std::string item, powerUp;
    ReadKey(json, "Amount", Amount);
    ReadKey(json, "currency", currency);
    ReadKey(json, "item", item);
    ReadKey(json, "powerUp", powerUp);

    // The first kind found wins: currency, then item, then power-up. An element that yields none
    // of them is refused.
    if (currency)
        Content = &CurrencyData::Of(*currency);
    else if (!item.empty())
        Content = &CollectionItemData::Load(item);
    else if (const PowerUpData* power = PowerUpData::Find(powerUp))
        Content = power;
    else
        throw JsonError("expected a currency, an item or a power-up");
}

LevelChestRewards LevelChestRewardProgression::GetRewards(int collectionRewardLevel) const {
    // A negative level turns into a huge index and so also gets the empty list.
    const auto index = size_t(collectionRewardLevel);
    return index < rewards.size() ? rewards[index].rewardElements : LevelChestRewards();
}

int LevelChestProgression::GetMaxProgress(int level) const {
    // `size() - 1` needs a list that is not empty, which `Read` enforces. With {3, 5, 8}, level 1
    // needs 5 and level 7 needs 8.
    return maxProgressList.at(std::min(size_t(level), maxProgressList.size() - 1));
}

void LevelChestProgression::Read(const Json& json) {
    ReadKey(json, "maxProgressList", maxProgressList);
    if (maxProgressList.empty()) throw JsonError("expected at least one number").Under("maxProgressList");
}

void CurrencyChestRewardData::Read(const Json& json) {
    CurrencyType type = CurrencyType::Coins;
    ReadKey(json, "currencyData", type);
    currencyData = &CurrencyData::Of(type);
    ReadKey(json, "currencyAmount", currencyAmount);
}
