#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A game server and Mixpanel endpoint on the loopback interface. It answers as a stock Nakama server does: sessions of
/// 60 s, a `Date` header on every reply, connections kept open between requests, stored values given back re-serialised
/// (numbers as written), and real version checks. The two endpoints that were added to our own servers are there only
/// when asked for. It can be told to fail, to lose its replies, to be slow or to stall. A route is written as method
/// and path: "PUT /v2/storage".
class TestServer {
public:
    static constexpr const char* ServerKey = "loopback-server-key";
    static constexpr const char* MixpanelToken = "loopback-mixpanel-token";
    /// Facebook vouches for the tokens that begin like this one; equal tokens are the same person.
    static constexpr const char* FacebookToken = "facebook-token";

    TestServer();
    ~TestServer();

    std::string Url() const;
    /// The text of a `deployment.json` that points every environment and Mixpanel here.
    std::string Deployment(const std::string& facebookToken = FacebookToken) const;

    /// Stops the server's clock at a Unix time. Until then it follows the system's.
    void SetTime(std::int64_t seconds);
    void SetTokenLifetime(int seconds);
    /// Serves `GET /v2/server_time` and `PUT /v2/account/associate_orbisk_id/{id}`, which a stock server lacks.
    void AddOwnRoutes();
    /// Answers the next `times` requests of a route with an error.
    void Fail(const std::string& route, int httpStatus, int grpcCode, int times = 1'000'000);
    /// Carries out the next `times` requests of a route, then closes the connection instead of replying.
    void Drop(const std::string& route, int times = 1'000'000);
    /// Holds the next `times` requests of a route for so many real seconds before carrying them out.
    void Delay(const std::string& route, double seconds, int times = 1'000'000);
    /// Keeps the next `times` requests of a route waiting, unhandled, so that later ones can overtake them.
    void Stall(const std::string& route, int times = 1'000'000);
    /// Ends all failures and lets the stalled requests go on.
    void Recover();

    /// Makes an account, as another device would have, and returns its user id.
    std::string AddAccount(const std::string& deviceId, const std::string& facebookToken = "");
    /// The user id that a device id logs in to, or an empty text.
    std::string UserOf(const std::string& deviceId) const;
    /// All user ids, oldest first.
    std::vector<std::string> Users() const;
    void Store(const std::string& userId, const std::string& key, const std::string& value);
    /// The version that a read would give with the object, or an empty text.
    std::string VersionOf(const std::string& userId, const std::string& key) const;
    /// A save's text, parsed and written again: keys sorted, no spaces.
    std::optional<std::string> Stored(const std::string& userId, const std::string& key) const;

    /// The bodies of the requests that have arrived on a route, in order.
    std::vector<std::string> Requests(const std::string& route) const;
    int Count(const std::string& route) const { return static_cast<int>(Requests(route).size()); }
    /// The Mixpanel events accepted so far, each as JSON text.
    std::vector<std::string> TrackedEvents() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
