// The player may move the device's clock either way, by a little or a lot. Moved on, what was due comes at once;
// moved back, no timer may wait longer than its own full interval.

#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "foundation/utilities/TimeUtils.h"
#include "tests/support/Playtest.h"

namespace {
/// The day number of the harness's first moment.
constexpr int Today = 1801;

/// Lives, the daily coins and the daily challenge have each just begun to wait.
void PlantFreshWaits(Playtest& game, int lastDayPlayed = Today) {
    const DateTime now = game.clock.now;
    const Json refillable =
        Json::NewObject({{"id", "life"}, {"lastRefillTimestamp", TimeUtils::GetFormattedTimestamp(now)}});
    const Json challenge = Json::NewObject(
        {{"lastDayPlayed", lastDayPlayed}, {"heartsLeft", 3}, {"completed", true}, {"rewards", "Coins 200"}});
    game.Lives("enabled", true).Player("lives", 2).Player("refillables", Json::NewArray({refillable}));
    game.Preference("DAILY_COINS_Owned", 1).Preference("DAILY_COINS_LastClaimed", std::to_string(now.ticks()));
    game.Remote("dailyChallenge", true).Player("coins", 0).Player("_dailyChallengeSave", challenge);
}

/// What the player finds: lives, whether the daily coins come, and whether the daily challenge can be played.
struct Found {
    int lives;
    bool coins, challenge;
    bool operator==(const Found&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Found& found) {
    return out << found.lives << " lives, coins " << found.coins << ", challenge " << found.challenge;
}

Found Look(Playtest& game) {
    const int lives = game.hub().Lives(), coins = game.hub().Coins();
    game.Press("_OnShopPressed");
    game.Press("_OnClaimFreeCoinsPressed");
    game.Press("_OnClose");
    const bool claimed = game.hub().Coins() > coins;
    game.Press("_OnDailyChallengeButtonpressed");
    game.Run(0.7s);
    return {lives, claimed, game.CanPress("_OnPlayButtonPressed")};
}
} // namespace

TEST(ClockJumps, DueThingsComeAtOnceAndNoTimerWaitsLongerThanItsInterval) {
    struct Case {
        const char* name;
        TimeSpan jump;
        Found atOnce;
    };
    const Case cases[] = {{"a day back", TimeSpan::FromDays(-1), {2, false, false}},
                          {"a year back", TimeSpan::FromDays(-365), {2, false, false}},
                          {"a day on", TimeSpan::FromDays(1), {5, true, true}},
                          {"a year on", TimeSpan::FromDays(365), {5, true, true}}};
    for (const auto& [name, jump, atOnce] : cases) {
        SCOPED_TRACE(name);
        Playtest game;
        PlantFreshWaits(game);
        game.StartAtMenu(16);

        // Moved while the game runs, and seen again at the next launch.
        game.clock.now = game.clock.now + jump;
        game.Run(2s);
        game.Boot();
        game.Run(2s);
        if (jump.ticks < 0) EXPECT_TRUE(game.Shows("2:59:5")) << "the next life counts from now";
        EXPECT_EQ(Look(game), atOnce);
        if (jump.ticks > 0) continue;

        // Set back, each waits its own interval from the moment the jump was seen, and no longer.
        game.clock.now = game.clock.now + TimeSpan::FromHours(3);
        game.Boot();
        EXPECT_EQ(game.hub().Lives(), 3);
        game.clock.now = game.clock.now + TimeSpan::FromHours(21) + TimeSpan::FromMinutes(1);
        game.Boot();
        EXPECT_EQ(Look(game), (Found{5, true, true}));
    }
}

TEST(ClockJumps, AChallengeSavedForADayFarAheadIsOfferedAgainTomorrow) {
    Playtest game;
    PlantFreshWaits(game, 2147483647);
    game.StartAtMenu(16);
    EXPECT_FALSE(Look(game).challenge) << "today's is done";

    game.clock.now = game.clock.now + TimeSpan::FromDays(1);
    game.Boot();
    EXPECT_TRUE(Look(game).challenge);
    EXPECT_EQ(game.ReadJson("player_save.json")["_dailyChallengeSave"]["lastDayPlayed"].AsInt(), Today + 1);
}
