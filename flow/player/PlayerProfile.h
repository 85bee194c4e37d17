#pragma once

#include <deque>

#include "economy/lives/RefillableProfile.h"
#include "services/persistence/Save.h"

/// The stock of one power-up.
struct PowerUpSave_0_1 {
    std::string name;
    int quantity = 0;

    FIELDS(name, quantity)
};

/// The state of the current daily challenge.
struct DailyChallengeSave_0_1 {
    int lastDayPlayed = 0;
    /// Below 0 stands for all of them.
    int heartsLeft = -1;
    bool completed = false;
    /// A kind and a value with a space between them: "Coins 200".
    std::string rewards;
    std::string bossHead, bossSword, bossShield;

    FIELDS(lastDayPlayed, heartsLeft, completed, rewards, bossHead, bossSword, bossShield)
};

/// The record saved as "player_save": progress, wallet and stock.
struct PlayerSave_0_1 : Save {
    int highestLevelProgress = 1;
    int currentLevel = 0;
    int lastLevelSucceeded = 0;
    int coins = 0;
    int crowns = 0;
    int lives = 0;
    int currentRegion = 0;
    bool onboardingEnded = false;
    bool ownStarterPack = false;
    DailyChallengeSave_0_1 _dailyChallengeSave;
    std::vector<PowerUpSave_0_1> _powerUps;
    std::vector<RefillableSave_0_1> refillables;
    /// The names of the tutorial steps that were seen.
    std::vector<std::string> _tutorials;
    /// Until when bought lives are unlimited, as a saved moment; empty when they never were.
    std::string unlimitedLivesEnd;
    /// The last match was won, and the town has not yet taken what the win gives it: its building and its chest
    /// point. It outlives a game closed on the result screen.
    bool levelSucceeded = false;
    /// The store's products that are bought once and for all, such as no ads, which the preferences also hold: one
    /// damaged file cannot take them away.
    std::vector<std::string> boughtProducts;
    /// The skins owned, of every kind, and the one worn of each kind, which the preferences also hold.
    std::vector<std::string> ownedSkins, equippedSkins;

    FIELDS(highestLevelProgress, currentLevel, lastLevelSucceeded, coins, crowns, lives, currentRegion, onboardingEnded,
           ownStarterPack, _dailyChallengeSave, _powerUps, refillables, _tutorials, unlimitedLivesEnd, levelSucceeded,
           boughtProducts, ownedSkins, equippedSkins)

    /// Not saved: neither level could be read, so what the other records show is to be taken.
    bool levelLost = false;

    /// Of the two levels, one that cannot be read is taken from the other; lives that cannot be read are full.
    void Mend(const JsonFaults& faults);
    /// Whether this copy holds all that the other does, so that it may replace it unasked: no level, coin, crown,
    /// power-up, purchase or skin of the other's is missing here, nor lives that the other has beyond the most that
    /// refill. Lives up to that come back by themselves, and the rest is kept in the preferences too.
    bool HoldsAllOf(const PlayerSave_0_1& other, int maxLives) const;
};

/// Wraps the player's record, and keeps a refill state for each currency that refills. It announces nothing.
class PlayerProfile {
public:
    static constexpr const char* LifeCurrencyId = "life";

    explicit PlayerProfile(std::shared_ptr<PlayerSave_0_1> record = std::make_shared<PlayerSave_0_1>());
    PlayerProfile(const PlayerProfile&) = delete;

    const std::shared_ptr<PlayerSave_0_1>& Content() const { return content; }
    std::vector<PowerUpSave_0_1>& PowerUps() const { return content->_powerUps; }
    const std::deque<RefillableProfile>& Refillables() const { return _refillableProfiles; }

    /// Lives are the only currency with an id; any other reads as 0 and cannot be set.
    int GetCurrency(std::string_view currencyId) const;
    void SetCurrency(std::string_view currencyId, int value);

    /// Registers the currency if it has no refill state yet. The wrapper lasts as long as the profile.
    RefillableProfile& GetRefillable(const std::string& currencyId);
    RefillableProfile& RegisterRefillable(const std::string& currencyId);

private:
    std::shared_ptr<PlayerSave_0_1> content;
    std::deque<RefillableProfile> _refillableProfiles;
};
