/*
 * Speaks to a Nakama server over HTTP with JSON bodies. Each public method describes its request
 * as a Call through Expecting, then hands it to SendWithServerKey when there is no usable session
 * yet, or to SendWithSession, which renews an ageing session first. Both end in Send, which
 * corrects the game clock by the reply's date, checks the status, parses the answer and calls the
 * owner back. Sessions are shared pointers that a refresh changes in place, so whoever holds one
 * sees the new tokens.
 */
#include "services/server/NakamaClient.h"

#include <fmt/core.h>

#include "engine/core/Base64.h"
#include "engine/core/Time.h"
#include "engine/platform/Http.h"
#include "services/server/GameTime.h"

namespace {
/// The server leaves empty fields out.
std::string TextOf(const Json& json) { return json.isNull() ? "" : json.AsString(); }

Json Body(std::string_view key, Json value) { return Json::NewObject({{key, std::move(value)}}); }

// A token that cannot be used gives a null session, not an error, so the receiver has to test for
// it as RefreshSession does.
NakamaClient::Session SessionOf(const Json& answer) {
    return NakamaSession::Restore(TextOf(answer["token"]), TextOf(answer["refresh_token"]));
}

/// A server or a proxy may quote the request in its complaint.
std::string WithoutSecrets(std::string message, const std::vector<std::string>& secrets) {
    // An empty secret is skipped because it would be found at each position. The search goes on
    // after the three stars: with "abc" in "id abc bad" the match is at 3 and the next search
    // starts at 6, so the replacement itself is not searched again.
    for (const std::string& secret : secrets)
        for (size_t at = 0; !secret.empty() && (at = message.find(secret, at)) != message.npos; at += 3)
            message.replace(at, secret.size(), "***");
    return message;
}

// Status 0 means that no HTTP answer came, so the transport's own text is used and no gRPC status
// is set. A body that is not JSON, such as a proxy's HTML page with a 502, becomes "HTTP status
// 502".
NakamaError ErrorOf(const HttpResponse& response) {
    if (response.status == 0) return {response.error};
    try {
        const Json body = Json::Parse(response.body);
        return {TextOf(body["message"]), GRPCStatusCode(body["code"].AsInt())};
    } catch (const JsonError&) {
        return {fmt::format("HTTP status {}", response.status)};
    }
}
} // namespace

std::string NakamaError::ToString() const {
    return status ? fmt::format("{} (status {} {})", message, int(*status), EnumName(*status)) : message;
}

std::shared_ptr<NakamaSession> NakamaSession::Restore(const std::string& token, const std::string& refreshToken) {
    // The token goes into a header, where a line break would begin another.
    if (std::ranges::count(token, '.') != 2 || std::ranges::any_of(token, [](char c) { return c <= ' '; })) return {};
    // The claims are the middle of the three parts. In "aa.bbb.cc" begin is 3 and the last dot is
    // at 6, which leaves the 3 characters "bbb".
    const size_t begin = token.find('.') + 1;
    try {
        const Json claims = Json::Parse(Base64::Decode(token.substr(begin, token.rfind('.') - begin)).value_or(""));
        return std::make_shared<NakamaSession>(token, refreshToken, claims["uid"].AsString(),
                                               DateTime::FromUnixSeconds(claims["exp"].AsDouble()));
    } catch (const JsonError&) {
        return {};
    }
}

// Counts as expired Margin seconds early, so that the token is renewed before the server begins to
// refuse it.
bool NakamaSession::IsExpired() const { return SecondsLeft() <= Margin; }

// Takes a share of the time left, within the two limits, so that a short-lived token is not due
// for renewal as soon as it arrives. Call it when the token is fresh: later on, the time left no
// longer stands for the whole lifetime.
void NakamaSession::MeasureLifetime() {
    Margin = std::clamp(SecondsLeft() * MarginShare, ShortestMargin, RefreshMargin);
}

// Reckoned by GameTime, so a correction from the server's date shifts it at once. Negative once
// the time has passed.
double NakamaSession::SecondsLeft() const { return (ExpireTime - GameTime::CurrentGameTime()).totalSeconds(); }

NakamaClient::NakamaClient(const ServerEnvironments::EnvironmentDefinition& environment)
    : baseUrl_(fmt::format("{}://{}:{}", environment.scheme, environment.host, environment.port)),
      serverKey_(environment.serverKey) {}

// Splits the work in two: read parses the answer and returns onSuccess bound to the result,
// without calling it. Send can then catch a parser's JsonError without also catching what
// onSuccess throws. The reply needs an onSuccess here, because once bound an empty one no longer
// looks empty to the test in Send.
template <class Result, class Parse>
NakamaClient::Call NakamaClient::Expecting(Reply<Result> reply, Parse parse, std::string method, std::string path,
                                           Json body) {
    const auto read = [parse, onSuccess = reply.onSuccess](const Json& answer) {
        return std::bind_front(onSuccess, Result(parse(answer)));
    };
    return {std::move(method), std::move(path), std::move(body), reply.owner, read, reply.onError};
}

// For calls whose answer carries nothing of use. Send still requires a JSON object, so "{}" will
// do but "[]" is reported as an error.
NakamaClient::Call NakamaClient::Expecting(Reply<> reply, std::string method, std::string path, Json body) {
    const auto read = [onSuccess = reply.onSuccess](const Json&) { return onSuccess; };
    return {std::move(method), std::move(path), std::move(body), reply.owner, read, reply.onError};
}

void NakamaClient::AuthenticateDevice(const std::string& id, const std::string& username, bool create,
                                      Reply<Session> reply) {
    // The name is part of the query and has to be escaped; the id travels in the body.
    const auto path =
        fmt::format("/v2/account/authenticate/device?create={}&username={}", create, Http::Escape(username));
    SendWithServerKey(Expecting(reply, SessionOf, "POST", path, Body("id", id)));
}

void NakamaClient::AuthenticateFacebook(const std::string& token, bool create, bool importFriends,
                                        Reply<Session> reply) {
    const auto path = fmt::format("/v2/account/authenticate/facebook?create={}&sync={}", create, importFriends);
    SendWithServerKey(Expecting(reply, SessionOf, "POST", path, Body("token", token)));
}

// A non-empty refreshWaiting_ is the sign that a refresh is under way. Those who join it receive
// the session of the first caller, not the one they passed, so callers are expected to share one
// session. It goes out with the server key, since SendWithSession would come back here.
void NakamaClient::RefreshSession(Session session, Reply<Session> reply) {
    // Only one refresh at a time: the ones asked for meanwhile share its answer.
    if (!refreshWaiting_.empty()) return refreshWaiting_.push_back(reply);
    refreshWaiting_ = {reply};

    // The list is emptied before anyone is told, so a callback that asks for another refresh
    // starts a new one instead of joining the finished one. Replies whose owner has gone are
    // dropped.
    const auto done = [this](const std::function<void(const Reply<Session>&)>& tell) {
        for (const auto& waiting : std::exchange(refreshWaiting_, {}))
            if (waiting.owner) tell(waiting);
    };
    const auto onSuccess = [this, session, done](Session renewed) {
        if (!renewed)
            return done([](const Reply<Session>& waiting) {
                if (waiting.onError) waiting.onError({"The refreshed session makes no sense"});
            });
        // The old refresh token still works, but the new one lasts longer.
        if (renewed->RefreshToken.empty()) renewed->RefreshToken = session->RefreshToken;
        *session = *renewed;
        // Has to follow the copy, which overwrites Margin along with the rest.
        session->MeasureLifetime();
        // Listeners hear of the new tokens before the waiting calls are sent on with them.
        OnSessionRefreshed(session);
        done([session](const Reply<Session>& waiting) {
            if (waiting.onSuccess) waiting.onSuccess(session);
        });
    };
    const auto onError = [done](const NakamaError& error) {
        done([&](const Reply<Session>& waiting) {
            if (waiting.onError) waiting.onError(error);
        });
    };
    // Refreshing takes the server key, and the refresh token goes in a field called "token".
    SendWithServerKey(Expecting(Reply<Session>{this, onSuccess, onError}, SessionOf, "POST",
                                "/v2/account/session/refresh", Body("token", session->RefreshToken)));
}

void NakamaClient::LinkDevice(Session session, const std::string& id, Reply<> reply) {
    SendWithSession(session, Expecting(reply, "POST", "/v2/account/link/device", Body("id", id)));
}

void NakamaClient::LinkCustom(Session session, const std::string& id, Reply<> reply) {
    SendWithSession(session, Expecting(reply, "POST", "/v2/account/link/custom", Body("id", id)));
}

void NakamaClient::LinkFacebook(Session session, const std::string& token, bool importFriends, Reply<> reply) {
    const auto path = fmt::format("/v2/account/link/facebook?sync={}", importFriends);
    SendWithSession(session, Expecting(reply, "POST", path, Body("token", token)));
}

// Gives back the version that the server assigned. Passing it with the next write makes that write
// fail if someone else has changed the object in between; without a version the write is
// unconditional.
void NakamaClient::WriteObject(Session session, const WriteStorageObject& object, Reply<std::string> reply) {
    Json entry = Json::NewObject({{"collection", object.Collection}, {"key", object.Key}, {"value", object.Value}});
    if (!object.Version.empty()) entry.Set("version", object.Version);
    // One object is sent, so the first acknowledgement is its own.
    const auto parse = [](const Json& answer) { return answer["acks"][size_t(0)]["version"].AsString(); };
    SendWithSession(session, Expecting(reply, parse, "PUT", "/v2/storage", Body("objects", Json::NewArray({entry}))));
}

void NakamaClient::ReadObject(Session session, const StorageObjectId& id, Reply<StorageObject> reply) {
    // Without the user id the server would find nothing, which looks just like having no save.
    const Json entry = Json::NewObject({{"collection", id.Collection}, {"key", id.Key}, {"user_id", id.UserId}});
    const auto parse = [id](const Json& answer) -> StorageObject {
        // The server leaves an empty list out, so null means that there is no such object. The
        // caller gets an empty StorageObject and no error.
        if (answer["objects"].isNull()) return {};
        for (const Json& object : answer["objects"].AsArray())
            if (object["collection"] == id.Collection && object["key"] == id.Key)
                return {object["value"].AsString(), TextOf(object["version"])};
        // Taking this for "no save" would let a fresh record replace the true one.
        if (answer["objects"].size() > 0) throw JsonError("it is not the object that was asked for");
        return {};
    };
    SendWithSession(session,
                    Expecting(reply, parse, "POST", "/v2/storage", Body("object_ids", Json::NewArray({entry}))));
}

// Results keep the order of ids, whatever order the server answers in, and objects that were not
// found stay empty. Asking for A and B when only B exists gives an empty first entry and a filled
// second one.
void NakamaClient::ReadObjects(Session session, const std::vector<StorageObjectId>& ids,
                               Reply<std::vector<StorageObject>> reply) {
    std::vector<Json> entries;
    for (const StorageObjectId& id : ids)
        entries.push_back(Json::NewObject({{"collection", id.Collection}, {"key", id.Key}, {"user_id", id.UserId}}));
    const auto parse = [ids](const Json& answer) {
        std::vector<StorageObject> objects(ids.size());
        if (answer["objects"].isNull()) return objects;
        for (const Json& object : answer["objects"].AsArray()) {
            bool asked = false;
            // Goes on after a match, so an id that was asked for twice is filled in both places.
            for (size_t index = 0; index < ids.size(); ++index)
                if (object["collection"] == ids[index].Collection && object["key"] == ids[index].Key) {
                    objects[index] = {object["value"].AsString(), TextOf(object["version"])};
                    asked = true;
                }
            // Taking this for "no save" would let a fresh record replace the true one.
            if (!asked) throw JsonError("it is not an object that was asked for");
        }
        return objects;
    };
    SendWithSession(session,
                    Expecting(reply, parse, "POST", "/v2/storage", Body("object_ids", Json::NewArray(entries))));
}

void NakamaClient::GetServerTime(Session session, Reply<int64_t> reply) {
    // The server's own routes give 64-bit numbers as texts, so an added one may too.
    const auto parse = [](const Json& answer) {
        // Takes both 1700000000 and "1700000000"; the text form is parsed once more to get at the
        // number.
        const Json& seconds = answer["epoch_seconds"];
        return (seconds.isString() ? Json::Parse(seconds.AsString()) : seconds).AsInt64();
    };
    SendWithSession(session, Expecting(reply, parse, "GET", "/v2/server_time"));
}

void NakamaClient::AssociateOrbiskId(Session session, const std::string& id, Reply<> reply) {
    SendWithSession(session, Expecting(reply, "PUT", "/v2/account/associate_orbisk_id/" + Http::Escape(id)));
}

// HTTP Basic credentials have the form name:password; the server key is the name and the password
// is empty.
void NakamaClient::SendWithServerKey(Call call) { Send("Basic ", Base64::Encode(serverKey_ + ":"), std::move(call)); }

// Without a refresh token there is nothing to renew with, so the call goes out even if the session
// has expired, and the server decides.
void NakamaClient::SendWithSession(Session session, Call call) {
    if (session->RefreshToken.empty() || !session->IsExpired())
        return Send("Bearer ", session->AuthToken, std::move(call));

    // After a failed refresh the old token is tried: it may still be good, and if not the caller hears a 401.
    const auto goOn = [this, session, call](const Session&) { Send("Bearer ", session->AuthToken, call); };
    RefreshSession(session, {this, goOn, [goOn](const NakamaError&) { goOn(nullptr); }});
}

void NakamaClient::Send(const std::string& scheme, const std::string& credential, Call call) {
    HttpRequest request{call.method,
                        baseUrl_ + call.path,
                        {"Authorization: " + scheme + credential, "Content-Type: application/json"},
                        call.body.isNull() ? "" : call.body.Dump()};
    // Collected while call is still whole, as the handler below takes it over by move.
    const std::vector secrets{credential, serverKey_, TextOf(call.body["id"]), TextOf(call.body["token"])};

    Http::Send(this, std::move(request),
               [this, call = std::move(call), secrets, askedAt = Time::RealNow()](const HttpResponse& response) {
                   // Before anything is told of the answer, so that expiry times are reckoned by the server's clock.
                   if (const auto date = GameTime::ParseHttpDate(response.date))
                       if (GameTime::ObserveServerDate(*date, askedAt, Time::RealNow())) OnClockCorrected();
                   // The request belongs to the client and not to the caller, so the clock is
                   // corrected even if the caller has gone by now; only the callbacks are skipped.
                   if (!call.owner) return;
                   const auto fail = [&](NakamaError error) {
                       error.message = WithoutSecrets(std::move(error.message), secrets);
                       if (call.onError) call.onError(error);
                   };
                   // Integer division lets 200 to 299 through: 204 gives 2, while 401 gives 4 and
                   // a failed connection, 0, gives 0.
                   if (response.status / 100 != 2) return fail(ErrorOf(response));

                   std::function<void()> succeed;
                   try {
                       const Json answer = Json::Parse(response.body);
                       if (!answer.isObject()) throw JsonError("expected an object");
                       // Only prepares the callback. It runs after the try block, so a JsonError
                       // thrown by the caller's own code is not reported as a bad answer.
                       succeed = call.read(answer);
                   } catch (const JsonError& error) {
                       return fail({fmt::format("The answer makes no sense: {}", error.what())});
                   }
                   if (succeed) succeed();
               });
}
