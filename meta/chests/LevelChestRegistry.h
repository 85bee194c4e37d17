#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "services/persistence/Save.h"

/// The record "levelchest_save".
struct LevelChestSave_0_1 : Save {
    /// Wins toward the present chain.
    int currentProgress = 0;
    /// Chains finished.
    int level = 0;
    /// Chests claimed.
    int rewardlevel = 0;
    /// Chests claimed while the collection was unlocked.
    int collectionRewardLevel = 0;
    /// The chest that the chain under way offers next, as a `ChestType`; 0, the free one, while none is under way.
    int nextChest = 0;
    FIELDS(currentProgress, level, rewardlevel, collectionRewardLevel, nextChest)

    /// Progress that cannot be read is the full gauge while a chain is under way.
    void Mend(const JsonFaults& faults);
};

/// A handle to the player's level chest.
struct LevelChestProfile {
    std::shared_ptr<LevelChestSave_0_1> content = std::make_shared<LevelChestSave_0_1>();
};

/// Makes every change to the level chest.
class LevelChestRegistry : public IRegistry {
public:
    explicit LevelChestRegistry(LevelChestProfile profile) : _levelChestProfile(std::move(profile)) {}

    int Level() const { return record().level; }
    int CurrentProgress() const { return record().currentProgress; }
    int RewardLevel() const { return record().rewardlevel; }
    int CollectionRewardLevel() const { return record().collectionRewardLevel; }

    void IncrementProgress() { Increment(record().currentProgress); }
    /// Also empties the gauge.
    void IncrementLevel() {
        record().currentProgress = 0;
        Increment(record().level);
    }
    /// The free chest for a number that is no chest.
    int NextChest() const { return record().nextChest >= 0 && record().nextChest <= 2 ? record().nextChest : 0; }
    void SetNextChest(int chest) {
        record().nextChest = chest;
        OnChanged();
    }
    void IncrementRewardLevel() { Increment(record().rewardlevel); }
    void IncrementCollectionRewardLevel() { Increment(record().collectionRewardLevel); }

private:
    LevelChestSave_0_1& record() const { return *_levelChestProfile.content; }
    void Increment(int& field) {
        field = SaturatingAdd(field, 1);
        OnChanged();
    }

    LevelChestProfile _levelChestProfile;
};
