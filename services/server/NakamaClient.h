#pragma once

#include <functional>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/server/ServerEnvironments.h"

enum class GRPCStatusCode {
    OK,
    CANCELLED,
    UNKNOWN,
    INVALID_ARGUMENT,
    DEADLINE_EXCEEDED,
    NOT_FOUND,
    ALREADY_EXIST,
    PERMISSION_DENIED,
    RESOURCE_EXHAUSTED,
    FAILED_PRECONDITION,
    ABORTED,
    OUT_OF_RANGE,
    UNIMPLEMENTED,
    INTERNAL,
    UNAVAILABLE,
    DATA_LOSS,
    UNAUTHENTICATED,
};

/// Why a call failed. It holds no secret, so it may be logged.
struct NakamaError {
    std::string message;
    /// Only an error that the server itself answered has one.
    std::optional<GRPCStatusCode> status;

    std::string ToString() const;
};

/// A login, as its token describes it. Its expiry is the token's own, held against the server's clock.
struct NakamaSession {
    /// A token with less than its margin to live might not outlast the journey to the server, so it counts as
    /// expired. The margin is a share of the token's lifetime, so that short tokens are not renewed all the time.
    static constexpr double RefreshMargin = 5, ShortestMargin = 1.5, MarginShare = 0.15;

    std::string AuthToken, RefreshToken, UserId;
    DateTime ExpireTime;
    double Margin = RefreshMargin;

    /// Null for a text that is no session token.
    static std::shared_ptr<NakamaSession> Restore(const std::string& token, const std::string& refreshToken = {});
    bool IsExpired() const;
    /// Sets the margin from the time that a token has left when it is new.
    void MeasureLifetime();
    /// Seconds left by the game clock.
    double SecondsLeft() const;
};

struct StorageObjectId {
    std::string Collection, Key, UserId;
};

struct WriteStorageObject {
    std::string Collection, Key, Value;
    /// Empty writes whatever the server holds; "*" only creates; any other must be the version the server holds.
    std::string Version;
};

/// Both texts are empty when the server has no such object.
struct StorageObject {
    std::string Value, Version;
};

/// Speaks Nakama's HTTP interface. A session that is about to expire is refreshed before it is used, and refreshes that
/// are asked for together go out as one. Every reply's `Date` keeps the game clock by the server's. Each call ends in
/// one of its two callbacks, unless its owner or the client has gone by then.
class NakamaClient : public Tracked {
public:
    using Session = std::shared_ptr<NakamaSession>;
    using OnError = std::function<void(const NakamaError&)>;
    template <class... Result>
    struct Reply {
        Owner owner;
        std::function<void(Result...)> onSuccess;
        OnError onError;
    };

    explicit NakamaClient(const ServerEnvironments::EnvironmentDefinition& environment);

    // These two give a null session for an answer without a usable token.
    void AuthenticateDevice(const std::string& id, const std::string& username, bool create, Reply<Session> reply);
    void AuthenticateFacebook(const std::string& token, bool create, bool importFriends, Reply<Session> reply);
    /// Renews the session in place with both of the new tokens, then raises OnSessionRefreshed.
    void RefreshSession(Session session, Reply<Session> reply);

    void LinkDevice(Session session, const std::string& id, Reply<> reply);
    void LinkCustom(Session session, const std::string& id, Reply<> reply);
    void LinkFacebook(Session session, const std::string& token, bool importFriends, Reply<> reply);

    /// Gives the new version.
    void WriteObject(Session session, const WriteStorageObject& object, Reply<std::string> reply);
    void ReadObject(Session session, const StorageObjectId& id, Reply<StorageObject> reply);
    /// Several in one request, which the server answers from one moment: one object each, in the order asked for, and
    /// an empty one for each that it does not hold.
    void ReadObjects(Session session, const std::vector<StorageObjectId>& ids, Reply<std::vector<StorageObject>> reply);

    // A stock server lacks these two.
    void GetServerTime(Session session, Reply<int64_t> reply);
    void AssociateOrbiskId(Session session, const std::string& id, Reply<> reply);

    /// A session got new tokens.
    Event<Session> OnSessionRefreshed;
    /// A reply's `Date` set the game clock right.
    Event<> OnClockCorrected;

private:
    struct Call {
        std::string method, path;
        Json body;
        Owner owner;
        /// Reads the answer, throwing JsonError if it makes no sense, and gives what to do with the result.
        std::function<std::function<void()>(const Json&)> read;
        OnError onError;
    };

    template <class Result, class Parse>
    static Call Expecting(Reply<Result> reply, Parse parse, std::string method, std::string path, Json body = {});
    static Call Expecting(Reply<> reply, std::string method, std::string path, Json body = {});

    void SendWithServerKey(Call call);
    void SendWithSession(Session session, Call call);
    void Send(const std::string& scheme, const std::string& credential, Call call);

    std::string baseUrl_, serverKey_;
    /// Those waiting for the refresh under way.
    std::vector<Reply<Session>> refreshWaiting_;
};
