/*
 * Mends a loaded player record, compares two copies of one, and wraps a record for use. The
 * wrapper holds one refill profile for each entry of the record's refill list, in the same order,
 * and adds to both lists together.
 */
#include "flow/player/PlayerProfile.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "services/settings/RemoteConfigLoader.h"

void PlayerSave_0_1::Mend(const JsonFaults& faults) {
    // No play makes either level smaller than its start, and the highest is never below the current one.
    const bool currentLost = faults.TookDefault("currentLevel") || currentLevel < 0;
    const bool highestLost = faults.TookDefault("highestLevelProgress") || highestLevelProgress < 1;
    if (currentLost && !highestLost) {
        Log::Warning("player_save takes its current level from its highest, {}", highestLevelProgress);
        currentLevel = highestLevelProgress;
    } else if (highestLost && !currentLost) {
        // The floor of 1 matters for a player still at the start: a current level of 7 gives 7,
        // but 0 gives 1.
        highestLevelProgress = std::max(currentLevel, 1);
        Log::Warning("player_save takes its highest level from its current one, {}", highestLevelProgress);
    } else if (currentLost) {
        currentLevel = 0, highestLevelProgress = 1;
        // The flag tells this record from a new player's, which has the same levels of 0 and 1.
        levelLost = true;
    }
    // Whatever they were, the refill would bring them back to the maximum.
    if (faults.TookDefault("lives")) lives = RemoteConfigLoader::LifeSystemSettings().maxLives;
}

PlayerProfile::PlayerProfile(std::shared_ptr<PlayerSave_0_1> record) : content(std::move(record)) {
    for (size_t i = 0; i < content->refillables.size(); ++i) _refillableProfiles.emplace_back(content->refillables, i);
}

int PlayerProfile::GetCurrency(std::string_view currencyId) const {
    return currencyId == LifeCurrencyId ? content->lives : 0;
}

void PlayerProfile::SetCurrency(std::string_view currencyId, int value) {
    if (currencyId == LifeCurrencyId) content->lives = value;
}

RefillableProfile& PlayerProfile::GetRefillable(const std::string& currencyId) {
    const auto found = std::ranges::find(_refillableProfiles, currencyId, &RefillableProfile::Id);
    return found != _refillableProfiles.end() ? *found : RegisterRefillable(currencyId);
}

RefillableProfile& PlayerProfile::RegisterRefillable(const std::string& currencyId) {
    // No search is made for an existing entry; GetRefillable does that before it comes here.
    content->refillables.push_back({.id = currencyId});
    // The entry just added is the last, hence the index. An index stays right when the vector
    // reallocates, and a deque that grows at its end leaves references to its elements valid, so
    // profiles handed out earlier can still be used.
    return _refillableProfiles.emplace_back(content->refillables, content->refillables.size() - 1);
}

bool PlayerSave_0_1::HoldsAllOf(const PlayerSave_0_1& other, int maxLives) const {
    // Adds up entries that share a name and counts a negative quantity as 0, so 3, -1 and 2 make
    // 5.
    const auto stock = [](const PlayerSave_0_1& record, const std::string& name) {
        int quantity = 0;
        for (const PowerUpSave_0_1& powerUp : record._powerUps)
            if (powerUp.name == name) quantity = SaturatingAdd(quantity, std::max(powerUp.quantity, 0));
        return quantity;
    };
    const auto contains = [](const std::vector<std::string>& these, const std::vector<std::string>& those) {
        return std::ranges::all_of(
            those, [&](const std::string& item) { return std::ranges::find(these, item) != these.end(); });
    };
    // With a maximum of 5, 7 lives count as 2 and 3 lives as 0. A copy with 1 life can therefore
    // replace one with 5, but not one with 7.
    const auto extraLives = [maxLives](const PlayerSave_0_1& record) { return std::max(record.lives - maxLives, 0); };
    // Every condition must hold, so two copies can each fail against the other: 100 coins and 1
    // crown against 50 coins and 2 crowns.
    return highestLevelProgress >= other.highestLevelProgress && currentLevel >= other.currentLevel &&
           coins >= other.coins && crowns >= other.crowns && extraLives(*this) >= extraLives(other) &&
           (ownStarterPack || !other.ownStarterPack) && contains(boughtProducts, other.boughtProducts) &&
           contains(ownedSkins, other.ownedSkins) &&
           std::ranges::all_of(other._powerUps, [&](const PowerUpSave_0_1& powerUp) {
               // A power-up with no entry here has a stock of 0, which is enough only if the other
               // copy has none left either.
               return stock(*this, powerUp.name) >= stock(other, powerUp.name);
           });
}
