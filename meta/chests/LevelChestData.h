#pragma once

#include <variant>

#include "match/powerups/PowerUpData.h"

class CurrencyData;
class Sprite;
namespace ZrkCollectionMeta {
class CollectionItemData;
}

/// The chests of a chain, in the order they are offered.
enum class ChestType { Common, Rare, Epic };

/// One reward of a chest. A file names its content by kind: `{"item": "Pagoda"}`, `{"currency": "Coins", "Amount": 50}`
/// or `{"powerUp": "Freeze"}`.
struct LevelChestRewardElement {
    int Amount = 1;
    std::variant<std::monostate, const CurrencyData*, const ZrkCollectionMeta::CollectionItemData*, const PowerUpData*>
        Content;

    /// Null when the content is of another kind.
    template <class T>
    const T* As() const {
        const auto content = std::get_if<const T*>(&Content);
        return content ? *content : nullptr;
    }
    /// Empty without content.
    Sprite Icon() const;
    void Read(const Json& json);
};

using LevelChestRewards = std::vector<LevelChestRewardElement>;

/// The collection rewards of one chest.
struct LevelChestRewardList {
    LevelChestRewards rewardElements;
    FIELDS(rewardElements)
};

/// The collection rewards of chest after chest.
struct LevelChestRewardProgression {
    std::vector<LevelChestRewardList> rewards;
    FIELDS(rewards)

    /// None past the end.
    LevelChestRewards GetRewards(int collectionRewardLevel) const;
};

/// The wins that fill the gauge, by chest level.
struct LevelChestProgression {
    std::vector<int> maxProgressList;

    /// Levels past the end need as many as the last.
    int GetMaxProgress(int level) const;
    void Read(const Json& json);
};

/// A currency that every chest holds.
struct CurrencyChestRewardData {
    const CurrencyData* currencyData = nullptr;
    std::array<int, 3> currencyAmount{};

    int GetCurrencyAmount(ChestType type) const { return currencyAmount[size_t(type)]; }
    void Read(const Json& json);
};

/// What the level chests ask and give: `content/tables/LevelChestDatabase.json`. Arrays are indexed by `ChestType`.
struct LevelChestDatabase {
    LevelChestProgression progression;
    LevelChestRewardProgression rewardProgression;
    std::vector<CurrencyChestRewardData> currencyRewards;
    std::array<PowerUpTableData, 3> powerUpTables;
    std::array<int, 3> powerUpDropCount{};
    FIELDS(progression, rewardProgression, currencyRewards, powerUpTables, powerUpDropCount)

    static LevelChestDatabase& Shipped() { return Asset<LevelChestDatabase>("tables/LevelChestDatabase"); }

    int GetPowerUpDropCount(ChestType type) const { return powerUpDropCount[size_t(type)]; }
    const PowerUpTableData& GetPowerUpTable(ChestType type) const { return powerUpTables[size_t(type)]; }
};
