// Whichever copy of the progress a device ends up with, the cloud's or its own, it has it whole: all six records, on
// the device and on the server, before play goes on.

#include <gmock/gmock.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "economy/piggybank/PiggyBankRegistry.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/localisation/LocManager.h"
#include "modes/settings/UIAccountMergeView.h"
#include "services/persistence/RebootManager.h"
#include "tests/services/CloudCopies.h"
#include "tests/support/Playtest.h"
#include "tests/support/Shopper.h"
#include "tests/support/SteadyPlayer.h"

using namespace CloudCopies;

TEST(CloudCopy, ANewDeviceKeepsTheWholeCopyThatItFindsInTheCloud) {
    TestServer server;
    const std::string user = StoreCloudsCopy(server);
    Playtest game;
    GoOnline(game, server);
    BootPaced(game);
    EXPECT_EQ(game.hub().LevelProgress, 12);
    game.Run(1s);
    game.Quit();

    // Opened again without a server, it has all of it.
    std::filesystem::remove(game.setup.dataFolder + "/deployment.json");
    game.Boot();
    ExpectCopy(game, Cloud);
    EXPECT_FALSE(game.RunUntil([&] { return game.IsOpen("UIAccountMergeView"); }, 2s));

    // And back online, it goes on from there without asking.
    GoOnline(game, server);
    game.Boot();
    game.hub().ChangeCoinBalance(1);
    EXPECT_TRUE(game.RunPacedUntil([&] { return CoinsIn(server.Stored(user, "player_save")) == 501; }));
    EXPECT_FALSE(game.IsOpen("UIAccountMergeView"));
}

// At a first start the server answered too late, so the game began afresh in the first lesson; the whole copy came
// while the player played, and takes the place of all of what the device began at the next launch.
TEST(CloudCopy, ACopyThatCameLateIsTakenWhole) {
    TestServer server;
    const std::string user = StoreCloudsCopy(server);
    Playtest game;
    StartWhileTheServerIsSlow(server, game);
    EXPECT_EQ(game.hub().LevelProgress, 0);
    ASSERT_TRUE(game.RunPacedUntil([&] { return game.ReadFile("save_copy.json").has_value(); }, 15s));
    game.Quit();
    server.Recover();

    game.Boot();
    ExpectCopy(game, Cloud);
    EXPECT_FALSE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }, 2s));
    // And the server holds what the device does.
    for (const char* key : {"player_save", "piggy_bank_save", "town_save", "levelchest_save"})
        EXPECT_TRUE(game.RunPacedUntil([&] { return Holds(server, user, key, game); })) << key;
}

TEST(CloudCopy, ALateCopyReplacesTheDevicesUnaskedOnlyWhereTheDeviceHoldsNothingThatItLacks) {
    const Json cloud = Json::Parse(
        R"({"currentLevel": 12, "highestLevelProgress": 12, "coins": 500, "crowns": 3, "lives": 5,
            "_powerUps": [{"name": "Freeze", "quantity": 2}], "boughtProducts": ["noads"], "ownedSkins": ["head_cat"]})");
    struct Case {
        const char* what;
        const char* field;
        Json value;
        bool taken;
    };
    const Case cases[] = {
        {"the same", "coins", 500, true},
        {"less of everything", "coins", 20, true},
        {"a higher level", "currentLevel", 13, false},
        {"a higher best level", "highestLevelProgress", 13, false},
        {"more coins", "coins", 539, false},
        {"more crowns", "crowns", 4, false},
        {"more of a power-up", "_powerUps", Json::Parse(R"([{"name": "Freeze", "quantity": 3}])"), false},
        {"a power-up the copy has none of", "_powerUps", Json::Parse(R"([{"name": "Shield", "quantity": 1}])"), false},
        {"more lives, up to the most that refill", "lives", 5, true},
        {"lives beyond the most that refill", "lives", 7, false},
        {"another purchase", "boughtProducts", Json::Parse(R"(["starterpack"])"), false},
        {"the starter pack", "ownStarterPack", true, false},
        {"another skin", "ownedSkins", Json::Parse(R"(["head_cat", "head_dog"])"), false},
    };
    for (const auto& [what, field, value, taken] : cases) {
        SCOPED_TRACE(what);
        Json device = Json::Parse(R"({"currentLevel": 2, "highestLevelProgress": 2, "coins": 20, "lives": 5})");
        device.Set(field, value);
        PlayerSave_0_1 here, there;
        ReadRecord(device, here);
        ReadRecord(cloud, there);
        EXPECT_EQ(there.HoldsAllOf(here, 5), taken);
    }
}

TEST(CloudCopy, ThisDevicesProgressReplacesAllOfTheCloudsEvenWhereItNeverChanged) {
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "a healthy server" : "chosen while the server refused everything, then killed");
        TestServer server;
        const std::string user = StoreCloudsCopy(server);
        Playtest game;
        if (reachable) {
            MeetTheCloudsCopy(server, game);
            game.Press("localButton");
            game.Press("confirmWarningButton");
            game.ClearLog();
        } else {
            for (const char* route : {DeviceLoginRoute, ReadRoute, WriteRoute}) server.Fail(route, 503, 14);
            ChildProcess child([&] {
                MeetTheCloudsCopy(server, game, true);
                game.Press("localButton");
                game.Press("confirmWarningButton");
                game.Run(2s);
                kill(getpid(), SIGKILL);
            });
            ASSERT_EQ(child.ExitCode(), 128 + SIGKILL) << child.Output();
            EXPECT_TRUE(IsCopy(server, user, Cloud));
            server.Recover();
            game.Boot();
            game.ClearLog();
        }
        // The piggy bank never changed on this device, and there is no level chest on it: both replace the cloud's.
        EXPECT_TRUE(game.RunPacedUntil([&] { return IsCopy(server, user, ThisDevice); }));
        EXPECT_EQ(server.Stored(user, "levelchest_save"), "{}");
        game.hub().ChangeCoinBalance(1);
        EXPECT_TRUE(game.RunPacedUntil([&] { return CoinsIn(server.Stored(user, "player_save")) == 9; }));

        game.Boot();
        ExpectCopy(game, ThisDevice, 9);
        EXPECT_FALSE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }, 2s));
        EXPECT_EQ(game.Logged("version check failed"), 0);
    }
}

// A copy that can't be read is never taken: the player is told, as when the server can't be reached, and may choose
// again later.
TEST(CloudCopy, TheCloudChoiceNeverTakesACopyThatCannotBeRead) {
    for (const char* key : {"player_save", "town_save"}) {
        SCOPED_TRACE(key);
        TestServer server;
        Playtest game;
        const std::string user = AskAboutTheCloudsCopy(server, game, key);
        const std::string version = server.VersionOf(user, key);
        const UIAccountMergeView& prompt = *game.ui().AccountMergeView();
        ASSERT_TRUE(game.RunPacedUntil([&] { return prompt.onlineSummaryText->text != "…"; }));
        EXPECT_EQ(prompt.onlineSummaryText->text, LocManager::Get("AccountMerge.CloudCopyUnreadable"));
        game.Press("onlineButton");
        game.Press("confirmWarningButton");
        ASSERT_TRUE(game.RunPacedUntil([&] { return game.Shows(LocManager::Get("AccountMerge.CloudUnreadable")); }));
        ExpectCopy(game, ThisDevice, 8);
        game.Press("OnOkButtonClicked");

        game.Boot();
        ExpectCopy(game, ThisDevice, 8);
        EXPECT_TRUE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); })) << "asked again";
        EXPECT_EQ(server.VersionOf(user, key), version);
    }
}

// A new phone on the account starts afresh while the server is slow; its player wins the first lesson and buys a coin
// pack. The late copy has come further, but lacks what was bought: the player is asked, both copies shown.
TEST(CloudCopy, ACoinPackBoughtOnANewPhoneIsNeverTakenAwayUnasked) {
    TestServer server;
    const std::string user = StoreCloudsCopy(server);
    Playtest game;
    StartWhileTheServerIsSlow(server, game);
    SteadyPlayer(game).ReachTheMenu();
    ASSERT_EQ(game.hub().LevelProgress, 1);
    const int coins = game.hub().Coins() + 500;
    game.Press("_OnShopPressed");
    game.Run(0.5s);
    Shopper::Buy(game, "coinpack1");
    game.Run(1s);
    ASSERT_EQ(game.hub().Coins(), coins);
    ASSERT_TRUE(game.RunPacedUntil([&] { return game.ReadFile("save_copy.json").has_value(); }, 15s));
    game.Quit();
    server.Recover();

    game.Boot();
    EXPECT_EQ(game.hub().Coins(), coins);
    ASSERT_TRUE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }));
    const UIAccountMergeView& prompt = *game.ui().AccountMergeView();
    ASSERT_TRUE(game.RunPacedUntil([&] { return prompt.onlineSummaryText->text != "…"; }));
    EXPECT_EQ(prompt.onlineSummaryText->text, LocManager::LevelName(12) + "\n<sprite=0> 500");
    EXPECT_EQ(prompt.localSummaryText->text, LocManager::LevelName(1) + "\n<sprite=0> " + LocManager::Count(coins));
    game.Press("localButton");
    game.Press("confirmWarningButton");
    EXPECT_TRUE(game.RunPacedUntil([&] { return CoinsIn(server.Stored(user, "player_save")) == coins; }));

    game.Boot();
    EXPECT_EQ(game.hub().Coins(), coins);
    EXPECT_FALSE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }, 2s));
}
