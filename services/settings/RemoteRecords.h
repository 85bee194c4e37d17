#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

// The records that the publisher's remote settings deliver. `RecordName` is a record's key in a cohort file.

/// The game's feature switches, A/B variants and tuning values.
struct RemoteConfigSettings {
    static constexpr const char* RecordName = "RemoteConfigSettings";

    bool coinsOnLevels = false;
    bool crownCollection = false;
    bool mapProgression = false;
    bool OnboardingButtonPopup = false;
    bool OnboardingSmall = false;
    bool prolongedWin = false;
    bool newProgressionLevels = false;
    bool newProgressionLevels2 = false;
    bool newLevels100 = false;
    bool puShopFeedback = false;
    bool fakeMultiplayer = false;
    bool StoryMode = false;
    int MetaMode = 0; ///< 0 is the town, 1 the planet, anything else a plain menu.
    bool dailyChallenge = false;
    int dailyChallengeHearts = 3;
    bool dailyChallengeAllowFreezeRv = false;
    bool choiceForBuilding = false;
    std::string abTestVariantName;
    bool enableCollectionMeta = false;
    int collectionUnLockAtLevel = 0;
    bool disableFS = false; ///< No full-screen ads.
    float FSinterval = 120;
    bool enableCampaignLeaderboard = false;
    bool enableStandaloneLeaderboard = false;
    bool hardLevelBadge = true;
    int TownProgressionIndex = 0;
    bool timerEnabled = false;
    bool piggyBankEnabled = false;

    FIELDS(coinsOnLevels, crownCollection, mapProgression, OnboardingButtonPopup, OnboardingSmall, prolongedWin,
           newProgressionLevels, newProgressionLevels2, newLevels100, puShopFeedback, fakeMultiplayer, StoryMode,
           MetaMode, dailyChallenge, dailyChallengeHearts, dailyChallengeAllowFreezeRv, choiceForBuilding,
           abTestVariantName, enableCollectionMeta, collectionUnLockAtLevel, disableFS, FSinterval,
           enableCampaignLeaderboard, enableStandaloneLeaderboard, hardLevelBadge, TownProgressionIndex, timerEnabled,
           piggyBankEnabled)
};

/// Switches for matches with several opponents.
struct MultiplayerSettings {
    static constexpr const char* RecordName = "MultiplayerSettings";

    bool checkPing = false;
    bool enableMegaMultiplayer = false;

    FIELDS(checkPing, enableMegaMultiplayer)
};

/// Lives, the level timer and extra time.
struct LifeSystemSettings {
    static constexpr const char* RecordName = "LifeSystemSettings";

    bool enabled = false;
    int giveUpCost = 1;
    float timeGlobalMultiplier = 1;
    int groupIndex = 0;
    int extraTimeWithRv = 30;    ///< Seconds.
    int extraTimeWithCoins = 60; ///< Seconds.
    int extraTimeCoinCost = 500;
    int defaultLives = 5;
    int maxLives = 5;
    int livesWithRv = 1;
    int liveWithCoins = 3;
    int livesCoinCost = 500;
    float infiniteLivesTime = 3; ///< Hours.
    int freeLivesInterval = 180; ///< Minutes.
    int freeLivesCount = 1;
    int retryCoinCost = 0;
    int retryBoostWithRv = 0;
    int retryBoostWithCoin = 0;

    FIELDS(enabled, giveUpCost, timeGlobalMultiplier, groupIndex, extraTimeWithRv, extraTimeWithCoins,
           extraTimeCoinCost, defaultLives, maxLives, livesWithRv, liveWithCoins, livesCoinCost, infiniteLivesTime,
           freeLivesInterval, freeLivesCount, retryCoinCost, retryBoostWithRv, retryBoostWithCoin)
};

/// The bounds, both included, of the coins that a win pays.
struct WinRewardDatas {
    static constexpr const char* RecordName = "WinRewardDatas";

    int minimumCoinsEarned = 25;
    int maximumCoinsEarned = 75;
    int minimumBattleModeCoinsEarned = 75;
    int maximumBattleModeCoinsEarned = 150;

    FIELDS(minimumCoinsEarned, maximumCoinsEarned, minimumBattleModeCoinsEarned, maximumBattleModeCoinsEarned)
};

/// Skin prices by item index, in place of the shipped ones.
struct SkinPricesDatas {
    static constexpr const char* RecordName = "SkinPricesDatas";

    std::vector<int> pricesWeapons, pricesShields, pricesHeads;

    FIELDS(pricesWeapons, pricesShields, pricesHeads)
};

/// Power-up shop values in place of the shipped ones. Each entry reads `powerId=number`.
struct PowerUpShopDatas {
    static constexpr const char* RecordName = "PowerUpShopDatas";

    std::vector<std::string> cost, quantityPurchased, quantityAtStart, maximumQuantity, levelRequiredToUnlock,
        rvShopPuQuantity;

    FIELDS(cost, quantityPurchased, quantityAtStart, maximumQuantity, levelRequiredToUnlock, rvShopPuQuantity)
};

/// A remotely chosen order of levels.
struct LevelOrderRs {
    static constexpr const char* RecordName = "LevelOrderRs";

    std::vector<std::string> levelOrder;

    FIELDS(levelOrder)
};
