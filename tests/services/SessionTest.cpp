/*
 * Runs the game against a test server that can refuse, hold back or lose chosen requests, and
 * follows how it logs in, renews its session and retries. A test lets the game run until a
 * condition holds, then judges it by the requests counted per route, the stored accounts and
 * saves, the log and the preferences. The fixture gives each of its tests one server and one game;
 * the link tests build their own pair, and the last test calls NakamaClient directly.
 */
#include <gmock/gmock.h>

#include "services/server/GameTime.h"
#include "services/server/ServerTime.h"
#include "tests/services/SaveRig.h"

using testing::ElementsAre;

namespace {
constexpr const char* TimeRoute = "GET /v2/server_time";
constexpr const char* RefreshRoute = "POST /v2/account/session/refresh";

struct Session : testing::Test {
    bool AwaitLine(std::string_view text, int count = 1) {
        return game.RunPacedUntil([&] { return game.Logged(text) >= count; });
    }

    // Members are destroyed in reverse order, so the game is gone before the server that it talks
    // to.
    TestServer server;
    SaveRig game;
};
} // namespace

TEST_F(Session, MakesAnAccountOnceAndThenRestoresItsTokenUntilItExpires) {
    Connect(game, server);
    ASSERT_TRUE(game.StartAndLoad());
    const std::string user = game.server().UserId(), device = game.server().LoginState().DeviceID();
    EXPECT_THAT(device, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(Preferences::GetString(NakamaServer::LOGIN_STATE_KEY),
              R"({"_isFacebookLinked":false,"_isDeviceLinked":true,"_deviceID":")" + device + "\"}");
    EXPECT_TRUE(game.AwaitCloud(server, user, 10));
    const std::string token = Preferences::GetString(NakamaServer::TOKEN_KEY);

    // There is no wait for a login here: the user must be known straight after the start, from the
    // stored token, and the login count stays at one.
    game.Start();
    EXPECT_EQ(game.server().UserId(), user);
    EXPECT_EQ(server.Count(DeviceLoginRoute), 1);

    // An expired token is refreshed with the refresh token that was stored beside it.
    game.clock.now = game.clock.now + TimeSpan::FromMinutes(10);
    // The server's clock moves along, because the game takes its time from the replies and a
    // server left behind would pull it back.
    server.SetTime(int64_t(game.clock.now.unixSeconds()));
    game.Start();
    ASSERT_TRUE(game.AwaitLogin());
    EXPECT_EQ(server.Count(RefreshRoute), 1);
    EXPECT_EQ(server.Count(DeviceLoginRoute), 1);
    const std::string refreshToken = Preferences::GetString(NakamaServer::REFRESH_TOKEN_KEY);
    EXPECT_NE(Preferences::GetString(NakamaServer::TOKEN_KEY), token);

    // Once that has expired too, only a login will do, and it finds the same account.
    game.clock.now = game.clock.now + TimeSpan::FromHours(2);
    server.SetTime(int64_t(game.clock.now.unixSeconds()));
    game.Start();
    ASSERT_TRUE(game.AwaitLogin());
    // The refresh is still tried first, which makes two in all, and its refusal leads to the
    // second device login.
    EXPECT_EQ(server.Count(RefreshRoute), 2);
    EXPECT_EQ(server.Count(DeviceLoginRoute), 2);
    EXPECT_THAT(server.Users(), ElementsAre(user));

    for (const std::string& secret : {token, refreshToken, device, std::string(TestServer::ServerKey)})
        EXPECT_EQ(game.Logged(secret), 0) << secret;
}

TEST_F(Session, RetriesAFailedLoginEveryTenSeconds) {
    game.ConnectAsKnownDevice(server);
    server.Fail(DeviceLoginRoute, 503, 14, 2);
    game.Start();
    for (const int failures : {1, 2}) {
        ASSERT_TRUE(AwaitLine("Nakama: Failed to log in. ", failures));
        // Nine and a half seconds after a failure there must be no new attempt yet. The next round
        // then waits for the second failure, and the login after that succeeds because only two
        // were ordered to fail.
        game.Run(9.5s);
        game.Linger();
        EXPECT_EQ(server.Count(DeviceLoginRoute), failures);
    }
    EXPECT_TRUE(game.AwaitLogin());
}

TEST_F(Session, RenewsWhenRejectedAndKeepsTheWritesMadeMeanwhile) {
    const std::string user = game.ConnectAsKnownDevice(server);
    ASSERT_TRUE(game.StartAndLoad());
    // The first save has to land before the fault is set, or that write could use up the single
    // 401 in place of the coins.
    ASSERT_TRUE(AwaitLine("Saved: "));
    std::vector<bool> changes;
    game.server().OnAuthenticationChanged.Add(game, [&](bool authenticated) { changes.push_back(authenticated); });

    server.Fail(WriteRoute, 401, 16, 1);
    // The held refresh keeps the game between sessions while 12 coins are saved. Once Recover lets
    // go of it, that later value must reach the cloud, with one loss and one return of the login
    // reported on the way.
    server.Stall(RefreshRoute, 1);
    game.SaveCoins(11);
    ASSERT_TRUE(game.RunPacedUntil([&] { return server.Count(RefreshRoute) == 1; }));
    EXPECT_EQ(game.Logged("Nakama: Failed to write. "), 1);
    game.SaveCoins(12);
    server.Recover();
    EXPECT_TRUE(game.AwaitCloud(server, user, 12));
    EXPECT_THAT(changes, ElementsAre(false, true));
    EXPECT_EQ(server.Count(DeviceLoginRoute), 1);
}

TEST_F(Session, RenewsOnlyWhenTheServerRefusesTheSessionAndRetriesTheWriteUntilItLands) {
    const std::string user = game.ConnectAsKnownDevice(server);
    ASSERT_TRUE(game.StartAndLoad());
    ASSERT_TRUE(AwaitLine("Saved: "));
    struct Case {
        int http, grpc; ///< No status: the reply is lost after the server has written.
        int renewals;
    };
    int coins = 20;
    // Two writes refused with 401 may cost one renewal only, since the second refusal comes right
    // after it; the other failures must be retried under the old session.
    for (const auto [http, grpc, renewals] : {Case{500, 13, 0}, Case{503, 14, 0}, Case{0, 0, 0}, Case{401, 16, 1}}) {
        SCOPED_TRACE(http);
        const int renewedBefore = server.Count(RefreshRoute) + server.Count(DeviceLoginRoute);
        // Twice in a row: the same write is refused again after the renewal.
        http ? server.Fail(WriteRoute, http, grpc, 2) : server.Drop(WriteRoute, 2);
        // Each case saves a new number, 21 to 24, so the value left by the case before cannot end
        // the wait.
        game.SaveCoins(++coins);
        EXPECT_TRUE(
            game.RunPacedUntil([&] { return SaveRig::CoinsIn(server.Stored(user, SaveRig::Key)) == coins; }, 15s));
        game.Linger();
        EXPECT_EQ(server.Count(RefreshRoute) + server.Count(DeviceLoginRoute) - renewedBefore, renewals);
        // After a lost reply the server already holds the new save. Meeting it again on the retry
        // must not look like a conflict that the player has to settle.
        EXPECT_FALSE(game.server().IsMergeChoicePending());
        server.Recover();
    }
    EXPECT_THAT(server.Users(), ElementsAre(user));
}

TEST_F(Session, TakesTheServersTimeAndAsksAgainUntilItHasIt) {
    game.ConnectAsKnownDevice(server);
    const int64_t serverTime = int64_t(game.clock.now.unixSeconds()) + 5000;
    server.SetTime(serverTime);
    server.AddOwnRoutes();
    server.Fail(TimeRoute, 503, 14, 1);
    game.Start();
    ASSERT_TRUE(game.AwaitLogin());
    game.Run(1s);
    ASSERT_TRUE(AwaitLine("Can't fetch server time. "));
    // Meanwhile the replies' Date has set it to the second.
    EXPECT_NEAR(GameTime::CurrentGameTime().unixSeconds(), double(serverTime) + 0.5, 0.6);

    server.Stall(TimeRoute, 1);
    game.Run(14s);
    ASSERT_TRUE(game.RunPacedUntil([&] { return server.Count(TimeRoute) == 2; }));
    server.Recover();
    ASSERT_TRUE(game.RunPacedUntil([&] { return game.server().GetService<ServerTime>()->IsTimeSynced().value(); }));
    // Half of the four seconds that the answer took.
    EXPECT_NEAR(GameTime::CurrentGameTime().unixSeconds(), double(serverTime) + 2, 0.9);
}

TEST_F(Session, PicksItsEnvironmentByBuildAndPreference) {
    game.WriteFile("deployment.json", R"({"environments": [{"type": 0}]})");
    game.WriteFile("preferences.json", R"({"Environment": 2})");
    game.Start();
    EXPECT_EQ(game.Logged("No environment found: Staging"), 1);
    // The preference still says 2, yet this build looks for Production: only the development build
    // goes by it.
    game.setup.development = false;
    game.Start();
    EXPECT_EQ(game.Logged("No environment found: Production"), 1);
}

TEST_F(Session, RefusesTokensThatAreMalformedOrWouldBreakAHeader) {
    const std::string claims = "eyJ1aWQiOiJ1IiwiZXhwIjo5fQ"; // {"uid":"u","exp":9}
    // The same claims are accepted here, so the last token below can only be refused for what
    // follows them.
    ASSERT_TRUE(NakamaSession::Restore("a." + claims + ".b"));
    for (const std::string& token : std::vector<std::string>{"", "..", "a.e30.b", "a." + claims + ".b\r\nHost: x"})
        EXPECT_FALSE(NakamaSession::Restore(token)) << token;
}

TEST(FacebookLink, ReportsWhatReallyHappenedExactlyOnce) {
    struct Case {
        const char* token;
        int linkFailure;
        bool linked;
    };
    for (const auto [token, linkFailure, linked] :
         {Case{TestServer::FacebookToken, 0, true}, Case{"", 0, false}, Case{"forged", 0, false},
          Case{TestServer::FacebookToken, 14, false},
          // The account that is said to hold the token does not exist, so the merge fails.
          Case{TestServer::FacebookToken, 6, false}}) {
        SCOPED_TRACE(fmt::format("token '{}', failure {}", token, linkFailure));
        TestServer server;
        SaveRig game;
        Connect(game, server, token);
        if (linkFailure) server.Fail("POST /v2/account/link/facebook", 409, linkFailure);
        ASSERT_TRUE(game.StartAndLoad());

        // A list and not a flag, so that a second report, for which Linger leaves time, would be
        // seen.
        std::vector<bool> results;
        game.session().LinkFacebookAccount(game, [&](bool result) { results.push_back(result); });
        ASSERT_TRUE(game.RunPacedUntil([&] { return !results.empty(); }));
        game.Linger();
        EXPECT_THAT(results, ElementsAre(linked));
        EXPECT_EQ(game.session().IsAuthenticatedWithFacebook(), linked);
        EXPECT_TRUE(game.AwaitLogin());
        EXPECT_EQ(game.Logged(TestServer::FacebookToken), 0);
    }
}

TEST(FacebookLink, ChoosesTheLaterLoginsUntilItIsUndone) {
    TestServer server;
    SaveRig game;
    const std::string user = game.ConnectAsKnownDevice(server);
    ASSERT_TRUE(game.StartAndLoad());
    game.session().LinkFacebookAccount(game, {});
    ASSERT_TRUE(game.RunPacedUntil([&] { return game.session().IsAuthenticatedWithFacebook(); }));

    // Without its stored token the game must log in again. In round 1 the link sends it through
    // Facebook, so the device count stays at 1; unlinking at the end of that round makes round 2 a
    // device login, and the Facebook count stays at 1.
    for (const int deviceLogins : {1, 2}) {
        Preferences::DeleteKey(NakamaServer::TOKEN_KEY);
        game.Start();
        ASSERT_TRUE(game.AwaitLogin());
        EXPECT_EQ(game.server().UserId(), user);
        EXPECT_EQ(server.Count(DeviceLoginRoute), deviceLogins);
        EXPECT_EQ(server.Count("POST /v2/account/authenticate/facebook"), 1);
        game.session().UnlinkFacebookAccount();
    }
}

TEST(NakamaClient, CallsThatFindTheTokenAboutToExpireShareOneRefreshAndKeepBothNewTokens) {
    TestServer server;
    Sandbox game;
    const std::string user = server.AddAccount(KnownDevice);
    const std::string url = server.Url();
    NakamaClient client(
        {EnvironmentType::Dev, "http", "127.0.0.1", std::stoi(url.substr(url.rfind(':') + 1)), TestServer::ServerKey});
    NakamaClient::Session session;
    client.AuthenticateDevice(KnownDevice, "", false, {game, [&](NakamaClient::Session given) { session = given; }});
    ASSERT_TRUE(game.RunPacedUntil([&] { return session != nullptr; }));
    // A copy, because the refresh changes the shared session in place and the old tokens are
    // needed for comparison.
    const NakamaSession before = *session;
    int refreshedEvents = 0;
    client.OnSessionRefreshed.Add(game, [&](const NakamaClient::Session&) { ++refreshedEvents; });

    // Inside the margin, the token counts as expired.
    session->ExpireTime = GameTime::CurrentGameTime() + TimeSpan::FromSeconds(1);
    int answers = 0;
    // The game does not run on between the three reads, so all of them meet the expiring token
    // before a refresh can be answered.
    for (const char* key : {"player_save", "town_save", "world_save"})
        client.ReadObject(session, {"Burgovia", key, user}, {game, [&](const StorageObject&) { ++answers; }});
    ASSERT_TRUE(game.RunPacedUntil([&] { return answers == 3; }));
    EXPECT_EQ(server.Count(RefreshRoute), 1);
    EXPECT_EQ(refreshedEvents, 1);
    EXPECT_EQ(Json::Parse(server.Requests(RefreshRoute).front())["token"], Json(before.RefreshToken));
    EXPECT_NE(session->AuthToken, before.AuthToken);
    EXPECT_NE(session->RefreshToken, before.RefreshToken);
    EXPECT_EQ(session->UserId, user);
}
