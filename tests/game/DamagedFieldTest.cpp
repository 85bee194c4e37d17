// A value of a save that cannot be read takes its default, and that default must not cost the player more than the
// value held: where the rest of the record says what it must be, it comes from there. Each case is judged by what the
// next launches show.

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "meta/collection/CollectionRegistry.h"
#include "services/publisher/Pelloq.h"
#include "tests/meta/RewardsPlaytest.h"
#include "tests/services/SaveRig.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Playtest.h"
#include "tests/support/Shopper.h"
#include "tests/support/TownPlaytest.h"
#include "tests/world/Territory.h"

namespace {
/// A player's save, as a text, with every tutorial seen, so that nothing but the case stands between launch and menu.
std::string PlayerText(const std::string& fields) {
    // Starts at 1, so the enum's value 0 is left out of the list, and the separator is put before
    // each name but the first.
    std::string tutorials;
    for (int step = 1; step < int(TutorialStep::COUNT); ++step)
        tutorials += fmt::format("{}\"{}\"", step > 1 ? ", " : "", EnumName(TutorialStep(step)));
    // The fields go in as raw text, so that a case can hold what no JSON writer would produce.
    // They must be at least one member without the outer braces: an empty string would leave a
    // comma before the closing brace. Doubled braces are fmt's escape for a single one.
    return fmt::format(R"({{"onboardingEnded": true, "_tutorials": [{}], {}}})", tutorials, fields);
}

// Sets what the game is configured with and writes the save, but starts nothing: the caller boots.
// A test that needs the exact text later writes player_save.json again after this call.
void Plant(Playtest& game, const std::string& fields) {
    game.Remote("MetaMode", 2).Remote("disableFS", true).Lives("enabled", true);
    game.WriteFile("player_save.json", PlayerText(fields));
}
} // namespace

// Seven days are put between two launches, so that a count below the maximum has had time to
// refill. The refill must come even where the record of the last one is empty, is a number, or is
// not a list at all.
TEST(DamagedField, LivesBelowTheMaximumRefillWhateverTheSaveSays) {
    const char* cases[] = {
        R"("currentLevel": 8, "highestLevelProgress": 8, "lives": "2")",
        R"("currentLevel": 8, "highestLevelProgress": 8, "lives": null)",
        R"("currentLevel": 8, "highestLevelProgress": 8, "lives": 1e400)",
        R"("currentLevel": 8, "highestLevelProgress": 8, "lives": 0)",
        R"("currentLevel": 8, "highestLevelProgress": 8, "lives": 0,
            "refillables": [{"id": "life", "lastRefillTimestamp": ""}])",
        R"("currentLevel": 8, "highestLevelProgress": 8, "lives": 0,
            "refillables": [{"id": "life", "lastRefillTimestamp": 638000000000000000}])",
        R"("currentLevel": 8, "highestLevelProgress": 8, "lives": 0, "refillables": {"life": 1})",
    };
    for (const char* fields : cases) {
        SCOPED_TRACE(fields);
        Playtest game;
        Plant(game, fields);
        game.Boot();
        // The search tells the two groups of cases apart by the text itself. "lives": 0 is a sound
        // value and may still be 0 here; "2" as a text, null and 1e400 cannot be read as a count
        // and must already show 5.
        game.Run(1s);
        // Lives that cannot be read are full, rather than none for the hours of a refill.
        if (std::string_view(fields).find(R"("lives": 0)") == std::string_view::npos) EXPECT_EQ(game.hub().Lives(), 5);
        game.Quit();

        // The clock moves between Quit and Boot, so the time passes while the game is closed and
        // the refill has to be worked out from the save.
        game.clock.now = game.clock.now + TimeSpan::FromDays(7);
        game.Boot();
        game.Run(1s);
        EXPECT_EQ(game.hub().Lives(), 5);
        game.Press("_OnPlayButtonPressed");
        // The lives must be usable, not just shown: with none left, Play would not lead to the
        // match.
        EXPECT_TRUE(game.RunUntil([&] { return game.IsOpen("HudUi"); }, 2s)) << "Play opens the match";
        EXPECT_FALSE(game.IsOpen("LifeRefillController"));
    }
}

TEST(DamagedField, OneLevelIsTakenFromTheOther) {
    // The fields as they stand in the save, then the two levels expected from them. One readable
    // level of 12 gives 12 for both, while the sound pair 4 and 12 stays 4 and 12.
    struct Case {
        const char* fields;
        int current, highest;
    };
    // A value can be of the right type and still be no level: -1 is below the range, and
    // 3000000000 is above 2147483647, the largest 32-bit signed integer.
    const Case cases[] = {
        {R"("highestLevelProgress": 12, "coins": 50)", 12, 12},
        {R"("highestLevelProgress": 12, "currentLevel": "12")", 12, 12},
        {R"("highestLevelProgress": 12, "currentLevel": null)", 12, 12},
        {R"("highestLevelProgress": 12, "currentLevel": -1)", 12, 12},
        {R"("highestLevelProgress": 12, "currentLevel": 3000000000)", 12, 12},
        {R"("currentLevel": 12, "highestLevelProgress": [12])", 12, 12},
        {R"("currentLevel": 12)", 12, 12},
        // Both sound: a level set back by hand stays where it was put.
        {R"("currentLevel": 4, "highestLevelProgress": 12)", 4, 12},
    };
    for (const auto& [fields, current, highest] : cases) {
        SCOPED_TRACE(fields);
        Playtest game;
        Plant(game, std::string(fields) + R"(, "lives": 5)");
        // The first launch reads the damaged text, the second what the first left on disk. A
        // repair held in memory alone would pass the first and fail the second.
        for (int launch = 0; launch < 2; ++launch) {
            game.Boot();
            ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("MainMenuUi"); }, 5s))
                << "not the first lesson but the menu, in " << Scenes::ActiveName();
            EXPECT_EQ(game.hub().LevelProgress, current);
            EXPECT_EQ(game.hub().PlayerRegistry()->HighestLevelProgress(), highest);
            game.Quit();
            // Read as raw JSON after Quit, so the file itself must hold the level as a number,
            // whatever type it had before.
            EXPECT_EQ(game.ReadJson("player_save.json")["currentLevel"], Json(current));
        }
    }
}

TEST(DamagedField, ANumberTooLargeToHoldCostsOnlyItself) {
    // A 1 and 400 zeros, which is 1e400 written out in 401 digits. A double ends near 1.8e308, so
    // both spellings overflow it, and the minus sign tries the other end of the range.
    const std::string digits = "1" + std::string(400, '0');
    for (const std::string& coins : {std::string("1e400"), digits, "-" + digits}) {
        SCOPED_TRACE(coins.substr(0, 8));
        const std::string text =
            PlayerText(R"("currentLevel": 25, "highestLevelProgress": 25, "crowns": 4, "lives": 5, "coins": )" + coins);
        Playtest game;
        // Called for the settings; the save it writes is replaced by the next line, which keeps
        // the text at hand to be compared with the .damaged file.
        Plant(game, R"("lives": 5)");
        game.WriteFile("player_save.json", text);
        for (int launch = 0; launch < 2; ++launch) {
            game.Boot();
            // The fields before and after the number must survive: losing the whole record would
            // show here as a level other than 25.
            EXPECT_EQ(game.hub().LevelProgress, 25);
            EXPECT_EQ(game.hub().Crowns(), 4);
            EXPECT_EQ(game.hub().Coins(), 0);
            EXPECT_EQ(game.Logged("player_save.json is damaged at coins, which takes its default: the number is too "
                                  "large"),
                      1);
        }
        // After two launches the copy still equals the text as found, so the second launch has not
        // put the mended record over it.
        EXPECT_EQ(game.ReadFile("player_save.json.damaged"), text);
    }
}

// A stock server keeps such a number and gives it back as its 401 digits; a copy read from it costs only that field.
TEST(DamagedField, ANumberTooLargeToHoldFromTheServerCostsOnlyItself) {
    // An account for the known device is made first, because the save is stored under its user id
    // and the game later logs in with that device's state.
    TestServer server;
    const std::string user = server.AddAccount(KnownDevice);
    server.Store(
        user, "player_save",
        PlayerText(R"("currentLevel": 25, "highestLevelProgress": 25, "crowns": 4, "coins": 1e400, "x": 2.50)"));
    // Checks the premise before the game runs: the server gives back 1e400 as a 1 and 400 zeros.
    // The comma in the pattern makes sure that the number ends there.
    ASSERT_THAT(*server.Stored(user, "player_save"), testing::HasSubstr(R"("coins":1)" + std::string(400, '0') + ","));
    // The last zero of 2.50 is still there, so the server hands back the number's text, not a
    // value parsed and printed anew.
    ASSERT_THAT(*server.Stored(user, "player_save"), testing::HasSubstr(R"("x":2.50)"));
    Playtest game;
    Connect(game, server);
    game.Remote("MetaMode", 2).Remote("disableFS", true);
    // In real time, so that the server has the time it would have.
    game.Preference(NakamaServer::LOGIN_STATE_KEY, KnownLoginState()).Preference("GDPR", 1).Launch();
    // The instance is tested before its registry, as there is none until the game has got that
    // far. Nothing below may touch the hub before both exist.
    ASSERT_TRUE(
        game.RunPacedUntil([] { return GameManager::Instance() && GameManager::Instance()->PlayerRegistry(); }));
    EXPECT_EQ(game.hub().LevelProgress, 25);
    EXPECT_EQ(game.hub().Crowns(), 4);
    EXPECT_EQ(game.hub().Coins(), 0);
    EXPECT_EQ(
        game.Logged("The server's copy of player_save is damaged at coins, which takes its default: the number is "
                    "too large"),
        1);
}

// No file can be written at first, as on a full disk, so the damaged text cannot be kept beside the file. The mended
// record must not take the file's place until it is.
TEST(DamagedField, IsMendedOnDiskOnlyOnceTheTextAsFoundIsKept) {
    // The one damaged value is coins, a number written as a text. The level and the crowns are
    // sound and serve to show what survives.
    const std::string text =
        PlayerText(R"("currentLevel": 25, "highestLevelProgress": 25, "crowns": 4, "lives": 5, "coins": "4321")");
    Playtest game;
    Plant(game, R"("lives": 5)");
    game.WriteFile("player_save.json", text);
    game.Preference("GDPR", 1);
    // The file size limit holds for a whole process, so the launch under it runs in a child, and
    // the test's own process can still write.
    ChildProcess child([&] {
        // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error instead, as the game would meet it on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit goes to 0. The hard limit keeps its value, since an unprivileged
        // process that lowered it could not raise the soft one again further down.
        const rlimit none{0, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
        try {
            game.Launch();
            if (!game.RunUntil([] { return GameManager::Instance() && GameManager::Instance()->PlayerRegistry(); }))
                throw std::runtime_error("the game did not start in " + Scenes::ActiveName());
            // Takes the crowns from 4 to 5 while no file can grow, so there is a change to be
            // saved that must wait. The 5 read at the end shows that it was not lost.
            game.hub().ChangeCrownsBalance(1);
            game.Run(2s);
        } catch (...) {
            // The limit is lifted before the exception goes on, so that whatever reports the
            // failure can write again.
            setrlimit(RLIMIT_FSIZE, &limit);
            throw;
        }
        setrlimit(RLIMIT_FSIZE, &limit);
        // Files can be written from here on. The game gets three seconds to catch up before it
        // quits: first the text as found, then the mended record.
        game.Run(3s);
        game.Quit();
    });
    ASSERT_EQ(child.ExitCode(), 0) << child.Output();
    // Were the mended record written first, the text as found would be gone from the disk and this
    // copy could not match it.
    EXPECT_EQ(game.ReadFile("player_save.json.damaged"), text);

    // The first launch in this process: it can know the fifth crown only from the files that the
    // child left.
    game.Boot();
    EXPECT_EQ(game.hub().LevelProgress, 25);
    EXPECT_EQ(game.hub().Crowns(), 5);
}

// What was bought once and for all is kept in two files; either may be damaged without its being lost.
TEST(DamagedPreferences, KeepWhatWasBoughtAndNameWhatTheyLose) {
    // Makes both purchases in a real run and quits, so that the two files on disk are what the
    // game itself wrote.
    const auto buy = [](Playtest& game) {
        game.Remote("MetaMode", 2).Remote("disableFS", true).StartAtMenu(12);
        game.Press("_OnShopPressed");
        Shopper::Buy(game, "noads");
        Shopper::Buy(game, "dailycoins");
        game.Quit();
    };
    // How the text of preferences.json is changed, and the start of the log line expected for it.
    // A null logged stands for a file that is sound JSON but lacks the purchases, where there is
    // no damage to report.
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> damage;
        const char* logged;
    };
    const Case cases[] = {
        {"cut short", [](const std::string& text) { return text.substr(0, text.size() * 2 / 3); },
         "preferences.json is damaged, and"},
        {"premium as a text",
         [](const std::string& text) {
             // Both purchases become texts, so neither can be read from this file and both must
             // come from the player's save.
             Json json = Json::Parse(text);
             json.Set("Pelloq.Premium", "1");
             json.Set("DAILY_COINS_Owned", "1");
             return json.Dump(2);
         },
         "preferences.json is damaged at Pelloq.Premium, which takes its default"},
        {"gone", [](const std::string&) { return std::string(R"({"GDPR": 1})"); }, nullptr},
    };
    for (const auto& [name, damage, logged] : cases) {
        SCOPED_TRACE(name);
        Playtest game;
        buy(game);
        const std::string damaged = damage(*game.ReadFile("preferences.json"));
        // As it is: consent given, and whatever survived.
        game.WriteFile("preferences.json", damaged);
        game.Launch();
        game.Run(3s);
        // The consent may have been lost with the rest of the file, as where it is cut to two
        // thirds, so the question is answered if it comes up.
        if (game.CanPress("_OnAcceptClicked")) game.Press("_OnAcceptClicked");
        ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("MainMenuUi"); }, 10s));
        EXPECT_TRUE(Pelloq::IsPremium());
        // A copy is expected just where damage is reported.
        if (logged) {
            EXPECT_EQ(game.Logged(logged), 1);
            EXPECT_EQ(game.ReadFile("preferences.json.damaged"), damaged);
        }
        game.Press("_OnShopPressed");
        EXPECT_FALSE(game.CanPress("com.ferrowind.burgovia.noads")) << "not sold again";
        EXPECT_TRUE(game.CanPress("_OnClaimFreeCoinsPressed")) << "the subscription's coins";
    }

    // And the other way round: a player's save that lost the list leaves what the preferences hold.
    Playtest game;
    buy(game);
    Json save = game.ReadJson("player_save.json");
    // A text stands where the list of products was, so the list cannot be read, while the
    // preferences are untouched.
    save.Set("boughtProducts", "noads");
    game.WriteFile("player_save.json", save.Dump());
    game.Boot();
    EXPECT_TRUE(Pelloq::IsPremium());
    game.Quit();
    // The list is written back with both purchases, noads and dailycoins, not with the one that
    // the damaged text happened to name.
    EXPECT_EQ(game.ReadJson("player_save.json")["boughtProducts"].size(), 2u);
}

namespace {
/// The text with its one `from` put as `to`.
std::string Edited(std::string text, std::string_view from, std::string_view to) {
    // The second search starts one character further on, so overlapping repeats count too.
    // Throwing matters: an edit that found nothing would leave the save sound, and its case would
    // pass without testing anything.
    const size_t at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos)
        throw std::logic_error(fmt::format("not once in the text: {}", from));
    return text.replace(at, from.size(), to);
}

/// A town of level 3 whose radius has grown to 7: the gifts of its three levels stand in it, with a bakery two cells
/// wide and a cottage on the edge of the radius.
TownSave_0_1 GrownTown() {
    // The values back each other up, so any one can be lost: three gifts speak for level 3, and
    // the cottage at x 32 lies furthest out and speaks for the radius.
    TownSave_0_1 save;
    save.level = 3;
    save.radius = 7;
    save.placedBuildings = {{"Gift_Fountain_1", "", 20, 20, 2},
                            {"Gift_Statue_1", "", 20, 29, 1},
                            {"Gift_ClockTower_1", "", 29, 20, 1},
                            {"Bakery_1", "", 28, 28, 2},
                            {"Cottage_1", "", 32, 25, 1}};
    return save;
}
} // namespace

TEST(DamagedField, TheTownsBuildingsSayItsLevelTheirSizesAndItsRadius) {
    // A sound run comes first, and its layout is the measure for the damaged ones. The asserts
    // make sure that it is the planted town and not an empty one that everything is compared with.
    TownPlaytest sound;
    sound.PlantTown(GrownTown());
    sound.OpenTown();
    const auto layout = sound.Layout();
    ASSERT_EQ(layout.size(), 5u);
    ASSERT_EQ(layout.at("Cottage_1"), std::pair(32, 25));
    ASSERT_TRUE(sound.Shows("Village"));
    sound.Quit();

    const std::string text = ToJson(GrownTown()).Dump();
    // The bakery's cell is part of the pattern because "size":2 alone also stands at the fountain,
    // and Edited refuses a text found twice.
    const std::string bakery = R"("x":28,"z":28,"size":2)";
    // Several edits make one case, each applied to the result of the one before. The defaults are
    // the values of the sound town, so a case names a level only where it expects another.
    struct Case {
        std::vector<std::pair<std::string, std::string>> edits;
        int level = 3;
        const char* name = "Village";
    };
    const Case cases[] = {
        {{{R"("level":3,)", R"("level":"3",)"}}},
        {{{R"("level":3,)", R"("level":null,)"}}},
        {{{R"("level":3,)", ""}}},
        {{{R"("level":3,)", R"("level":-2,)"}}},
        {{{R"("radius":7,)", R"("radius":"7",)"}}},
        {{{R"("radius":7,)", ""}}},
        {{{bakery, R"("x":28,"z":28,"size":"2")"}}},
        {{{bakery, R"("x":28,"z":28,"size":null)"}}},
        {{{bakery, R"("x":28,"z":28)"}}},
        {{{bakery, R"("x":28,"z":28,"size":0)"}}},
        // Its place in the list is one more than in the text, where an item before it could not be read at all.
        {{{R"("placedBuildings":[)", R"("placedBuildings":[5,)"}, {bakery, R"("x":28,"z":28,"size":[2])"}}},
        {{{R"("level":3,)", R"("level":[3],)"}, {R"("radius":7,)", R"("radius":null,)"}, {bakery, R"("x":28,"z":28)"}}},
        // Sound, though smaller than the buildings say: a level set back by hand stays where it was put.
        {{{R"("level":3,)", R"("level":2,)"}}, 2, "Hamlet"},
    };
    for (const auto& [edits, level, name] : cases) {
        std::string damaged = text;
        for (const auto& [from, to] : edits) damaged = Edited(damaged, from, to);
        SCOPED_TRACE(damaged);
        TownPlaytest game;
        // Written as raw text, since a TownSave_0_1 could not hold a level that is a text or a
        // size that is missing.
        game.WriteFile("town_save.json", damaged);
        for (int launch = 0; launch < 2; ++launch) {
            game.OpenTown();
            EXPECT_EQ(game.Layout(), layout) << "every building on its own cell";
            EXPECT_EQ(game.profile().Level(), level);
            EXPECT_TRUE(game.Shows(name));
            EXPECT_EQ(game.profile().Radius(), 7);
            game.Quit();
        }
    }
}

TEST(DamagedField, AChestChainUnderWayKeepsItsFullGauge) {
    // What the save holds, the gauge that must be shown, and the chest that pressing the button
    // must offer. A null offered means that the button cannot be pressed. The gauge's length
    // follows from level: 3 at level 0, 4 at level 2, 5 at level 4.
    struct Case {
        const char* fields;
        const char* shown;
        const char* offered;
    };
    // A nextChest of 1 or 2 means that a chain has begun, so an unreadable progress is taken as
    // full: level 4 without it shows 5 / 5. The sound 2 is left at 2 / 4 although nextChest is 1.
    const Case cases[] = {
        {R"("currentProgress": "4", "level": 2, "nextChest": 1)", "4 / 4", "Rare chest"},
        {R"("currentProgress": null, "level": 2, "nextChest": 2)", "4 / 4", "Epic chest"},
        {R"("level": 4, "nextChest": 1)", "5 / 5", "Rare chest"},
        {R"("currentProgress": -3, "level": 0, "nextChest": 2)", "3 / 3", "Epic chest"},
        // With no chain under way nothing says how far the gauge had come.
        {R"("currentProgress": "2", "level": 2, "nextChest": 0)", "0 / 4", nullptr},
        {R"("currentProgress": 2, "level": 2, "nextChest": 1)", "2 / 4", nullptr},
    };
    for (const auto& [fields, shown, offered] : cases) {
        SCOPED_TRACE(fields);
        RewardsPlaytest game;
        game.WriteFile("levelchest_save.json",
                       fmt::format(R"({{"rewardlevel": 5, "collectionRewardLevel": 5, {}}})", fields));
        game.Open();
        for (int launch = 0; launch < 2; ++launch) {
            EXPECT_TRUE(game.Shows(shown));
            EXPECT_EQ(game.CanPress("chestButton"), offered != nullptr);
            // Asked again because a failed EXPECT does not stop the test, and pressing a button
            // that is not there would hide the real failure.
            if (offered && game.CanPress("chestButton")) {
                game.Press("chestButton");
                EXPECT_TRUE(game.RunUntil([&] { return game.Shows(offered); }, 2s)) << "the chain goes on";
            }
            // Restarting with the chest offered but the chain unfinished makes the second pass
            // prove that the chain can still be taken up.
            game.Restart();
        }
    }
}

TEST(DamagedField, ThePlanetsLevelAndItsTerritoryEachSayTheOther) {
    // One tile, and rings of 6, 12, 18 and 24 around it.
    struct Case {
        // Both texts may hold {list} or {item}, filled from the world that the case has just made,
        // as the ids are not known beforehand.
        const char* from;
        const char* to;
        int playerLevel;
        size_t tiles;
    };
    // At player level 3 the territory is 1 + 6 + 12 + 18 = 37 tiles. At level 4 the ring of 24
    // joins it, which makes 61, so those cases also show that a mended world still grows.
    const Case cases[] = {
        {R"("level":3,)", R"("level":"3",)", 3, 37},
        {R"("level":3,)", R"("level":null,)", 3, 37},
        {R"("level":3,)", "", 3, 37},
        {R"("level":3,)", R"("level":-1,)", 3, 37},
        {R"("level":3,)", R"("level":"3",)", 4, 61},
        {"{list}", "null", 3, 37},
        {"{list}", R"("36 tiles")", 4, 61},
        {",{item},", R"(,"{item}",)", 3, 37},
    };
    for (const auto& [from, to, playerLevel, tiles] : cases) {
        Playtest game;
        game.Remote("MetaMode", 1).StartAtMenu(3);
        game.Quit();
        const Json saved = game.ReadJson("world_save.json");
        // 6 + 12 + 18 = 36: the saved list leaves out the one tile in the middle, hence the tiles
        // - 1 further down.
        ASSERT_EQ(saved["playerTileIds"].size(), 36u);
        // The item is the fifth id of the list. Its pattern has a comma on both sides, so that it
        // cannot match a part of a longer number. fmt::runtime is needed because the format is not
        // known when compiling.
        const auto fill = [&](const char* text) {
            return fmt::format(fmt::runtime(text), fmt::arg("list", saved["playerTileIds"].Dump()),
                               fmt::arg("item", saved["playerTileIds"][4].Dump()));
        };
        const std::string damaged = Edited(*game.ReadFile("world_save.json"), fill(from), fill(to));
        SCOPED_TRACE(fmt::format("{} as {}, at level {}", fill(from).substr(0, 20), fill(to), playerLevel));
        game.WriteFile("world_save.json", damaged);
        // Set after the world was saved at level 3, so a case at level 4 starts with a player one
        // level ahead of the saved territory.
        game.Player("currentLevel", playerLevel);
        for (int launch = 0; launch < 2; ++launch) {
            game.Boot();
            game.Run(4s);
            EXPECT_EQ(Territory().size(), tiles);
            game.Quit();
            EXPECT_EQ(game.ReadJson("world_save.json")["level"], playerLevel);
            EXPECT_EQ(game.ReadJson("world_save.json")["playerTileIds"].size(), tiles - 1);
        }
    }
}

TEST(DamagedField, ACollectionCategoryIsNamedByWhatItHolds) {
    // IceCream tells the category that has lost its name, and TreeHouse the chest one. The
    // fragment counts differ, 3 and 2, so a mix-up of the two would show.
    const std::string coin = R"("items": [{"id": "IceCream", "fragmentCount": 3, "isCollected": false}])";
    const std::string chest = R"("items": [{"id": "TreeHouse", "fragmentCount": 2, "isCollected": false}])";
    // The name is lost as a number, a null, a missing member, an empty text, a list and a boolean,
    // on either side of the sound category, so its place in the list cannot be what names it.
    const std::string cases[] = {
        fmt::format(R"([{{"name": 7, {}}}, {{"name": "Chest", {}}}])", coin, chest),
        fmt::format(R"([{{"name": null, {}}}, {{"name": "Chest", {}}}])", coin, chest),
        fmt::format(R"([{{{}}}, {{"name": "Chest", {}}}])", coin, chest),
        fmt::format(R"([{{"name": "", {}}}, {{"name": "Chest", {}}}])", coin, chest),
        fmt::format(R"([{{"name": "Chest", {}}}, {{"name": ["Coin"], {}}}])", chest, coin),
        // Each holds what only one category holds.
        fmt::format(R"([{{"name": 1, {}}}, {{"name": 0, {}}}])", chest, coin),
        fmt::format(R"([5, {{"name": "Chest", {}}}, {{"name": false, {}}}])", chest, coin),
    };
    for (const std::string& categories : cases) {
        SCOPED_TRACE(categories);
        RewardsPlaytest game;
        game.WriteFile("collection_save.json", fmt::format(R"({{"categories": {}}})", categories));
        game.Open();
        for (int launch = 0; launch < 2; ++launch) {
            game.Press("_OnCollectionPressed");
            EXPECT_TRUE(game.CanPress("IceCream")) << "its fragments are all there, to be collected";
            // The chest category must keep its own count: giving its name to the wrong entry would
            // lose these 2 fragments.
            EXPECT_EQ(game.hub().CollectionRegistry->GetItemFragmentCount("Chest", "TreeHouse"), 2);
            game.Restart();
        }
        // Two categories are left in every case, also where a stray 5 stood before them: it is
        // dropped, and no category is added a second time beside the mended one.
        EXPECT_EQ(game.ReadJson("collection_save.json")["categories"].size(), 2u);
    }
}
