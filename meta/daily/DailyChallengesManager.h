#pragma once

#include "foundation/utilities/SceneSingleton.h"

class Customization;
class LevelJsonCategory;
class LevelFile;
class PlayerRegistry;

/// The challenge of the day: its level, boss and prize, and the player's hearts. Days follow the device's local clock.
class DailyChallengesManager : public SceneSingleton<DailyChallengesManager> {
public:
    /// A skin's type and id, or "Coins" and an amount.
    struct Prize {
        std::string type, value;
    };

    LevelJsonCategory* Levels = nullptr;

    // The working copy of the record in the player's save.
    bool Completed = false;
    int LastDayPlayed = 0, HeartsLeft = 0;
    Prize Reward;
    std::string BossHead, BossSword, BossShield;

    /// Once the player's save has loaded.
    void Init(PlayerRegistry& playerRegistry);

    static int GetTodaysNumber();
    static TimeSpan GetTimeLeftToTomorrow();
    static int GetMaxHearts();
    const LevelFile& GetTodaysLevel() const;
    /// Null when the prize is coins.
    Customization* RewardCategory() const;

    /// Starts a new challenge if a new day has begun, and says whether it did.
    bool AttemptRefreshState();
    void ForceReset();

    bool HasEnoughHeartsToPlay() const { return HeartsLeft > 0; }
    void UseHeart();
    void ReplenishHearts();
    /// Hands over the prize.
    void CompleteChallenge();
    /// Has the working copy saved, if it differs from the record.
    void SaveState();

private:
    void SetRandomReward();
    void SetRandomBoss();

    Ref<PlayerRegistry> _playerRegistry;
};
