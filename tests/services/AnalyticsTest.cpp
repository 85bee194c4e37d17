/*
 * Runs the game against a test server and checks which events reach Mixpanel, what their
 * properties become, and when a batch is sent again. The fixture's game keeps its files from one
 * launch to the next, so a test can boot, quit, change a file and boot again. The server's records
 * outlive those launches, so event indexes and request counts run on through a whole test. The
 * last two tests need no server: they check the stored game count and the packing of string arrays
 * in preferences.
 */
#include <gmock/gmock.h>

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/MixpanelClient.h"
#include "services/analytics/ZrkAnalytics.h"
#include "services/analytics/ZrkLocalStorage.h"
#include "services/templates/ServiceObjects.h"
#include "tests/services/SaveRig.h"

using Jyx::Analytics::AnalyticsManager;
using testing::ElementsAre;

namespace {
constexpr const char* TrackRoute = "POST /track";

struct Mixpanel : testing::Test {
    // The consent preference has to be on disk before the first launch; without it nothing is
    // sent, as a later test shows.
    Mixpanel() {
        Connect(game, server);
        game.WriteFile("preferences.json", R"({"GDPR": 1})");
    }

    void Boot() {
        game.Relaunch();
        game.Step(3);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const std::string& event : server.TrackedEvents()) names.push_back(Json::Parse(event)["event"].AsString());
        return names;
    }
    // `at` throws for an event that never arrived instead of reading past the end.
    Json Properties(size_t index) const { return Json::Parse(server.TrackedEvents().at(index))["properties"]; }

    // Declared before the game so that it is destroyed after it: the game is connected to this
    // server.
    TestServer server;
    Harness game{{.scenes = {{"Preload", BuildBootServices}}}};
};
} // namespace

TEST_F(Mixpanel, HearsOfTheFirstLaunchOnceAndOfTheVariantWhenThereIsOne) {
    Boot();
    // Written between the two launches, so only the second one's event can carry the variant.
    game.WriteFile("remote_settings.json", R"({"RemoteConfigSettings": {"abTestVariantName": "B"}})");
    Boot();
    EXPECT_EQ(Preferences::GetInt("LocalStorage.AppLaunchCount"), 2);
    // Quitting sends what is still queued, so the server's list is complete when it is read below.
    game.Quit();

    // The first launch gives events 0 and 1, the second only event 2.
    EXPECT_THAT(Names(), ElementsAre("App Launched First Time", "App Launched", "App Launched"));
    EXPECT_FALSE(Properties(1).Find("Ab Variants"));
    EXPECT_EQ(Properties(2)["Ab Variants"], "B");
    EXPECT_EQ(Properties(2)["token"], TestServer::MixpanelToken);
    EXPECT_EQ(Properties(2)["distinct_id"], Properties(0)["distinct_id"]);
}

TEST_F(Mixpanel, GetsOnlyItsOwnEventsWithTheirValuesConverted) {
    using enum AnalyticsProviderType;
    Boot();
    ZrkAnalytics::TrackCustomEvent("elsewhere", {}, GameAnalytics);
    const AnalyticsValue list(AnalyticsValue::List{1, int64_t(2), "three"});
    ZrkAnalytics::TrackCustomEvent("values", {{"wide", 1.5}, {"float", 0.1f}, {"list", list}},
                                   AnalyticsProviderType::Mixpanel | Adjust);
    ZrkAnalyticsManager::OnGameStarted("", AnalyticsProviderType::Mixpanel);
    game.Run(1.5s);
    ZrkAnalyticsManager::OnGameFinished(true, 0, "", {}, AnalyticsProviderType::Mixpanel);
    game.Quit();

    ASSERT_THAT(Names(), ElementsAre(testing::_, testing::_, "values", "Game Played"));
    // A double reads back as null, and so does the int64_t in the list below, while int, float and
    // text keep their values.
    EXPECT_TRUE(Properties(2)["wide"].isNull());
    // Widened to a double, 0.1f would print as 0.10000000149011612, so the float must be written
    // by its own shortest form.
    EXPECT_EQ(Properties(2)["float"].Dump(), "0.1");
    EXPECT_EQ(Properties(2)["list"].Dump(), R"([1,null,"three"])");
    EXPECT_EQ(Properties(3)["Level Number"], "game");
    EXPECT_EQ(Properties(3)["Game Number"], 1);
    EXPECT_NEAR(Properties(3)["$duration"].AsDouble(), 1.5, 0.05);
}

TEST_F(Mixpanel, KeepsTheNewestEventsThroughAnOutageAndSendsThemInBatches) {
    // The last argument limits the failure to one request; later ones succeed.
    server.Fail(TrackRoute, 503, 14, 1);
    Boot();
    // With the two launch events this makes 602 for a queue that keeps 500: the launch events and
    // "0" to "99" are dropped, leaving "100" to "599".
    for (int i = 0; i < 600; ++i) AnalyticsManager::SendEvent({std::to_string(i)});
    // Each pass gives a second of game time, for the wait before a retry, and then 50 ms of real
    // time, for the server to answer.
    for (int second = 0; second < 60 && server.TrackedEvents().empty(); ++second) {
        game.Run(1s);
        game.RunPacedUntil([] { return false; }, 50ms);
    }
    ASSERT_TRUE(game.RunPacedUntil([&] { return server.TrackedEvents().size() == MixpanelClient::MaxQueued; }));
    EXPECT_EQ(Names().front(), "100");
    EXPECT_EQ(Names().back(), "599");
    const auto requests = server.Requests(TrackRoute);
    // One failed request and ten that carry the 500 events, 50 to a request on average.
    EXPECT_EQ(requests.size(), 11u);
    // The failed batch goes out again unchanged.
    EXPECT_EQ(requests[0], requests[1]);
}

TEST_F(Mixpanel, IsSentNothingAgainThatItRefusedAndNothingWithoutConsent) {
    server.Fail(TrackRoute, 400, 3, 1);
    Boot();
    game.Run(3s);
    // The two refused events are those of the first launch.
    ASSERT_TRUE(game.RunPacedUntil([&] { return game.Logged("Mixpanel refused 2 events") == 1; }));
    game.Quit();

    // Replaces the whole file, which takes the consent away for the next launch.
    game.WriteFile("preferences.json", "{}");
    Boot();
    AnalyticsManager::SendEvent({"private"});
    game.Quit();
    // The one request is the refused one, so neither the quit nor the second launch sent anything.
    EXPECT_EQ(server.Count(TrackRoute), 1);
}

TEST_F(Mixpanel, SendsAgainOnlyWhatItIsAskedToAndIsNotHeldUpByTheRest) {
    struct Case {
        int status;
        bool sentAgain;
    };
    for (const auto [status, sentAgain] :
         {Case{429, true}, Case{502, true}, Case{503, true}, Case{500, false}, Case{400, false}, Case{401, false}}) {
        SCOPED_TRACE(status);
        // A server for each case, so that nothing that the last case's game sent as it quit takes this one's failure.
        TestServer own;
        Connect(game, own);
        own.Fail(TrackRoute, status, 3, 1);
        Boot();
        ASSERT_TRUE(game.RunPacedUntil([&] { return own.Count(TrackRoute) == 1; }));
        // Time for the answer to arrive; then Mixpanel asks for two seconds at least.
        game.RunPacedUntil([] { return false; }, 300ms);
        game.Run(1s);
        // About 1.3 seconds after the answer even a batch that will be sent again has to wait.
        EXPECT_EQ(own.Count(TrackRoute), 1);
        // Brings the wait to about 2.8 seconds, past the two that are the least.
        game.Run(1.5s);
        AnalyticsManager::SendEvent({"later"});
        game.Run(3s);
        ASSERT_TRUE(game.RunPacedUntil([&] {
            const auto events = own.TrackedEvents();
            return !events.empty() && Json::Parse(events.back())["event"].AsString() == "later";
        }));
        // The refused batch may go again alone, or with the later event behind it.
        const auto requests = own.Requests(TrackRoute);
        // The insert id marks one event, so finding it in a later request shows that its batch was
        // sent again.
        const std::string refused = Json::Parse(requests[0])[size_t(0)]["properties"]["$insert_id"].AsString();
        const bool again = std::any_of(requests.begin() + 1, requests.end(),
                                       [&](const std::string& body) { return body.find(refused) != body.npos; });
        EXPECT_EQ(again, sentAgain);
        // Quits while `own` still exists, since the game is connected to it until then.
        game.Quit();
    }
}

// Finished games are stored as they happen, but the count reported stays at its value from launch:
// 0 through three games, then 3 after the relaunch.
TEST(AnalyticsManager, ReportsTheGameCountOfWhenTheRunBegan) {
    Sandbox game;
    for (int match = 0; match < 3; ++match) AnalyticsManager::OnGameFinished(true, 0, "1", {});
    EXPECT_EQ(AnalyticsManager::s_GameCount(), 0);
    game.Relaunch();
    EXPECT_EQ(AnalyticsManager::s_GameCount(), 3);
}

TEST(ZrkLocalStorage, PacksTextsAndRefusesWhatIsCorrupt) {
    Sandbox game;
    ASSERT_TRUE(ZrkLocalStorage::SetStringArray("texts", {"ab", "c"}));
    EXPECT_EQ(Preferences::GetString("texts"), "AwIB|abc");
    EXPECT_FALSE(ZrkLocalStorage::SetStringArray("texts", {std::string(256, 'x')}));
    EXPECT_FALSE(ZrkLocalStorage::SetStringArray("texts", {std::nullopt}));
    // Neither refused call touched the array stored before.
    EXPECT_THAT(ZrkLocalStorage::GetStringArray("texts"), ElementsAre("ab", "c"));

    // Each text departs from the valid "AwIB|abc" in one part, and must read as an empty array,
    // not a partial one.
    for (const char* packed : {"AwIB", "Aw|abc", "AwIB|ab", "!!!!|abc", "AQIB|abc"}) {
        Preferences::SetString("texts", packed);
        EXPECT_THAT(ZrkLocalStorage::GetStringArray("texts"), ElementsAre()) << packed;
    }
    // The five bad texts account for five messages, four of this kind and one of the next.
    EXPECT_EQ(game.Logged("Corrupt preference file for texts"), 4);
    EXPECT_EQ(game.Logged("texts is not a string array"), 1);
}
