/*
 * Checks how records get from memory to disk and to the server, and what happens when a copy is
 * missing, late or damaged. Most tests lay out files or server copies, start a SaveRig, change the
 * coins, and compare the file, the server's copy and what the load reported. With a local file or
 * no server, the load is over when Start returns; otherwise the tests have to wait for it. Copies
 * that lose out are looked for beside the record.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/platform/HttpTransport.h"
#include "tests/services/SaveRig.h"
#include "tests/support/SteadyPlayer.h"

using testing::ElementsAre;

namespace {
/// Which file a path names now, and when it was last written: both change when it is written again.
std::pair<ino_t, int64_t> Identity(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) return {};
    // Seconds and nanoseconds make one number, 2 s and 5 ns giving 2,000,000,005, so writes within
    // the same second can be told apart.
    return {status.st_ino, int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}
} // namespace

TEST(Saves, GatherChangesIntoOneWriteASecondEvenWhilePaused) {
    SaveRig game;
    // The missing coins take their default of 10 while the load still reports an existing record.
    // The unknown key is gone once the record is written again.
    game.WriteFile(SaveRig::File, R"({"stock": [1, 2], "unknown": true})");
    game.Start();
    EXPECT_THAT(game.loads, ElementsAre(true));
    EXPECT_EQ(game.record->coins, 10);

    Time::SetScale(0);
    // This change is written with the next step and opens the second in which 12 has to wait: the
    // disk still holds 11 after 0.9 s and has 12 after 1.1 s.
    game.SetCoins(11);
    game.Step();
    EXPECT_EQ(game.ReadFile(SaveRig::File), R"({"coins":11,"stock":[1,2]})");
    game.SetCoins(12);
    game.Run(0.9s);
    EXPECT_EQ(game.CoinsOnDisk(), 11);
    game.Run(0.2s);
    EXPECT_EQ(game.CoinsOnDisk(), 12);
}

TEST(Saves, AreWrittenEarlyWhenTheChanceMightNotComeAgain) {
    const std::pair<const char*, std::function<void(SaveRig&)>> endings[] = {
        {"quit", [](SaveRig& game) { game.Quit(); }},
        {"focus", [](SaveRig& game) { game.Send(FocusEvent{false}); }},
        {"scene", [](SaveRig& game) { Scenes::Load("Empty"), game.Step(); }},
    };
    for (const auto& [name, end] : endings) {
        SaveRig game;
        game.Start();
        // The fresh record of 10 was written at the start, so 77 is held back for now. Each ending
        // has to write it without waiting for the second to pass.
        game.SetCoins(77);
        game.Step();
        ASSERT_EQ(game.CoinsOnDisk(), 10) << name;
        end(game);
        EXPECT_EQ(game.CoinsOnDisk(), 77) << name;
    }
}

TEST(Saves, SetAsideWhatIsNoRecordAtAll) {
    SaveRig game;
    // Broken JSON, an array and a bare null: not even the readable 99 is used. The files set aside
    // are compared after the last start, so later damage must not overwrite an earlier one.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"coins": 99, "stock": [1, ?)", "player_save.json.damaged"},
        {R"([{"coins": 99}])", "player_save.json.damaged2"},
        {"null", "player_save.json.damaged3"},
    };
    for (const auto& [text, aside] : cases) {
        game.WriteFile(SaveRig::File, text);
        game.Start();
        EXPECT_THAT(game.loads, ElementsAre(false)) << text;
        EXPECT_EQ(game.record->coins, 10) << text;
        EXPECT_EQ(game.CoinsOnDisk(), 10) << text;
    }
    for (const auto& [text, aside] : cases) EXPECT_EQ(game.ReadFile(aside), text);
    EXPECT_EQ(game.Logged("player_save.json is damaged and is set aside"), 3);
}

TEST(Saves, KeepWhatCanBeReadOfADamagedRecordAndWriteItMendedAtOnce) {
    SaveRig game;
    // Only single elements are lost: the text, and 3e10, which is beyond the 2,147,483,647 of an
    // int. The 1 and 4 close up, while the log counts by place in the damaged file.
    const std::string damaged = R"({"coins": 99, "stock": [1, "two", 3e10, 4]})";
    game.WriteFile(SaveRig::File, damaged);
    game.Start();
    EXPECT_THAT(game.loads, ElementsAre(true));
    EXPECT_EQ(game.ReadFile(SaveRig::File), R"({"coins":99,"stock":[1,4]})");
    EXPECT_EQ(game.ReadFile("player_save.json.damaged"), damaged);
    EXPECT_EQ(game.Logged("player_save.json is damaged at stock[1], which takes its default: expected a whole number"),
              1);
    EXPECT_EQ(
        game.Logged("player_save.json is damaged at stock[2], which takes its default: the number is out of range"), 1);

    // Mended once, it is sound.
    game.ClearLog();
    game.Start();
    EXPECT_EQ(game.record->stock, (std::vector{1, 4}));
    EXPECT_EQ(game.Logged("damaged"), 0);
    EXPECT_FALSE(game.ReadFile("player_save.json.damaged2"));

    // A field that is not there is no damage.
    game.WriteFile(SaveRig::File, R"({"coins": 98})");
    game.Start();
    EXPECT_EQ(game.record->coins, 98);
    EXPECT_EQ(game.Logged("player_save.json has no stock, which take their defaults"), 1);
    // The space after the colon is still there, which the game's own writing leaves out, so the
    // load did not rewrite the file.
    EXPECT_EQ(game.ReadFile(SaveRig::File), R"({"coins": 98})");
}

TEST(Saves, WriteOnlyWhatTheFileDoesNotHoldYet) {
    SaveRig game;
    game.WriteFile(SaveRig::File, R"({"coins":12,"stock":[3]})");
    game.Start();
    const std::string path = DataFolder::PathOf(SaveRig::File);
    const auto read = Identity(path);

    // Told of a change that changed nothing.
    game.SetCoins(12);
    game.Run(1.5s);
    EXPECT_EQ(Identity(path), read);
    game.SetCoins(13);
    game.Step();
    EXPECT_EQ(game.CoinsOnDisk(), 13);
    const auto written = Identity(path);
    EXPECT_NE(written, read);
    // Lets the second after the last write run out, so that pacing is not what keeps the repeated
    // 13 from being written.
    game.Run(1.5s);
    game.SetCoins(13);
    game.Run(1.5s);
    EXPECT_EQ(Identity(path), written);

    // Before a sale every record is written all the same, to learn whether it can be.
    EXPECT_TRUE(SaveManager::TrySavingAll());
    EXPECT_NE(Identity(path), written);
    EXPECT_EQ(game.CoinsOnDisk(), 13);
}

TEST(Saves, AStartThatChangesNothingWritesNoRecord) {
    for (const char* cohort : {"default", "planet", "classic_menu"}) {
        SCOPED_TRACE(cohort);
        Playtest game;
        // The planet has grown as far as the level takes it, which would take it a while.
        game.WriteFile("world_save.json", R"({"level":12})");
        game.Preference("Pelloq.Cohort", cohort).Player("currentLevel", 12).Player("highestLevelProgress", 12).Boot();
        SteadyPlayer(game).ReachTheMenu();
        game.Run(2s);
        // Identities are taken before the first quit, so neither that quit nor the whole second
        // run may write these files again.
        std::map<std::string, std::pair<ino_t, int64_t>> records;
        for (const char* key : {"player", "piggy_bank", "town", "world", "collection", "levelchest"})
            if (const std::string path = DataFolder::PathOf(fmt::format("{}_save.json", key)); Files::Exists(path))
                records[path] = Identity(path);
        // With no files found, the comparison at the end would pass without checking anything.
        ASSERT_GE(records.size(), 2u);
        game.Quit();

        game.Boot();
        SteadyPlayer(game).ReachTheMenu();
        game.Run(3s);
        game.Quit();
        for (const auto& [path, identity] : records) EXPECT_EQ(Identity(path), identity) << path;
    }
}

TEST(Saves, NeitherWaitNorSendWithoutAnEnvironment) {
    struct NoNetwork : HttpTransport {
        void Send(HttpRequest request, Completion) override { ADD_FAILURE() << request.url; }
        void Poll(int) override {}
        bool IsBusy() const override { return false; }
    } network;

    // The empty text means that no deployment file is written. The second does not parse, and the
    // third holds no environment that matches. Only the third leads to the log line, so the
    // expected count is a bool taken as 0 or 1.
    for (const char* deployment : {"", "{not json", R"({"environments": [{"type": 3, "host": "example.com"}]})"}) {
        SaveRig game;
        game.setup.http = &network;
        if (*deployment) game.WriteFile("deployment.json", deployment);
        game.Start();
        EXPECT_THAT(game.loads, ElementsAre(false)) << deployment;
        game.SetCoins(5);
        game.Run(15s);
        EXPECT_EQ(game.CoinsOnDisk(), 5);
        EXPECT_EQ(game.Logged("No environment found: Dev"), std::string_view(deployment).ends_with("]}"));
    }
}

TEST(SaveSync, ReadsTheServerOnlyWhenThereIsNoFile) {
    TestServer server;
    SaveRig game;
    const std::string user = game.ConnectAsKnownDevice(server);
    server.Store(user, SaveRig::Key, R"({"coins": 500})");
    // The first read fails and has to be repeated before the load completes. Those are the two
    // reads counted at the end: the later start finds a file with 7 coins and asks for nothing,
    // although the server holds 500.
    server.Fail(ReadRoute, 503, 14, 1);
    ASSERT_TRUE(game.StartAndLoad());
    EXPECT_THAT(game.loads, ElementsAre(true));
    EXPECT_EQ(game.record->coins, 500);
    EXPECT_EQ(server.Count(WriteRoute), 0);

    game.WriteFile(SaveRig::File, R"({"coins": 7})");
    game.Start();
    EXPECT_EQ(game.record->coins, 7);
    game.Linger();
    EXPECT_EQ(server.Count(ReadRoute), 2);
}

TEST(SaveSync, WritesOfOneKeyNeverOvertakeEachOther) {
    TestServer server;
    SaveRig game;
    const std::string user = game.ConnectAsKnownDevice(server);
    // With a file in place the load does not wait for the server, so saves can be made before the
    // login.
    game.WriteFile(SaveRig::File, "{}");
    server.Stall(WriteRoute, 1);
    game.Start();
    game.SaveCoins(1); // Before there is a session.
    game.SaveCoins(2);
    ASSERT_TRUE(game.RunPacedUntil([&] { return server.Count(WriteRoute) == 1; }));
    // The write of 2 is still unanswered when leaving the scene saves 3. That write has to queue
    // behind it, and still go out after the scene is gone.
    game.SetCoins(3);
    Scenes::Load("Empty");
    game.Linger();
    EXPECT_EQ(server.Count(WriteRoute), 1);

    server.Recover();
    EXPECT_TRUE(game.AwaitCloud(server, user, 3));
    std::vector<int> sent;
    // The record travels as JSON text inside the request's JSON, so it is parsed a second time to
    // get at the coins.
    for (const std::string& body : server.Requests(WriteRoute))
        sent.push_back(SaveRig::CoinsIn(Json::Parse(body)["objects"][size_t(0)]["value"].AsString()));
    // The first two waited together for the login, and only the later of them had to go.
    EXPECT_THAT(sent, ElementsAre(2, 3));
}

TEST(SaveSync, TheLastChangeReachesTheServerOnQuit) {
    TestServer server;
    SaveRig game;
    const std::string user = game.ConnectAsKnownDevice(server);
    ASSERT_TRUE(game.StartAndLoad());
    // No step runs between the change and the quit, so Quit itself has to see the write through to
    // the server.
    game.SetCoins(42);
    game.Quit();
    EXPECT_EQ(SaveRig::CoinsIn(server.Stored(user, SaveRig::Key)), 42);
}

TEST(SaveSync, LoadsWaitThreeSecondsInAll) {
    TestServer server;
    SaveRig game;
    Connect(game, server);
    server.Stall(DeviceLoginRoute);
    game.Start();
    game.Run(2.9s);
    EXPECT_THAT(game.loads, ElementsAre());
    game.Run(0.2s);
    EXPECT_THAT(game.loads, ElementsAre(false));

    // This load gets no three seconds of its own: the wait is shared and already used up, so it
    // answers within one step.
    game.Load("town_save");
    game.Step();
    EXPECT_THAT(game.loads, ElementsAre(false));
    server.Recover();
}

TEST(SaveSync, AFreshStartNeverReplacesACopyThatCouldNotBeRead) {
    TestServer server;
    SaveRig game;
    const std::string user = game.ConnectAsKnownDevice(server);
    server.Store(user, SaveRig::Key, R"({"coins": 500})");
    server.Fail(ReadRoute, 503, 14);

    // The first start finds no file, the second the one with 20 coins. Neither may send its save,
    // so it has to be remembered across launches that the server's copy was never read.
    for (const int coins : {20, 30}) {
        game.Start();
        ASSERT_TRUE(game.AwaitLogin());
        ASSERT_TRUE(game.RunUntil([&] { return !game.loads.empty(); }));
        game.SaveCoins(coins);
        game.Linger();
    }
    server.Recover();
    game.Run(10s);
    // The log line tells that the copy has arrived. Even so 40 is not sent, because the running
    // game has not yet settled its record against that copy.
    ASSERT_TRUE(game.RunPacedUntil([&] { return game.Logged("Recieved: ") > 0; }));
    game.SaveCoins(40);
    game.Linger();
    EXPECT_EQ(server.Count(WriteRoute), 0);

    // The rig takes a late copy with at least as many coins, here 500 against 40. The device's
    // record moves aside, and saves go up again from then on.
    game.Start();
    EXPECT_EQ(game.record->coins, 500);
    EXPECT_EQ(SaveRig::CoinsIn(game.ReadFile("player_save.json.superseded")), 40);
    game.SaveCoins(501);
    EXPECT_TRUE(game.AwaitCloud(server, user, 501));
}

TEST(SaveSync, ProgressMadeOfflineGoesUpOnceTheServerSaysItHasNone) {
    TestServer server;
    SaveRig game;
    game.Start();
    game.SetCoins(64);
    game.Quit();

    Connect(game, server);
    game.Start();
    ASSERT_TRUE(game.AwaitLogin());
    // Nothing is changed after this start, so the upload has to come from the stored 64 alone. The
    // user id is asked of the session because no account was prepared.
    EXPECT_TRUE(game.AwaitCloud(server, game.server().UserId(), 64));
}

TEST(SaveSync, KeepsWhatCanBeReadOfTheServersCopyAndTheCopyAsItCame) {
    // The number also marks the case: at 500 the copy was partly readable and the load reports an
    // existing record, at 10 it was no record and the load reports none.
    const std::pair<const char*, int> cases[] = {{R"({"coins": 500, "stock": 3})", 500}, {R"(["coins", 500])", 10}};
    for (const auto& [copy, coins] : cases) {
        TestServer server;
        SaveRig game;
        const std::string user = game.ConnectAsKnownDevice(server);
        server.Store(user, SaveRig::Key, copy);
        ASSERT_TRUE(game.StartAndLoad());
        EXPECT_THAT(game.loads, ElementsAre(coins == 500)) << copy;
        EXPECT_EQ(game.record->coins, coins) << copy;
        EXPECT_EQ(Json::Parse(game.ReadFile("player_save.json.server.damaged").value_or("")), Json::Parse(copy));
        EXPECT_EQ(game.CoinsOnDisk(), coins) << copy;
    }
}

TEST(SaveSync, PromotesACopyThatCameLateOnlyOnceItHasBeenRead) {
    // An empty file, JSON that is cut off and an array: none is a record, so the 7 coins stay. The
    // copy is moved away, and the second start still loads 7.
    for (const char* late : {"", "{\"coins\": 500", "[500]"}) {
        SCOPED_TRACE(late);
        SaveRig game;
        game.WriteFile(SaveRig::File, R"({"coins": 7})");
        game.WriteFile("player_save.json.cloud", late);
        game.Start();
        EXPECT_THAT(game.loads, ElementsAre(true));
        EXPECT_EQ(game.record->coins, 7);
        EXPECT_EQ(game.ReadFile("player_save.json.cloud.damaged"), late);
        EXPECT_FALSE(game.ReadFile("player_save.json.cloud"));
        EXPECT_EQ(game.Logged("The server's copy of player_save that came late is damaged and is set aside"), 1);
        game.Start();
        EXPECT_EQ(game.record->coins, 7);
    }

    // One that can be read takes the file's place, as before.
    SaveRig game;
    // As 500 is at least 7, the rig's rule takes the late copy, and the 7 is kept as superseded.
    game.WriteFile(SaveRig::File, R"({"coins": 7})");
    game.WriteFile("player_save.json.cloud", R"({"coins": 500})");
    game.Start();
    EXPECT_EQ(game.record->coins, 500);
    EXPECT_EQ(SaveRig::CoinsIn(game.ReadFile("player_save.json.superseded")), 7);
}
