/*
 * Checks the player's saved data at two levels: PlayerProfile, which wraps the save record, and
 * PlayerRegistry, which changes it and announces the changes. ProfileOf builds a profile from a
 * piece of JSON, so a test names just the fields it cares about and the others take their
 * defaults. Results are read through the registry or straight from the record behind Content().
 */
#include "flow/player/PlayerRegistry.h"

#include "tests/support/Harness.h"

namespace {
std::shared_ptr<PlayerProfile> ProfileOf(const char* json) {
    return std::make_shared<PlayerProfile>(
        std::make_shared<PlayerSave_0_1>(FromJson<PlayerSave_0_1>(Json::Parse(json))));
}
} // namespace

TEST(PlayerRegistry, TheSaveKeepsItsFormat) {
    // The expected text is parsed and dumped as well, so its spacing does not matter. The unknown
    // key is dropped, and missing fields are written with their defaults, some of which are not
    // zero: highestLevelProgress is 1 and heartsLeft is -1.
    EXPECT_EQ(ToJson(*ProfileOf(R"({"coins": 3, "unknown": 1})")->Content()).Dump(),
              Json::Parse(R"({"highestLevelProgress": 1, "currentLevel": 0, "lastLevelSucceeded": 0, "coins": 3,
        "crowns": 0, "lives": 0, "currentRegion": 0, "onboardingEnded": false, "ownStarterPack": false,
        "_dailyChallengeSave": {"lastDayPlayed": 0, "heartsLeft": -1, "completed": false, "rewards": "",
                                "bossHead": "", "bossSword": "", "bossShield": ""},
        "_powerUps": [], "refillables": [], "_tutorials": [], "unlimitedLivesEnd": "", "levelSucceeded": false,
        "boughtProducts": [], "ownedSkins": [], "equippedSkins": []})")
                  .Dump());
}

TEST(PlayerRegistry, AnnouncesChangesButNotRepeats) {
    Sandbox game;
    PlayerRegistry player(ProfileOf("{}"));
    std::string heard;
    player.OnChanged.Add(&game, [&] { heard += "changed "; });
    player.OnCurrencyChanged.Add(&game, [&](const std::string& id) { heard += id + " "; });

    player.AddLives(-1);
    // Lives are not held at zero; they may go below it.
    EXPECT_EQ(player.Lives(), -1);
    player.SetCurrency("life", 4);
    // There is no such currency, so nothing is announced for it.
    player.SetCurrency("gems", 9);
    EXPECT_EQ(player.Lives(), 4);
    player.SetTutorialAsSeen(TutorialStep::CUT);
    player.SetTutorialAsSeen(TutorialStep::CUT);
    // Five calls, three announcements: the tutorial step seen a second time adds neither an
    // announcement nor an entry.
    EXPECT_EQ(heard, "changed life changed ");
    EXPECT_THAT(player.PlayerProfile().Content()->_tutorials, testing::ElementsAre("CUT"));
}

TEST(PlayerRegistry, SumsStopAtTheirLimits) {
    Sandbox game;
    PlayerRegistry player(ProfileOf(R"({"coins": 2147483640, "crowns": -2147483640, "lives": 2147483647})"));
    // 2147483640 + 100 would pass the largest int by 93, and signed overflow is undefined in C++,
    // so the sum has to stop at the limit. The crowns do the same at the lower end.
    player.AddCoins(100);
    player.AddCrowns(-100);
    player.AddLives(1);
    EXPECT_EQ(player.Coins(), std::numeric_limits<int>::max());
    EXPECT_EQ(player.Crowns(), std::numeric_limits<int>::min());
    EXPECT_EQ(player.Lives(), std::numeric_limits<int>::max());
}

TEST(PlayerRegistry, ARefillStateWritesThroughToTheRecordAlsoAfterOthersAreAdded) {
    const auto profile = ProfileOf(R"({"refillables": [{"id": "life"}]})");
    RefillableProfile& life = profile->GetRefillable("life");
    // Adding records can make the vector move its elements. The reference taken before must still
    // reach the record inside the save, and asking for "a" twice must not add it twice.
    for (const char* id : {"a", "b", "c", "a"}) profile->GetRefillable(id);
    life.SetLastRefillTimestamp("then");
    ASSERT_EQ(profile->Content()->refillables.size(), 4u);
    EXPECT_EQ(profile->Content()->refillables[0].lastRefillTimestamp, "then");
}
