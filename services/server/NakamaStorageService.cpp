#include "services/server/NakamaStorageService.h"

#include "engine/platform/Preferences.h"

namespace {
constexpr const char* VersionCheckFailed = "version check failed";

/// The server gives a value back with its keys in another order and its numbers rewritten.
bool SameJson(const Json& a, const Json& b) {
    if (a.isObject() != b.isObject()) return false;
    if (!a.isObject()) {
        if (a.isArray() && b.isArray()) {
            if (a.size() != b.size()) return false;
            for (size_t index = 0; index < a.size(); ++index)
                if (!SameJson(a[index], b[index])) return false;
            return true;
        }
        return a == b;
    }
    if (a.keys().size() != b.keys().size()) return false;
    for (const std::string& key : a.keys())
        if (!b.Find(key) || !SameJson(a[key], b[key])) return false;
    return true;
}

bool SameValue(const std::string& a, const std::string& b) {
    try {
        return SameJson(Json::Parse(a), Json::Parse(b));
    } catch (const JsonError&) {
        return false;
    }
}

/// The same for the same text in every build, unlike std::hash.
std::string Fingerprint(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (const unsigned char letter : text) hash = (hash ^ letter) * 1099511628211ull;
    return fmt::format("{:016x}", hash);
}

/// Errors that the same request will meet again: a malformed or oversized value, a locked object.
bool IsRefusedForGood(const NakamaError& error) {
    return error.status == GRPCStatusCode::INVALID_ARGUMENT || error.status == GRPCStatusCode::PERMISSION_DENIED ||
           error.status == GRPCStatusCode::FAILED_PRECONDITION || error.status == GRPCStatusCode::OUT_OF_RANGE;
}
} // namespace

void NakamaStorageService::OnNakamaStarted(NakamaServer& server) {
    NakamaService::OnNakamaStarted(server);
    server.OnAuthenticationChanged.Add(this, &NakamaStorageService::SendQueued);
}

void NakamaStorageService::Dispose() {
    queues_.clear();
    overwrite_ = false;
    overwritten_.clear();
}

void NakamaStorageService::Enqueue(Write write) {
    Queue& queue = queues_[{write.object.Collection, write.object.Key}];
    // The newer text holds all that the older did; whoever waited for the older hears of the newer.
    if (queue.due) {
        if (!write.completion)
            write.completion = std::move(queue.due->completion);
        else if (auto older = std::move(queue.due->completion))
            write.completion = [older, newer = write.completion](const std::string& version) {
                older(version);
                newer(version);
            };
        if (!write.onVersionMismatch) write.onVersionMismatch = std::move(queue.due->onVersionMismatch);
        // The player chose this device's progress for the older text, and so for the newer.
        write.overwrite |= queue.due->overwrite;
    }
    queue.due = std::move(write);
    SendQueued();
}

void NakamaStorageService::DropQueued() {
    for (auto& [id, queue] : queues_) {
        queue.due.reset();
        queue.retry.Cancel();
        queue.nextDelay = 0;
    }
}

void NakamaStorageService::OverwriteOnce() {
    overwrite_ = true;
    overwritten_.clear();
}

void NakamaStorageService::SendQueued() {
    if (!_nakama || !_nakama->IsUserAuthenticated() || _nakama->IsMergeChoicePending()) return;
    std::vector<Id> ids;
    for (const auto& [id, queue] : queues_) ids.push_back(id);
    for (const Id& id : ids) Send(id);
}

void NakamaStorageService::Send(const Id& id) {
    // A retry that falls due during a renewal waits for its end, as the rest do.
    if (!_nakama || !_nakama->IsUserAuthenticated() || _nakama->IsMergeChoicePending()) return;
    Queue& queue = queues_[id];
    if (queue.busy || !queue.due || queue.retry.pending()) return;
    Write write = std::move(*queue.due);
    queue.due.reset();
    // A write that is to replace what the server holds goes even if this device thinks it holds it already.
    if (!write.overwrite && IsKnownValue(write.object)) {
        if (write.completion) write.completion(KnownVersion(id.first, id.second));
        return;
    }
    if (write.overwrite || (overwrite_ && !overwritten_.contains(id))) {
        write.object.Version.clear();
    } else {
        const std::string known = KnownVersion(id.first, id.second);
        write.object.Version = known.empty() ? "*" : known;
    }
    queue.busy = true;
    WriteStateObject(write);
}

void NakamaStorageService::WriteStateObject(const Write& write) {
    if (!_nakama->IsUserAuthenticated()) return;
    const Id id{write.object.Collection, write.object.Key};
    const auto onSuccess = [this, id, write, account = _nakama->UserId()](const std::string& version) {
        // Sent for an account that the player has since left, as when a login to an older account ends while the
        // write is on its way: it landed there, and tells nothing of what the current account holds. It is still due
        // here, unless a newer text is.
        if (_nakama->UserId() != account) {
            Queue& queue = queues_[id];
            queue.busy = false;
            if (!queue.due) queue.due = write;
            return SendQueued();
        }
        OnWritten(id, write, version);
    };
    const auto onError = [this, id, write](const NakamaError& error) { OnWriteFailed(id, write, error); };
    _nakama->Client()->WriteObject(_nakama->CurrentSession(), write.object, {this, onSuccess, onError});
}

void NakamaStorageService::OnWritten(const Id& id, const Write& write, const std::string& version) {
    Queue& queue = queues_[id];
    queue.busy = false;
    queue.nextDelay = 0;
    queue.inDoubt.reset();
    Remember(id.first, id.second, version, write.object.Value);
    if (overwrite_) overwritten_.insert(id);
    NakamaLog::LogInfo("Saved: " + write.object.Value);
    if (write.completion) Guarded(this, [&] { write.completion(version); });
    SendQueued();
}

void NakamaStorageService::OnWriteFailed(const Id& id, Write write, const NakamaError& error) {
    NakamaLog::LogError("Failed to write. " + error.ToString());

    if (error.status == GRPCStatusCode::UNAUTHENTICATED) {
        // Tried again as soon as the login is renewed. Refused again with the renewed session, it is not renewed
        // once more on the spot, which could go on for ever, but tried later.
        queues_[id].busy = false;
        if (std::exchange(write.renewedFor, true)) return TryAgain(id, std::move(write), false);
        _nakama->HandleException(error);
        return TryAgain(id, std::move(write), !_nakama->IsUserAuthenticated());
    }
    if (error.status == GRPCStatusCode::INVALID_ARGUMENT &&
        error.message.find(VersionCheckFailed) != std::string::npos) {
        // Either another device has written since this one last looked, or this very write landed and only its answer
        // was lost. The server's copy tells which.
        // The object stays busy until the answer is understood, so that no newer text is sent meanwhile.
        const auto onRead = [this, id, write](const StorageObject& stored) mutable {
            queues_[id].busy = false;
            if (!stored.Value.empty() && SameValue(stored.Value, write.object.Value))
                return OnWritten(id, write, stored.Version);
            // Sent with an older version than this device has since learnt: it is not another device's doing.
            if (!stored.Version.empty() && stored.Version == KnownVersion(id.first, id.second))
                return TryAgain(id, std::move(write), true);
            if (auto& inDoubt = queues_[id].inDoubt;
                !stored.Value.empty() && inDoubt && SameValue(stored.Value, *inDoubt)) {
                // An earlier text of ours, which did land: the newer one follows it.
                Remember(id.first, id.second, stored.Version, *std::exchange(inDoubt, {}));
                return TryAgain(id, std::move(write), true);
            }
            NakamaLog::LogWarning(fmt::format(
                "The server's {} was written by another device; the player is asked which to keep.", write.object.Key));
            // Held, not dropped: it goes if the player keeps this device's progress.
            _nakama->AskWhichProgress();
            if (write.onVersionMismatch) Guarded(this, [&] { write.onVersionMismatch(stored); });
            TryAgain(id, std::move(write), true);
        };
        const auto onReadFailed = [this, id, write](const NakamaError&) mutable {
            queues_[id].busy = false;
            TryAgain(id, std::move(write), false);
        };
        _nakama->Client()->ReadObject(_nakama->CurrentSession(), {id.first, id.second, _nakama->UserId()},
                                      {this, onRead, onReadFailed});
        return;
    }
    queues_[id].busy = false;
    // Sending the same again would meet the same answer; the next change brings a new text.
    if (IsRefusedForGood(error)) return SendQueued();
    if (!error.status) queues_[id].inDoubt = write.object.Value;
    TryAgain(id, std::move(write), false);
}

void NakamaStorageService::TryAgain(const Id& id, Write write, bool now) {
    Queue& queue = queues_[id];
    // A newer text, come meanwhile, goes instead.
    if (!queue.due)
        queue.due = std::move(write);
    else {
        if (!queue.due->completion) queue.due->completion = std::move(write.completion);
        queue.due->renewedFor = write.renewedFor;
        queue.due->overwrite |= write.overwrite;
    }
    if (now) return SendQueued();

    queue.nextDelay = std::clamp(queue.nextDelay * 2, FirstRetrySeconds, LongestRetrySeconds);
    queue.retry = Timer::After(this, queue.nextDelay, [this, id] { Send(id); });
}

void NakamaStorageService::ReadStateObject(const StorageObjectId& id, ReadCompletion completion, bool seen) {
    const auto onSuccess = [this, id, completion, seen](const StorageObject& object) {
        if (!object.Value.empty()) {
            NakamaLog::LogInfo("Recieved: " + object.Value);
            if (seen) Remember(id.Collection, id.Key, object.Version, object.Value);
        }
        completion(object);
    };
    const auto onError = [this, id, completion](const NakamaError& error) {
        NakamaLog::LogError(
            fmt::format("Failed to read object. {}/{} Reason: {}", id.Collection, id.Key, error.message));
        if (error.status) NakamaLog::LogError(fmt::format("error code: {}", int(*error.status)));
        _nakama->HandleException(error);
        completion({});
    };
    _nakama->Client()->ReadObject(_nakama->CurrentSession(), id, {this, onSuccess, onError});
}

void NakamaStorageService::ReadStateObjects(const std::vector<StorageObjectId>& ids, ReadAllCompletion completion,
                                            bool seen) {
    const auto onSuccess = [this, ids, completion, seen](const std::vector<StorageObject>& objects) {
        for (size_t index = 0; index < ids.size(); ++index)
            if (!objects[index].Value.empty()) {
                NakamaLog::LogInfo("Recieved: " + objects[index].Value);
                if (seen) Remember(ids[index].Collection, ids[index].Key, objects[index].Version, objects[index].Value);
            }
        completion(objects);
    };
    const auto onError = [this, ids, completion](const NakamaError& error) {
        std::string names;
        for (const StorageObjectId& id : ids) names += (names.empty() ? "" : ", ") + id.Collection + "/" + id.Key;
        NakamaLog::LogError(fmt::format("Failed to read object. {} Reason: {}", names, error.message));
        if (error.status) NakamaLog::LogError(fmt::format("error code: {}", int(*error.status)));
        _nakama->HandleException(error);
        completion({});
    };
    _nakama->Client()->ReadObjects(_nakama->CurrentSession(), ids, {this, onSuccess, onError});
}

bool NakamaStorageService::IsBehind(const std::string& collection, const std::string& key,
                                    const std::string& text) const {
    if (KnownVersion(collection, key).empty()) return false;
    try {
        return Json::Parse(Preferences::GetString(PreferenceKey(collection, key)))["value"] != Json(Fingerprint(text));
    } catch (const JsonError&) {
        return false;
    }
}

bool NakamaStorageService::AdoptIfSame(const std::string& collection, const std::string& key,
                                       const StorageObject& stored, const std::string& text) {
    if (stored.Value.empty() || !KnownVersion(collection, key).empty() || !SameValue(stored.Value, text)) return false;
    Remember(collection, key, stored.Version, text);
    return true;
}

std::string NakamaStorageService::PreferenceKey(const std::string& collection, const std::string& key) const {
    // Per account: a version of one account's object means nothing to another's.
    return fmt::format("nakama.storage.{}.{}.{}", _nakama->UserId(), collection, key);
}

std::string NakamaStorageService::KnownVersion(const std::string& collection, const std::string& key) const {
    try {
        const std::string text = Preferences::GetString(PreferenceKey(collection, key));
        if (text.empty()) return "";
        const Json known = Json::Parse(text);
        return known["version"].isString() ? known["version"].AsString() : "";
    } catch (const JsonError&) {
        return "";
    }
}

void NakamaStorageService::Remember(const std::string& collection, const std::string& key, const std::string& version,
                                    const std::string& value) const {
    if (version.empty()) return;
    Preferences::SetString(PreferenceKey(collection, key),
                           Json::NewObject({{"version", version}, {"value", Fingerprint(value)}}).Dump());
}

bool NakamaStorageService::IsKnownValue(const WriteStorageObject& object) const {
    if (overwrite_ && !overwritten_.contains({object.Collection, object.Key})) return false;
    try {
        const std::string text = Preferences::GetString(PreferenceKey(object.Collection, object.Key));
        if (text.empty()) return false;
        const Json known = Json::Parse(text);
        return known["value"].isString() && known["value"].AsString() == Fingerprint(object.Value) &&
               !KnownVersion(object.Collection, object.Key).empty();
    } catch (const JsonError&) {
        return false;
    }
}
