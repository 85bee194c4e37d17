// What a stored text holds beyond the game's knowledge, what no store takes, and what a failing disk cut short each
// cost only the values they touch. Each case is judged by what the next launches show on the menu.

#include <gmock/gmock.h>

#include "economy/CoinContainerUi.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/player/PlayerRegistry.h"
#include "tests/services/SaveRig.h"
#include "tests/support/Playtest.h"

namespace {
/// A player's save as the game writes it, with every tutorial seen and no lives to wait for.
std::string PlayerText(int level, int coins) {
    PlayerSave_0_1 save;
    save.currentLevel = save.highestLevelProgress = level;
    save.coins = coins;
    save.crowns = 3;
    save.lives = 5;
    save.onboardingEnded = true;
    for (int step = 1; step < int(TutorialStep::COUNT); ++step)
        save._tutorials.emplace_back(EnumName(TutorialStep(step)));
    std::string text;
    WriteJson(save, text);
    return text;
}

/// Launches and runs until the menu is up.
void BootToMenu(Playtest& game) {
    game.Remote("MetaMode", 2).Remote("disableFS", true);
    game.Boot();
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("MainMenuUi"); }, 5s))
        << "not the first lesson but the menu, in " << Scenes::ActiveName();
}

/// The same, as a device that the server knows, in real time so that the server can answer.
bool LaunchOnlineToMenu(Playtest& game) {
    game.Remote("MetaMode", 2).Remote("disableFS", true);
    game.Preference(NakamaServer::LOGIN_STATE_KEY, KnownLoginState()).Preference("GDPR", 1).Launch();
    return game.RunPacedUntil([&] { return game.IsOpen("MainMenuUi"); });
}

std::string ShownCoins(Playtest& game) { return game.ui().coinContainerUi()->coinText->text; }
} // namespace

// A disk that fails while it writes leaves a record cut short. What comes before the cut is kept, at this launch and
// the next, and the text as it was found is kept beside the mended file.
TEST(CutShortRecord, KeepsEveryValueBeforeTheCut) {
    const std::string sound = PlayerText(12, 590);
    const std::string cut = sound.substr(0, sound.find(R"("crowns")") + 4);
    ASSERT_THAT(cut, testing::EndsWith(R"("coins":590,"cro)"));
    Playtest game;
    game.WriteFile("player_save.json", cut);
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        ASSERT_NO_FATAL_FAILURE(BootToMenu(game));
        EXPECT_TRUE(game.Shows("Level 12"));
        EXPECT_EQ(ShownCoins(game), "590");
        EXPECT_EQ(game.hub().PlayerRegistry()->HighestLevelProgress(), 12);
        // Named once, at the launch that found it: the next finds the mended file.
        EXPECT_EQ(game.Logged("player_save.json is damaged: the text was cut short"), 1);
        game.Quit();
    }
    EXPECT_EQ(game.ReadFile("player_save.json.damaged"), cut);
    EXPECT_EQ(game.ReadJson("player_save.json")["coins"], Json(590));
}

// Where the cut took the player's level, what the other records show was reached is taken, rather than the first
// lesson.
TEST(CutShortRecord, TakesALostLevelFromWhatTheOtherRecordsShow) {
    struct Case {
        const char* name;
        std::string file, text;
        int level;
    };
    const Case cases[] = {
        {"the planet", "world_save.json", R"({"planetId": 0, "level": 12, "playerTileIds": [1, 2, 3]})", 12},
        {"the town", "town_save.json",
         R"({"level": 1, "placedBuildings": [{"achievementId": "RowHouses_1", "data": "RowHouses", "x": 4, "z": 4,
             "size": 2}]})",
         12},
        {"the piggy bank", "piggy_bank_save.json", R"({"level": 0, "currentCoinAmount": 120})", 11},
        {"a town that can be read only in part", "town_save.json",
         R"({"level": 1, "unlockedBuildings": [{"achievementId": "Blacksmith_1"}], "placedBuildings": [{"achievem)",
         13},
    };
    const std::string sound = PlayerText(30, 590);
    for (const auto& [name, file, text, level] : cases) {
        SCOPED_TRACE(name);
        Playtest game;
        game.WriteFile("player_save.json", sound.substr(0, sound.find(R"("currentLevel")") - 4));
        game.WriteFile(file, text);
        for (int launch = 0; launch < 2; ++launch) {
            ASSERT_NO_FATAL_FAILURE(BootToMenu(game));
            EXPECT_TRUE(game.Shows(fmt::format("Level {}", level)));
            game.Quit();
        }
        EXPECT_EQ(game.ReadJson("player_save.json")["currentLevel"], Json(level));
    }

    // With nothing to say otherwise, a player whose level is lost starts from the first lesson, as before.
    Playtest game;
    game.WriteFile("player_save.json", sound.substr(0, sound.find(R"("currentLevel")") - 4));
    game.Remote("MetaMode", 2).Boot();
    EXPECT_EQ(game.hub().LevelProgress, 0);
}

// A stock server keeps a value nested deeper than any record goes. A new device on that account reads the rest of the
// copy and goes on from there.
TEST(UnknownValue, NestedDeeplyCostsOnlyItselfInTheServersCopy) {
    std::string deep;
    for (int i = 0; i < 70; ++i) deep += R"({"a": )";
    deep += "1" + std::string(70, '}');
    TestServer server;
    const std::string user = server.AddAccount(KnownDevice);
    std::string copy = PlayerText(9, 250);
    copy.insert(1, R"("extra": )" + deep + ",");
    server.Store(user, "player_save", copy);

    Playtest game;
    Connect(game, server);
    ASSERT_TRUE(LaunchOnlineToMenu(game));
    EXPECT_TRUE(game.Shows("Level 9"));
    EXPECT_EQ(ShownCoins(game), "250");
    game.hub().ChangeCoinBalance(5);
    game.RunPacedUntil([&] { return server.Stored(user, "player_save")->find(R"("coins":255)") != std::string::npos; });
    game.Quit();
    EXPECT_EQ(Json::Parse(*server.Stored(user, "player_save"))["coins"], Json(255));
    EXPECT_EQ(Json::Parse(*server.Stored(user, "player_save"))["currentLevel"], Json(9));

    // And at the next launch.
    BootToMenu(game);
    EXPECT_TRUE(game.Shows("Level 9"));
    EXPECT_EQ(ShownCoins(game), "255");
}

// A text that a stock server refuses, in the server's reply or in a damaged file, is a damaged value: it takes its
// default, is named once, and the copy as found is kept. Writes then go through, rather than failing for ever.
TEST(UnstorableText, IsADamagedValueAndTheSyncGoesOn) {
    for (const char* text : {R"(\u0000)", R"(a\ud800)", R"(\udc00b)"}) {
        for (const bool fromServer : {true, false}) {
            // A server on a database keeps no half of a pair, and so cannot serve one.
            if (fromServer && std::string_view(text) != R"(\u0000)") continue;
            SCOPED_TRACE(std::string(text) + (fromServer ? " from the server" : " in the file"));
            // In the names of the tutorials seen, which the game writes back as it read them.
            std::string copy = PlayerText(9, 250);
            const std::string tutorials = R"("_tutorials":[)";
            copy.insert(copy.find(tutorials) + tutorials.size(), "\"" + std::string(text) + "\",");

            TestServer server;
            const std::string user = server.AddAccount(KnownDevice);
            Playtest game;
            Connect(game, server);
            if (fromServer)
                server.Store(user, "player_save", copy);
            else
                game.WriteFile("player_save.json", copy);
            ASSERT_TRUE(LaunchOnlineToMenu(game));
            EXPECT_TRUE(game.Shows("Level 9"));
            EXPECT_EQ(ShownCoins(game), "250");
            game.hub().ChangeCoinBalance(340);
            game.RunPacedUntil([&] {
                return server.Stored(user, "player_save").value_or("").find(R"("coins":590)") != std::string::npos;
            });
            game.Quit();

            const std::string source = fromServer ? "The server's copy of player_save" : "player_save.json";
            EXPECT_EQ(game.Logged(source + " is damaged at _tutorials[0], which takes its default: the text holds a "
                                           "character 0"),
                      1);
            // The server gives its copy back in a form of its own.
            EXPECT_THAT(game.ReadFile(fromServer ? "player_save.json.server.damaged" : "player_save.json.damaged"),
                        testing::Optional(testing::HasSubstr(
                            (fromServer ? R"("_tutorials": [")" : R"("_tutorials":[")") + std::string(text))));
            const std::string stored = server.Stored(user, "player_save").value_or("{}");
            EXPECT_EQ(Json::Parse(stored)["coins"], Json(590));
            EXPECT_THAT(stored, testing::Not(testing::HasSubstr(text)));
            EXPECT_EQ(game.ReadJson("player_save.json")["coins"], Json(590));
            EXPECT_EQ(game.ReadJson("player_save.json")["_tutorials"].size(), size_t(TutorialStep::COUNT) - 1);
        }
    }
}

// What the cut took may still be on the server: the rest does not take the server's whole copy's place before the
// server has been asked, even on a device that has been in step with it.
TEST(CutShortRecord, DoesNotReplaceAWholeCopyOnTheServer) {
    TestServer server;
    const std::string user = server.AddAccount(KnownDevice);
    Playtest game;
    Connect(game, server);
    game.WriteFile("player_save.json", PlayerText(12, 590));
    ASSERT_TRUE(LaunchOnlineToMenu(game));
    game.hub().ChangeCrownsBalance(1);
    ASSERT_TRUE(game.RunPacedUntil(
        [&] { return Json::Parse(server.Stored(user, "player_save").value_or("{}"))["crowns"] == Json(4); }));
    game.Quit();

    const std::string sound = *game.ReadFile("player_save.json");
    game.WriteFile("player_save.json", sound.substr(0, sound.find(R"("crowns")") + 4));
    game.Launch();
    ASSERT_TRUE(game.RunPacedUntil([&] { return game.IsOpen("MainMenuUi"); }));
    EXPECT_TRUE(game.Shows("Level 12"));
    game.hub().ChangeCoinBalance(5);
    game.RunPacedUntil([] { return false; }, 3s);
    game.Quit();
    EXPECT_EQ(Json::Parse(*server.Stored(user, "player_save"))["crowns"], Json(4));
}
