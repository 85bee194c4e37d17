#include "tests/support/TestServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <cctype>
#include <condition_variable>
#include <ctime>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Base64.h"
#include "engine/core/Json.h"

namespace {

using nlohmann::json;

constexpr const char* SaveCollection = "Burgovia";
constexpr std::size_t MaxRequestBytes = 256 * 1024;

/// Thrown by a route to answer with an error.
struct Refusal {
    int status, code;
    std::string message;
};

/// A number as the server's database writes it: every digit, no exponent, and as many decimals as were sent.
std::string PlainNumber(std::string_view number) {
    std::string sign;
    if (number.starts_with('-')) sign = "-", number.remove_prefix(1);
    const size_t e = number.find_first_of("eE");
    const int exponent = e == number.npos ? 0 : std::stoi(std::string(number.substr(e + 1)));
    const std::string_view mantissa = number.substr(0, e);
    const size_t point = mantissa.find('.');
    const std::string whole(mantissa.substr(0, point));
    const std::string fraction(point == mantissa.npos ? "" : mantissa.substr(point + 1));
    std::string digits = whole + fraction;
    long long at = static_cast<long long>(whole.size()) + exponent;
    const long long scale = std::max(0LL, static_cast<long long>(fraction.size()) - exponent);
    if (at <= 0) digits.insert(0, static_cast<size_t>(1 - at), '0'), at = 1;
    const long long wanted = at + scale;
    if (static_cast<long long>(digits.size()) < wanted) digits.append(static_cast<size_t>(wanted) - digits.size(), '0');
    digits.resize(static_cast<size_t>(wanted));
    std::string integer = digits.substr(0, static_cast<size_t>(at));
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    std::string text = integer + (scale > 0 ? "." + digits.substr(static_cast<size_t>(at)) : "");
    if (text.find_first_not_of("0.") == text.npos) sign.clear();
    return sign + text;
}

/// Writes the next value of a text that is known to be JSON as the server gives it back: keys by length and then bytes
/// with a space after every colon and comma, or, for `Stored`, keys by bytes and no spaces.
std::string Canonical(std::string_view& text, bool asServed) {
    const auto skip = [&] {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    };
    const auto take = [&](size_t count) {
        const std::string_view taken = text.substr(0, count);
        text.remove_prefix(count);
        return taken;
    };
    const std::string comma = asServed ? ", " : ",", colon = asServed ? ": " : ":";
    skip();
    const char first = text.front();
    if (first == '{' || first == '[') {
        take(1);
        std::vector<std::pair<std::string, std::string>> members;
        for (skip(); text.front() != (first == '{' ? '}' : ']'); skip()) {
            if (text.front() == ',') take(1), skip();
            std::string key;
            if (first == '{') {
                key = json::parse(Canonical(text, false)).get<std::string>();
                skip();
                take(1);
            }
            members.emplace_back(std::move(key), Canonical(text, asServed));
        }
        take(1);
        if (first == '{')
            std::ranges::sort(members, [&](const auto& a, const auto& b) {
                return asServed && a.first.size() != b.first.size() ? a.first.size() < b.first.size()
                                                                    : a.first < b.first;
            });
        std::string out(1, first);
        for (const auto& [key, value] : members)
            out += (out.size() > 1 ? comma : "") + (first == '{' ? json(key).dump() + colon : "") + value;
        return out + (first == '{' ? '}' : ']');
    }
    if (first == '"') {
        size_t end = 1;
        while (text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        return json::parse(take(end + 1)).dump();
    }
    const size_t end = std::min(text.find_first_of(",]} \t\r\n"), text.size());
    const std::string_view token = take(end);
    return first == '-' || std::isdigit(static_cast<unsigned char>(first)) ? PlainNumber(token) : std::string(token);
}

std::string Reserialised(const std::string& value, bool asServed = true) {
    std::string_view text = value;
    return Canonical(text, asServed);
}

/// The database keeps no NUL, nor half of a surrogate pair; such a value fails the whole write.
bool CannotBeStored(std::string_view text) {
    bool highBefore = false;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\\') {
            if (highBefore) return true;
            continue;
        }
        if (text[at + 1] != 'u') {
            if (highBefore) return true;
            ++at;
            continue;
        }
        const int unit = std::stoi(std::string(text.substr(at + 2, 4)), nullptr, 16);
        const bool high = unit >= 0xD800 && unit < 0xDC00, low = unit >= 0xDC00 && unit < 0xE000;
        if (unit == 0 || (low && !highBefore) || (highBefore && !low)) return true;
        highBefore = high;
        at += 5;
    }
    return highBefore;
}

/// Opaque, as the server's are, and the same for the same text sent.
std::string VersionOfText(const std::string& text) {
    const std::size_t hash = std::hash<std::string>{}(text);
    return fmt::format("{:016x}{:016x}", hash, std::hash<std::string>{}(text + "/"));
}

std::string HttpDate(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return text;
}

std::string Base64Url(const std::string& text) {
    std::string encoded = Base64::Encode(text);
    std::erase(encoded, '=');
    std::ranges::replace(encoded, '+', '-');
    std::ranges::replace(encoded, '/', '_');
    return encoded;
}

} // namespace

struct TestServer::State {
    struct Account {
        std::string id, facebook, custom;
        std::vector<std::string> devices;
    };
    struct Grant {
        std::string user;
        std::int64_t expires;
    };
    struct Failure {
        int status, code, times;
    };
    struct Delay {
        double seconds;
        int times;
    };
    struct StoredObject {
        /// As it was written.
        std::string text;
        std::string version;
    };

    httplib::Server http;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable recovered;
    int recoveries = 0;
    std::map<std::string, Failure> failures;
    std::map<std::string, int> stalls, drops;
    std::map<std::string, Delay> delays;
    bool ownRoutes = false;
    std::map<std::string, std::vector<std::string>> requests;

    std::optional<std::int64_t> fixedTime;
    int tokenLifetime = 60;
    std::vector<Account> accounts;
    std::map<std::string, Grant> tokens, refreshTokens;
    std::map<std::tuple<std::string, std::string, std::string>, StoredObject> objects; // By user, collection and key.
    std::vector<std::string> tracked;

    std::int64_t Now() const { return fixedTime.value_or(std::time(nullptr)); }

    Account& NewAccount() {
        accounts.emplace_back().id = fmt::format("00000000-0000-4000-8000-{:012}", accounts.size() + 1);
        return accounts.back();
    }

    Account* Owner(const std::string& kind, const std::string& id) {
        for (Account& account : accounts) {
            if (kind == "device" ? std::ranges::count(account.devices, id) > 0
                                 : (kind == "custom" ? account.custom : account.facebook) == id)
                return &account;
        }
        return nullptr;
    }

    static void Attach(Account& account, const std::string& kind, const std::string& id) {
        if (kind == "device")
            account.devices.push_back(id);
        else
            (kind == "custom" ? account.custom : account.facebook) = id;
    }

    static std::string Credential(const std::string& kind, const json& body) {
        if (kind == "facebook") {
            std::string token = body.value("token", "");
            if (token.empty()) throw Refusal{400, 3, "Facebook access token is required."};
            if (!token.starts_with(FacebookToken)) throw Refusal{401, 16, "Could not authenticate Facebook profile."};
            return token;
        }
        std::string id = body.value("id", "");
        if (id.size() < (kind == "device" ? 10u : 6u) || id.size() > 128) throw Refusal{400, 3, "ID invalid."};
        return id;
    }

    std::string Issue(std::map<std::string, Grant>& issued, const std::string& user, int lifetime) {
        std::string claims = json{
            {"tid", std::to_string(tokens.size() + refreshTokens.size())},
            {"uid", user},
            {"usn", "player"},
            {"exp",
             Now() + lifetime}}.dump();
        std::string token = "eyJhbGciOiJIUzI1NiJ9." + Base64Url(claims) + ".signature";
        issued[token] = {user, Now() + lifetime};
        return token;
    }

    json Session(const std::string& user) {
        json session = {{"token", Issue(tokens, user, tokenLifetime)}};
        session["refresh_token"] = Issue(refreshTokens, user, 3600);
        return session;
    }

    static void CheckServerKey(const httplib::Request& request) {
        if (request.get_header_value("Authorization") !=
            httplib::make_basic_authentication_header(ServerKey, "").second)
            throw Refusal{401, 16, "Server key invalid"};
    }

    Account& Caller(const httplib::Request& request) {
        std::string header = request.get_header_value("Authorization");
        if (!header.starts_with("Bearer ")) throw Refusal{401, 16, "Auth token required"};
        auto grant = tokens.find(header.substr(7));
        if (grant == tokens.end() || grant->second.expires <= Now()) throw Refusal{401, 16, "Auth token invalid"};
        return *std::ranges::find(accounts, grant->second.user, &Account::id);
    }

    json Authenticate(const httplib::Request& request, const std::string& kind, const json& body) {
        CheckServerKey(request);
        std::string id = Credential(kind, body);
        if (Account* account = Owner(kind, id)) return Session(account->id);
        if (request.get_param_value("create") == "false") throw Refusal{404, 5, "User account not found."};
        Account& account = NewAccount();
        Attach(account, kind, id);
        json session = Session(account.id);
        session["created"] = true;
        return session;
    }

    json Refresh(const httplib::Request& request, const json& body) {
        CheckServerKey(request);
        auto grant = refreshTokens.find(body.value("token", ""));
        if (grant == refreshTokens.end() || grant->second.expires <= Now())
            throw Refusal{401, 16, "Refresh token invalid or expired."};
        return Session(grant->second.user);
    }

    json Link(Account& caller, const std::string& kind, const json& body) {
        std::string id = Credential(kind, body);
        Account* owner = Owner(kind, id);
        if (owner && owner != &caller) throw Refusal{409, 6, "ID is already in use."};
        if (!owner) Attach(caller, kind, id);
        return json::object();
    }

    static json Describe(const Account& account) {
        json answer = {{"user", {{"id", account.id}, {"username", "player"}}}, {"wallet", "{}"}};
        for (const std::string& device : account.devices) answer["devices"].push_back({{"id", device}});
        return answer;
    }

    json Write(const Account& caller, const json& body) {
        // One object that fails its check rejects the whole batch.
        std::vector<std::pair<std::tuple<std::string, std::string, std::string>, StoredObject>> accepted;
        for (const json& object : body.at("objects")) {
            const std::string text = object.at("value").get<std::string>();
            if (CannotBeStored(text)) throw Refusal{500, 13, "Error writing storage objects."};
            // The game's reader takes numbers too large to hold, the library's takes any depth: either will do.
            bool isObject = false;
            try {
                isObject = Json::Parse(text).isObject();
            } catch (const JsonError&) {
                isObject = json::accept(text) && json::parse(text).is_object();
            }
            if (!isObject) throw Refusal{400, 3, "Value must be a JSON object."};
            std::tuple<std::string, std::string, std::string> id{caller.id, object.at("collection"), object.at("key")};
            const auto stored = objects.find(id);
            if (object.contains("version")) {
                const std::string version = object.at("version");
                const bool matches = version == "*" ? stored == objects.end()
                                                    : stored != objects.end() && stored->second.version == version;
                if (!matches) throw Refusal{400, 3, "Storage write rejected - version check failed."};
            }
            accepted.push_back({id, {text, VersionOfText(text)}});
        }
        json answer;
        for (auto& [id, object] : accepted) {
            answer["acks"].push_back({{"collection", std::get<1>(id)},
                                      {"key", std::get<2>(id)},
                                      {"version", object.version},
                                      {"user_id", caller.id}});
            objects[id] = std::move(object);
        }
        return answer;
    }

    json Read(const Account& caller, const json& body) {
        json answer = json::object();
        for (json id : body.at("object_ids")) {
            auto found = objects.find({caller.id, id.at("collection"), id.at("key")});
            if (id.value("user_id", "") != caller.id || found == objects.end()) continue;
            id["value"] = Reserialised(found->second.text); // Never the bytes that were sent.
            id["version"] = found->second.version;
            id["permission_read"] = 1;
            id["permission_write"] = 1;
            answer["objects"].push_back(id);
        }
        return answer;
    }

    json Answer(const httplib::Request& request, const std::string& route) {
        if (request.body.size() > MaxRequestBytes) throw Refusal{400, 3, "http: request body too large"};
        json body = request.body.empty() ? json::object() : json::parse(request.body);
        std::string last = route.substr(route.rfind('/') + 1);

        if (route.starts_with("POST /v2/account/authenticate/")) return Authenticate(request, last, body);
        if (route == "POST /v2/account/session/refresh") return Refresh(request, body);
        if (route.starts_with("POST /v2/account/link/")) return Link(Caller(request), last, body);
        if (route == "GET /v2/account") return Describe(Caller(request));
        if (route == "PUT /v2/storage") return Write(Caller(request), body);
        if (route == "POST /v2/storage") return Read(Caller(request), body);
        if (route == "GET /healthcheck") return json::object();
        if (route == "POST /track") {
            if (!body.is_array()) return 0;
            for (const json& event : body) tracked.push_back(event.dump());
            return 1;
        }
        if (!ownRoutes) throw Refusal{404, 5, "Not Found"};
        if (route == "GET /v2/server_time") {
            Caller(request);
            return {{"epoch_seconds", Now()}};
        }
        if (route.starts_with("PUT /v2/account/associate_orbisk_id/")) {
            Caller(request);
            return json::object();
        }
        throw Refusal{404, 5, "Not Found"};
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        std::string route = request.method + " " + request.path;
        requests[route].push_back(request.body);
        if (stalls[route] > 0) {
            --stalls[route];
            recovered.wait(lock, [this, seen = recoveries] { return recoveries != seen; });
        }
        if (Delay& delay = delays[route]; delay.times > 0) {
            --delay.times;
            recovered.wait_for(lock, std::chrono::duration<double>(delay.seconds),
                               [this, seen = recoveries] { return recoveries != seen; });
        }
        response.set_header("Date", HttpDate(Now()));

        auto refuse = [&](const Refusal& refusal) {
            response.status = refusal.status;
            response.set_content(json{{"code", refusal.code}, {"message", refusal.message}}.dump(), "application/json");
        };
        if (Failure& failure = failures[route]; failure.times > 0) {
            --failure.times;
            return refuse({failure.status, failure.code, "Told to fail."});
        }
        try {
            const std::string text = Answer(request, route).dump();
            const bool lost = drops[route] > 0;
            if (lost) --drops[route];
            // Chunked, as a real server sends its larger answers. A lost reply ends before its first chunk.
            response.set_chunked_content_provider("application/json",
                                                  [text, lost](std::size_t, httplib::DataSink& sink) {
                                                      if (lost) return false;
                                                      sink.write(text.data(), text.size());
                                                      sink.done();
                                                      return true;
                                                  });
        } catch (const Refusal& refusal) {
            refuse(refusal);
        } catch (const json::exception& error) {
            refuse({400, 3, error.what()});
        }
    }
};

TestServer::TestServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    auto handle = [&state](const httplib::Request& request, httplib::Response& response) {
        state.Handle(request, response);
    };
    state.http.Get(".*", handle).Post(".*", handle).Put(".*", handle);
    // Connections are kept open between requests, as a real server keeps them, so that a reply lost on one that the
    // game used before meets libcurl's own resending. Each open connection holds a worker until the game closes it.
    state.http.set_keep_alive_max_count(100).set_keep_alive_timeout(5).set_tcp_nodelay(true);
    state.http.new_task_queue = [] { return new httplib::ThreadPool(32); };
    state.port = state.http.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.http.listen_after_bind(); });
    while (!state.http.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    Recover();
    state_->http.stop();
    state_->thread.join();
}

std::string TestServer::Url() const { return fmt::format("http://127.0.0.1:{}", state_->port); }

std::string TestServer::Deployment(const std::string& facebookToken) const {
    json deployment = {
        {"mixpanelToken", MixpanelToken}, {"mixpanelUrl", Url()}, {"facebookAccessToken", facebookToken}};
    for (int type = 0; type < 4; ++type) {
        deployment["environments"].push_back({{"type", type},
                                              {"scheme", "http"},
                                              {"host", "127.0.0.1"},
                                              {"port", state_->port},
                                              {"serverKey", ServerKey}});
    }
    return deployment.dump();
}

void TestServer::SetTime(std::int64_t seconds) {
    std::scoped_lock lock(state_->mutex);
    state_->fixedTime = seconds;
}

void TestServer::SetTokenLifetime(int seconds) {
    std::scoped_lock lock(state_->mutex);
    state_->tokenLifetime = seconds;
}

void TestServer::Fail(const std::string& route, int httpStatus, int grpcCode, int times) {
    std::scoped_lock lock(state_->mutex);
    state_->failures[route] = {httpStatus, grpcCode, times};
}

void TestServer::AddOwnRoutes() {
    std::scoped_lock lock(state_->mutex);
    state_->ownRoutes = true;
}

void TestServer::Drop(const std::string& route, int times) {
    std::scoped_lock lock(state_->mutex);
    state_->drops[route] = times;
}

void TestServer::Delay(const std::string& route, double seconds, int times) {
    std::scoped_lock lock(state_->mutex);
    state_->delays[route] = {seconds, times};
}

void TestServer::Stall(const std::string& route, int times) {
    std::scoped_lock lock(state_->mutex);
    state_->stalls[route] = times;
}

void TestServer::Recover() {
    std::scoped_lock lock(state_->mutex);
    state_->failures.clear();
    state_->stalls.clear();
    state_->drops.clear();
    state_->delays.clear();
    ++state_->recoveries;
    state_->recovered.notify_all();
}

std::string TestServer::AddAccount(const std::string& deviceId, const std::string& facebookToken) {
    std::scoped_lock lock(state_->mutex);
    State::Account& account = state_->NewAccount();
    if (!deviceId.empty()) account.devices.push_back(deviceId);
    account.facebook = facebookToken;
    return account.id;
}

std::string TestServer::UserOf(const std::string& deviceId) const {
    std::scoped_lock lock(state_->mutex);
    const State::Account* account = state_->Owner("device", deviceId);
    return account ? account->id : "";
}

std::vector<std::string> TestServer::Users() const {
    std::scoped_lock lock(state_->mutex);
    std::vector<std::string> users;
    for (const State::Account& account : state_->accounts) users.push_back(account.id);
    return users;
}

void TestServer::Store(const std::string& userId, const std::string& key, const std::string& value) {
    std::scoped_lock lock(state_->mutex);
    state_->objects[{userId, SaveCollection, key}] = {value, VersionOfText(value)};
}

std::string TestServer::VersionOf(const std::string& userId, const std::string& key) const {
    std::scoped_lock lock(state_->mutex);
    auto found = state_->objects.find({userId, SaveCollection, key});
    return found == state_->objects.end() ? "" : found->second.version;
}

std::optional<std::string> TestServer::Stored(const std::string& userId, const std::string& key) const {
    std::scoped_lock lock(state_->mutex);
    auto found = state_->objects.find({userId, SaveCollection, key});
    if (found == state_->objects.end()) return std::nullopt;
    return Reserialised(found->second.text, false);
}

std::vector<std::string> TestServer::Requests(const std::string& route) const {
    std::scoped_lock lock(state_->mutex);
    return state_->requests[route];
}

std::vector<std::string> TestServer::TrackedEvents() const {
    std::scoped_lock lock(state_->mutex);
    return state_->tracked;
}
