#include "services/persistence/SyncService.h"

#include "engine/Core.h"

namespace {
constexpr double MaxWaitSeconds = 3;
constexpr double RetryWhileLoadingSeconds = 0.5;

/// The time that the player may yet be kept waiting for the server. Loads that wait together use it up together.
class Patience {
public:
    /// Gives the seconds that are left.
    double BeginWait(Ref<NakamaServer> server) {
        // A restart in place is a new launch to the player.
        if (server_ != server) *this = {}, server_ = server;
        Spend();
        ++waiting_;
        return left_;
    }
    void EndWait() {
        Spend();
        waiting_ = std::max(waiting_ - 1, 0);
    }

private:
    void Spend() {
        if (waiting_ > 0) left_ -= Time::RealNow() - since_;
        since_ = Time::RealNow();
    }

    Ref<NakamaServer> server_;
    double left_ = MaxWaitSeconds, since_ = 0;
    int waiting_ = 0;
};

RunStatic<Patience> patience;
} // namespace

SyncService::SyncService(Ref<NakamaServer> server, bool syncWithServer, std::string collection, std::string key)
    : _server(server),
      _storageService(server ? server->GetService<NakamaStorageService>() : nullptr),
      _syncWithServer(syncWithServer),
      _collection(std::move(collection)),
      _key(std::move(key)),
      file_(_key) {}

SyncService::~SyncService() {
    if (waitingLoad_) patience->EndWait();
}

bool SyncService::IsOnline() const { return _syncWithServer && _storageService && _server->Client(); }

bool SyncService::Passes(const std::string& text, std::string_view source) const {
    try {
        check_(text);
        return true;
    } catch (const JsonError& error) {
        Log::Error("{} of {} is damaged and is set aside: {}", source, _key, error.what());
        return false;
    }
}

std::optional<std::string> SyncService::ReadFile() {
    if (!Files::Exists(SaveFullPath())) return {};
    const auto text = Files::Read(SaveFullPath());
    if (text && text->empty()) return {};
    if (!text) Log::Error("The file of {} cannot be read and is set aside", _key);
    if (text && Passes(*text, "The file")) return text;
    fileIsStuck_ = !Files::SetAside(SaveFullPath());
    return {};
}

void SyncService::TryGet(Check check, Loaded completion) {
    check_ = std::move(check);
    file_.AdoptLateCopy();
    if (const auto text = ReadFile()) {
        if (IsOnline() && file_.IsUnconfirmed()) AskServer();
        return completion(text);
    }
    if (!IsOnline()) {
        file_.MarkUnconfirmed();
        return completion({});
    }

    waitingLoad_ = std::move(completion);
    giveUp_ = Timer::After(this, patience->BeginWait(_server), [this] {
        if (!IsRetired()) file_.MarkUnconfirmed();
        EndLoad({});
    });
    AskServer();
}

void SyncService::EndLoad(const std::optional<std::string>& text) {
    giveUp_.Cancel();
    patience->EndWait();
    std::exchange(waitingLoad_, {})(text);
}

void SyncService::AskServer() {
    Read(_key, [this](const std::optional<StorageObject>& answer) { OnServerAnswer(answer); });
}

void SyncService::OnServerAnswer(const std::optional<StorageObject>& answer) {
    if (IsRetired() || (!waitingLoad_ && !file_.IsUnconfirmed())) return;
    // After a merge it is for the player to say which copy wins.
    if (!answer || (!waitingLoad_ && _server->IsMergeChoicePending())) {
        Timer::After(this, waitingLoad_ ? RetryWhileLoadingSeconds : NakamaServer::RetrySeconds,
                     [this] { AskServer(); });
        return;
    }

    std::optional<std::string> copy;
    if (!answer->Value.empty()) {
        if (Passes(answer->Value, "The server's copy"))
            copy = answer->Value;
        else if (const std::string aside = SaveFullPath() + ".server"; Files::Write(aside, answer->Value))
            Files::SetAside(aside);
    }

    if (copy && !waitingLoad_) return file_.KeepLateCopy(*copy);
    file_.Confirm();
    if (waitingLoad_) return EndLoad(copy);
    if (const auto text = Files::Read(SaveFullPath())) Write(_key, *text);
}

bool SyncService::Put(const std::string& text) {
    if (IsRetired() || waitingLoad_) return true;
    const bool written = fileIsStuck_ || Files::Write(SaveFullPath(), text);
    if (!file_.IsUnconfirmed()) Write(_key, text);
    return written;
}

void SyncService::ClearCache() { Files::Delete(SaveFullPath()); }

void SyncService::Read(const std::string& key, NakamaStorageService::ReadCompletion completion) {
    if (!_syncWithServer) return completion(StorageObject());
    if (!IsOnline()) return completion({});
    if (!_server->IsUserAuthenticated()) {
        Timer::After(this, 0, [=, this] { Read(key, completion); });
        return;
    }
    _storageService->ReadStateObject({_collection, key, _server->UserId()},
                                     [self = Ref(this), completion](const std::optional<StorageObject>& answer) {
                                         if (self) completion(answer);
                                     });
}

void SyncService::Write(const std::string& key, const std::string& value,
                        std::function<void(const std::string& version)> completion,
                        std::function<void(const StorageObject&)> onVersionMismatch) {
    if (IsOnline())
        _storageService->Enqueue({{_collection, key, value}, std::move(completion), std::move(onVersionMismatch)});
    else if (completion)
        completion("");
}
