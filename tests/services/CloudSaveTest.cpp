// Cloud saves against a server that answers as a stock one does, with clocks that disagree, calls that fail and more
// than one copy of the game on one account.

#include <gmock/gmock.h>

#include <thread>

#include "services/persistence/RebootManager.h"
#include "services/server/NakamaStorageService.h"
#include "tests/services/SaveRig.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

namespace {
/// A way for the server to misbehave, for a table of cases.
struct Fault {
    const char* name;
    std::function<void(TestServer&)> apply;
};

constexpr const char* RefreshRoute = "POST /v2/account/session/refresh";

/// Keeps the server's clock so far from the device's, whatever the device's does.
void FollowDeviceClock(SaveRig& game, TestServer& server, double serverAhead) {
    const auto set = [&game, &server, serverAhead] {
        server.SetTime(int64_t(game.clock.now.unixSeconds() + serverAhead));
    };
    set();
    game.beforeFrame.Add(game, set);
}

/// About ten times faster than real time: quick, yet slow enough that an answer comes within the margin that a token
/// is renewed in.
bool RunBrisklyUntil(SaveRig& game, const std::function<bool()>& condition, Harness::Duration limit) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= RoundToInt(limit.count() / Harness::FrameTime)) return false;
        game.Step();
        std::this_thread::sleep_for(1500us);
    }
    return true;
}
void RunBriskly(SaveRig& game, Harness::Duration time) {
    RunBrisklyUntil(game, [] { return false; }, time);
}

int Renewals(const TestServer& server) { return server.Count(RefreshRoute) + server.Count(DeviceLoginRoute) - 1; }

std::string DeviceIdIn(const std::string& body) { return Json::Parse(body)["id"].AsString(); }
} // namespace

TEST(CloudSave, KeepsOneRenewalPerTokenLifetimeHoweverWrongTheDeviceClockIs) {
    struct Case {
        double deviceAhead; ///< Seconds.
        int tokenLifetime;
    };
    for (const auto [deviceAhead, tokenLifetime] : {Case{-600, 10}, Case{-600, 60}, Case{600, 10}, Case{600, 60}}) {
        SCOPED_TRACE(fmt::format("device clock {:+.0f} s, tokens of {} s", deviceAhead, tokenLifetime));
        TestServer server;
        SaveRig game;
        const std::string user = game.ConnectAsKnownDevice(server);
        server.SetTokenLifetime(tokenLifetime);
        FollowDeviceClock(game, server, -deviceAhead);
        const DateTime start = game.clock.now;
        ASSERT_TRUE(game.StartAndLoad());

        int coins = 10;
        for (double played = 0; played < 3 * tokenLifetime; played += 3) {
            game.SaveCoins(++coins);
            RunBriskly(game, 3s);
        }
        EXPECT_TRUE(game.AwaitCloud(server, user, coins));
        EXPECT_EQ(game.Logged("Failed to write. "), 0);
        const double lifetimes = (game.clock.now - start).totalSeconds() / tokenLifetime;
        EXPECT_LE(Renewals(server), std::ceil(lifetimes));
        EXPECT_GE(Renewals(server), std::floor(lifetimes) - 1);
        EXPECT_EQ(server.Count(DeviceLoginRoute), 1);
        EXPECT_EQ(game.Logged("Can't fetch server time. "), 0);
        EXPECT_EQ(game.Logged("The server has no clock route"), 1);
        EXPECT_THAT(server.Users(), ElementsAre(user));

        // A token stored at the last refresh serves the next launch, or is refreshed if it is too old for that.
        game.Quit();
        EXPECT_EQ(SaveRig::CoinsIn(server.Stored(user, SaveRig::Key)), coins);
        const int before = Renewals(server);
        game.Start();
        ASSERT_TRUE(game.AwaitLogin());
        game.SaveCoins(++coins);
        EXPECT_TRUE(game.AwaitCloud(server, user, coins));
        EXPECT_LE(Renewals(server) - before, 1);
        EXPECT_EQ(server.Count(DeviceLoginRoute), 1);
        EXPECT_EQ(game.Logged("Failed to write. "), 0);
    }
}

TEST(CloudSave, ASlowOrFailingFirstLoginMakesOneAccountUnderOneDeviceId) {
    const std::vector<Fault> cases{
        {"replies lost after the account was made", [](TestServer& server) { server.Drop(DeviceLoginRoute, 3); }},
        {"server errors", [](TestServer& server) { server.Fail(DeviceLoginRoute, 500, 13, 2); }},
        {"a slow reply", [](TestServer& server) { server.Delay(DeviceLoginRoute, 2, 1); }},
    };
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        TestServer server;
        SaveRig game;
        Connect(game, server);
        fault(server);
        game.Start();
        ASSERT_TRUE(RunBrisklyUntil(game, [&] { return game.server().IsUserAuthenticated(); }, 40s));
        game.SaveCoins(33);
        const std::string device = game.server().LoginState().DeviceID();
        ASSERT_EQ(server.Users().size(), 1u);
        const std::string user = server.Users().front();
        EXPECT_TRUE(game.AwaitCloud(server, user, 33));
        EXPECT_EQ(server.UserOf(device), user);
        for (const std::string& body : server.Requests(DeviceLoginRoute)) EXPECT_EQ(DeviceIdIn(body), device);
        // The account's list of devices is never asked for, let alone taken as this device's.
        EXPECT_EQ(server.Count("GET /v2/account"), 0);
        game.Quit();
        EXPECT_EQ(SaveRig::CoinsIn(server.Stored(user, SaveRig::Key)), 33);
    }
}

TEST(CloudSave, ADroppedWriteOrFailingWritesStillReachTheServer) {
    const std::vector<Fault> cases{
        {"one write lost after it landed", [](TestServer& server) { server.Drop(WriteRoute, 1); }},
        {"one write lost before it landed", [](TestServer& server) { server.Fail(WriteRoute, 502, 14, 1); }},
        {"500s on writes only", [](TestServer& server) { server.Fail(WriteRoute, 500, 13); }},
    };
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        TestServer server;
        SaveRig game;
        const std::string user = game.ConnectAsKnownDevice(server);
        ASSERT_TRUE(game.StartAndLoad());
        ASSERT_TRUE(game.AwaitCloud(server, user, 10));
        fault(server);
        // Changes made while the server fails: the newest of them is what arrives.
        for (const int coins : {11, 12, 13}) {
            game.SaveCoins(coins);
            game.Run(1s);
        }
        game.Run(5s);
        server.Recover();
        ASSERT_TRUE(game.RunPacedUntil([&] { return SaveRig::CoinsIn(server.Stored(user, SaveRig::Key)) == 13; }, 70s));
        game.Linger();
        const int writes = server.Count(WriteRoute);
        EXPECT_EQ(Renewals(server), 0);
        EXPECT_FALSE(game.server().IsMergeChoicePending());
        EXPECT_THAT(server.Users(), ElementsAre(user));

        // The same text is not sent again.
        game.SaveCoins(13);
        game.Linger();
        EXPECT_EQ(server.Count(WriteRoute), writes);
        game.Quit();
        EXPECT_EQ(SaveRig::CoinsIn(server.Stored(user, SaveRig::Key)), 13);
    }
}

TEST(CloudSave, TheNewestChangeGoesOutAtQuitEvenBehindAWriteUnderWay) {
    TestServer server;
    SaveRig game;
    const std::string user = game.ConnectAsKnownDevice(server);
    ASSERT_TRUE(game.StartAndLoad());
    ASSERT_TRUE(game.AwaitCloud(server, user, 10));
    server.Delay(WriteRoute, 0.3, 1);
    game.SaveCoins(11);
    ASSERT_TRUE(game.RunPacedUntil([&] { return server.Count(WriteRoute) == 2; }));
    game.SetCoins(12);
    game.SetCoins(13);
    game.Quit();
    EXPECT_EQ(SaveRig::CoinsIn(server.Stored(user, SaveRig::Key)), 13);
}

TEST(CloudSave, TwoDataFoldersOnOneAccountNeverRollEachOtherBack) {
    TestServer server;
    SaveRig first, second;
    const std::string user = first.ConnectAsKnownDevice(server);
    // The second folder is an older copy of the first: the same device, its own old progress.
    Connect(second, server);
    second.WriteFile("preferences.json", Json::NewObject({{NakamaServer::LOGIN_STATE_KEY, KnownLoginState()}}).Dump());
    second.WriteFile(SaveRig::File, R"({"coins": 2})");

    ASSERT_TRUE(first.StartAndLoad());
    first.SaveCoins(100);
    ASSERT_TRUE(first.AwaitCloud(server, user, 100));
    first.Quit();

    // The older copy plays on, but may not replace what it has never seen.
    ASSERT_TRUE(second.StartAndLoad());
    EXPECT_EQ(second.record->coins, 2);
    second.SaveCoins(3);
    ASSERT_TRUE(second.RunPacedUntil([&] { return second.server().IsMergeChoicePending(); }));
    second.SaveCoins(4);
    second.Linger();
    second.Quit();
    EXPECT_EQ(SaveRig::CoinsIn(server.Stored(user, SaveRig::Key)), 100);
    EXPECT_EQ(SaveRig::CoinsIn(second.ReadFile(SaveRig::File)), 4);

    // The first goes on from what it wrote, and is asked nothing.
    ASSERT_TRUE(first.StartAndLoad());
    first.SaveCoins(101);
    EXPECT_TRUE(first.AwaitCloud(server, user, 101));
    EXPECT_FALSE(first.server().IsMergeChoicePending());
    first.Quit();

    // The second, asked again, keeps its own progress: now the first is the one that must choose.
    second.Start();
    ASSERT_TRUE(second.AwaitLogin());
    EXPECT_TRUE(second.server().IsMergeChoicePending());
    second.server().EndMergeChoice();
    second.SaveCoins(5);
    EXPECT_TRUE(second.AwaitCloud(server, user, 5));
    second.Quit();

    ASSERT_TRUE(first.StartAndLoad());
    first.SaveCoins(102);
    ASSERT_TRUE(first.RunPacedUntil([&] { return first.server().IsMergeChoicePending(); }));
    first.Quit();
    EXPECT_EQ(SaveRig::CoinsIn(server.Stored(user, SaveRig::Key)), 5);
    EXPECT_THAT(server.Users(), ElementsAre(user));
}

// A value nested deeper than any record goes, which a stock server keeps, costs only itself: the rest of the copy is
// the record, and nothing of it is lost that would have to be backed up.
TEST(CloudSave, ACopyWithAValueNestedDeeperThanAnyRecordIsReadAsTheRest) {
    TestServer server;
    SaveRig game;
    const std::string user = game.ConnectAsKnownDevice(server);
    server.Store(user, SaveRig::Key,
                 R"({"coins": 40, "deep": )" + std::string(80, '[') + std::string(80, ']') + R"(, "stock": [2]})");

    ASSERT_TRUE(game.StartAndLoad());
    EXPECT_THAT(game.loads, ElementsAre(true));
    EXPECT_EQ(game.record->coins, 40);
    EXPECT_EQ(game.record->stock, std::vector{2});
    game.SaveCoins(41);
    EXPECT_TRUE(game.AwaitCloud(server, user, 41));
    EXPECT_FALSE(server.Stored(user, "player_save.damaged"));
    EXPECT_FALSE(game.ReadFile("player_save.json.server.damaged"));
}

TEST(CloudSave, ACopyThatNoServerCouldBackUpIsKeptOnTheDeviceAndHoldsNoWriteBack) {
    TestServer server;
    SaveRig game;
    const std::string user = game.ConnectAsKnownDevice(server);
    // No stock server holds a text that is not an object, nor takes one as a backup: another program on the account
    // might have written it all the same.
    const std::string unreadable = R"({"coins": 40, "deep": nope})";
    server.Store(user, SaveRig::Key, unreadable);

    ASSERT_TRUE(game.StartAndLoad());
    EXPECT_THAT(game.loads, ElementsAre(false));
    EXPECT_THAT(game.ReadFile("player_save.json.server.damaged"), Optional(HasSubstr("nope")));
    EXPECT_TRUE(game.RunPacedUntil([&] { return server.Stored(user, SaveRig::Key) == R"({"coins":10,"stock":[]})"; }));
    game.SaveCoins(11);
    EXPECT_TRUE(game.AwaitCloud(server, user, 11));
    EXPECT_FALSE(server.Stored(user, "player_save.damaged"));
    EXPECT_EQ(game.Logged("The server's copy of player_save is no JSON object, which no server keeps, so it is not "
                          "backed up there"),
              1);
}

TEST(CloudSave, KeepingTheDeviceProgressSendsWhatTheGameHoldsEvenWhereItsFileIsOlder) {
    TestServer server;
    SaveRig game;
    const std::string user = game.ConnectAsKnownDevice(server);
    server.Store(user, SaveRig::Key, R"({"coins": 500})");
    game.WriteFile(SaveRig::File, R"({"coins": 7})");
    ASSERT_TRUE(game.StartAndLoad());
    game.SaveCoins(8);
    ASSERT_TRUE(game.RunPacedUntil([&] { return game.server().IsMergeChoicePending(); }));
    // The file is left behind, as on a disk that has filled up.
    game.SetCoins(9);
    game.saves->Save();
    game.WriteFile(SaveRig::File, R"({"coins": 8})");

    FindInScene<RebootManager>()->KeepDeviceProgress();
    EXPECT_TRUE(game.AwaitCloud(server, user, 9));
    EXPECT_FALSE(game.server().IsMergeChoicePending());
}

TEST(CloudSave, ADeviceThatSavedBeforeVersionsGoesOnWithoutBeingAsked) {
    TestServer server;
    SaveRig game;
    const std::string user = game.ConnectAsKnownDevice(server);
    server.Store(user, SaveRig::Key, R"({"coins": 70, "stock": [1]})");
    game.WriteFile(SaveRig::File, R"({"stock":[1],"coins":70})");
    ASSERT_TRUE(game.StartAndLoad());
    game.SaveCoins(71);
    EXPECT_TRUE(game.AwaitCloud(server, user, 71));
    EXPECT_FALSE(game.server().IsMergeChoicePending());
}

TEST(CloudSave, AWriteThatNeverLandedGoesOutAtTheNextLaunch) {
    TestServer server;
    SaveRig game;
    const std::string user = game.ConnectAsKnownDevice(server);
    ASSERT_TRUE(game.StartAndLoad());
    ASSERT_TRUE(game.AwaitCloud(server, user, 10));
    server.Fail(WriteRoute, 500, 13);
    game.SaveCoins(11);
    ASSERT_TRUE(game.RunPacedUntil([&] { return server.Count(WriteRoute) == 2; }));
    game.Quit();
    server.Recover();

    // Nothing has changed since, yet the server catches up.
    game.Start();
    EXPECT_TRUE(game.AwaitCloud(server, user, 11));
    game.Linger();
    const int writes = server.Count(WriteRoute);
    game.Start();
    game.Linger();
    game.Linger();
    EXPECT_EQ(server.Count(WriteRoute), writes);
}
