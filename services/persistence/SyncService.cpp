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
RunStatic<std::vector<SyncService*>> live;

/// The read of the server's whole copy, all six records at once, that a device without a copy of its own makes once a
/// launch.
struct WholeRead {
    enum class State { Idle, Reading, Installed, Late, Empty };
    State state = State::Idle;
    Ref<NakamaServer> server;
    /// What the server held, as it came.
    SaveCopy copy;
    std::vector<Ref<SyncService>> waiting;
};
RunStatic<WholeRead> wholeRead;

bool AnyFileOnDevice() {
    return std::ranges::any_of(MetaMenuOptions::Keys,
                               [](const char* key) { return Files::Exists(SaveFile(key).path()); });
}
} // namespace

SyncService::SyncService(Ref<NakamaServer> server, bool syncWithServer, std::string collection, std::string key)
    : _server(server),
      _storageService(server ? server->GetService<NakamaStorageService>() : nullptr),
      _syncWithServer(syncWithServer),
      _collection(std::move(collection)),
      _key(std::move(key)),
      file_(_key) {
    live->push_back(this);
}

SyncService::~SyncService() {
    if (waitingLoad_) patience->EndWait();
    std::erase(*live, this);
}

Ref<SyncService> SyncService::Find(const std::string& key) {
    for (SyncService* service : *live)
        if (service->_key == key && !service->IsRetired()) return service;
    return {};
}

bool SyncService::IsOnline() const { return _syncWithServer && _storageService && _server->Client(); }

SyncService::Verdict SyncService::Inspect(const std::string& text, const std::string& source) const {
    JsonFaults faults;
    try {
        faults = check_(text);
    } catch (const JsonError& error) {
        return {.unusable = error};
    }
    for (const JsonError& fault : faults.unreadable)
        if (fault.path().empty())
            Log::Error("{} is damaged: {}", source, fault.problem());
        else
            Log::Error("{} is damaged at {}, which takes its default: {}", source, fault.path(), fault.problem());
    if (!faults.missing.empty()) {
        constexpr size_t shown = 8;
        std::string names = Join(std::span(faults.missing).first(std::min(shown, faults.missing.size())), ", ");
        if (faults.missing.size() > shown) names += fmt::format(" and {} more", faults.missing.size() - shown);
        Log::Info("{} has no {}, which take their defaults", source, names);
    }
    return {.mended = !faults.unreadable.empty(), .cut = faults.cutShort};
}

std::optional<std::string> SyncService::ReadFile() {
    const std::string& path = SaveFullPath();
    if (!Files::Exists(path)) return {};
    const auto text = Files::Read(path);
    if (text && text->empty()) return {};
    const std::string name = _key + ".json";
    std::string problem = "it cannot be read";
    if (text) {
        const Verdict verdict = Inspect(*text, name);
        // The text is kept as it was found; the mended record takes the file's place as soon as it is applied, but
        // not before the copy is safe.
        if (verdict.mended) {
            foundText_ = *text;
            KeepFoundText();
        }
        // What was cut off may be on the server: until it has been asked, the rest is not sent to take its place.
        if (verdict.cut && !verdict.unusable) file_.MarkUnconfirmed();
        if (!verdict.unusable) return text;
        problem = verdict.unusable->what();
    }
    fileIsStuck_ = !Files::SetAside(path);
    if (fileIsStuck_)
        Log::Error("{} is damaged and cannot be moved, so it is left as it is: {}", name, problem);
    else
        Log::Error("{} is damaged and is set aside: {}", name, problem);
    return {};
}

bool SyncService::KeepFoundText() {
    if (!foundText_) return true;
    const auto aside = Files::KeepAside(SaveFullPath(), *foundText_);
    if (!aside) return false;
    Log::Info("The damaged {}.json is kept as {}", _key, aside->substr(aside->rfind('/') + 1));
    foundText_.reset();
    return true;
}

bool SyncService::TakesWholeCopy() {
    // The player's record says whose progress the device holds. Without it, or while the server has not confirmed it,
    // the device holds no copy of the cloud's, and whatever it takes of the cloud it takes whole.
    const SaveFile player(MetaMenuOptions::PlayerKey);
    return !Files::Exists(player.path()) || player.IsUnconfirmed();
}

void SyncService::TryGet(Check check, Loaded completion) {
    check_ = std::move(check);
    MetaMenuOptions::FinishChange();
    const bool whole = TakesWholeCopy();
    if (whole)
        file_.ForgetLateCopy();
    else
        AdoptLateCopy();
    if (auto text = ReadFile()) {
        if (IsOnline() && file_.IsUnconfirmed())
            whole ? AskForWholeCopy() : AskServer();
        else if (IsOnline())
            CatchUp(*text);
        completion(text);
        // Unless the record was written meanwhile, as a mended one is, the file still holds it.
        if (!lastText_) readText_ = std::move(text);
        return;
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
    whole ? AskForWholeCopy() : AskServer();
}

void SyncService::AskForWholeCopy() {
    WholeRead& read = *wholeRead;
    // A restart in place is a new launch.
    if (read.server != _server) read = {}, read.server = _server;
    if (read.state != WholeRead::State::Idle && read.state != WholeRead::State::Reading) return OnWholeCopy();
    read.waiting.emplace_back(this);
    if (std::exchange(read.state, WholeRead::State::Reading) == WholeRead::State::Idle)
        ReadWholeCopy(_server, _storageService);
}

void SyncService::ReadWholeCopy(Ref<NakamaServer> server, Ref<NakamaStorageService> storage) {
    if (!server || !storage || wholeRead->server != server) return;
    const auto again = [server, storage](double seconds) {
        Timer::After(storage.get(), seconds, [server, storage] { ReadWholeCopy(server, storage); });
    };
    // After a merge it is for the player to say which copy wins.
    if (!server->IsUserAuthenticated() || server->IsMergeChoicePending()) return again(RetryWhileLoadingSeconds);
    std::vector<StorageObjectId> ids;
    for (const char* key : MetaMenuOptions::Keys) ids.push_back({SaveFile::DefaultCollection, key, server->UserId()});
    storage->ReadStateObjects(ids, [server, again](const std::optional<std::vector<StorageObject>>& objects) {
        if (!server || wholeRead->server != server) return;
        if (!objects) {
            const bool loading = std::ranges::any_of(
                wholeRead->waiting, [](const Ref<SyncService>& service) { return service && service->waitingLoad_; });
            return again(loading ? RetryWhileLoadingSeconds : NakamaServer::RetrySeconds);
        }
        WholeRead& read = *wholeRead;
        SaveCopy usable;
        for (size_t index = 0; index < objects->size(); ++index) {
            read.copy[MetaMenuOptions::Keys[index]] = (*objects)[index].Value;
            // What is no record at all is left to the record's own load, which keeps it and backs it up.
            if (MetaMenuOptions::IsRecord((*objects)[index].Value))
                usable[MetaMenuOptions::Keys[index]] = (*objects)[index].Value;
        }
        // A record that the server holds but that is no record at all counts as none: this device's replaces it, once
        // it is backed up there.
        if (usable.empty())
            read.state = WholeRead::State::Empty;
        else if (!AnyFileOnDevice() && MetaMenuOptions::Install(usable))
            read.state = WholeRead::State::Installed;
        else {
            // The device has begun a copy of its own meanwhile: the next launch judges which is kept.
            read.state = WholeRead::State::Late;
            if (!usable.empty() && !MetaMenuOptions::KeepLateCopy(usable))
                Log::Error("The server's copy of the progress came late and could not be kept for the next launch");
        }
        for (const Ref<SyncService>& service : std::exchange(read.waiting, {}))
            if (service) service->OnWholeCopy();
    });
}

void SyncService::OnWholeCopy() {
    if (IsRetired()) return;
    const WholeRead& read = *wholeRead;
    const auto found = read.copy.find(_key);
    const std::string value = found == read.copy.end() ? "" : found->second;
    switch (read.state) {
    case WholeRead::State::Empty:
        if (!value.empty()) return OnServerAnswer(StorageObject{value, ""});
        // This device's progress is the only one there is.
        file_.Confirm();
        if (waitingLoad_) return EndLoad({});
        if (const auto text = Files::Read(SaveFullPath())) Write(_key, *text);
        return;
    case WholeRead::State::Installed:
        // The file holds the copy already; the load takes it as it came from the server, so that what is damaged in it
        // is kept and backed up as the server's.
        if (waitingLoad_) OnServerAnswer(StorageObject{value, ""});
        return;
    case WholeRead::State::Late:
        if (waitingLoad_) {
            file_.MarkUnconfirmed();
            EndLoad({});
        }
        return;
    default: return;
    }
}

void SyncService::AdoptLateCopy() {
    const auto copy = file_.LateCopy();
    if (!copy) return;
    std::string problem = "it is empty";
    if (!copy->empty()) try {
            // The server's copy comes whole: one that is cut short was damaged here, and is asked for again.
            if (check_(*copy).cutShort) throw JsonError("it was cut short");
            if (_server && _server->IsMergeChoicePending()) return;
            return file_.AdoptLateCopy(*copy);
        } catch (const JsonError& error) {
            problem = error.what();
        }
    // The file stays as it is, and the server is asked again.
    if (file_.SetLateCopyAside())
        Log::Error("The server's copy of {} that came late is damaged and is set aside: {}", _key, problem);
    else
        Log::Error("The server's copy of {} that came late is damaged, and is not used: {}", _key, problem);
}

void SyncService::SettleLateCopy(Ref<NakamaServer> server, const CopyJudge& mayReplace) {
    MetaMenuOptions::FinishChange();
    if (server && server->IsMergeChoicePending()) return;
    const auto copy = MetaMenuOptions::LateCopy();
    if (!copy) return;
    const auto device = Files::Read(MetaMenuOptions::PlayerSaveFullPath());
    const auto player = copy->find(MetaMenuOptions::PlayerKey);
    const std::string there = player == copy->end() ? "{}" : player->second;
    bool replace = !device || device->empty();
    if (!replace) try {
            replace = mayReplace(*device, there);
        } catch (const JsonError& error) {
            // A device's record that cannot be read at all is set aside as it loads; the copy is the better one.
            Log::Error("This device's {} cannot be compared with the server's copy: {}", MetaMenuOptions::PlayerKey,
                       error.what());
            replace = true;
        }
    if (replace) {
        if (!MetaMenuOptions::AdoptLateCopy()) Log::Error("The server's copy of the progress cannot be taken yet");
        return;
    }
    Log::Info("The server's copy of the progress that came late holds less than this device's, so the player is asked");
    if (server && !server->DisableServer()) server->AskWhichProgress();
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
        const std::string source = "The server's copy of " + _key;
        const Verdict verdict = Inspect(answer->Value, source);
        if (!verdict.unusable) copy = answer->Value;
        bool keptHere = false;
        if (verdict.unusable || verdict.mended) {
            keptHere = Files::KeepAside(SaveFullPath() + ".server", answer->Value).has_value();
            if (verdict.unusable)
                Log::Error("{} is damaged{}: {}", source, keptHere ? " and is kept on the device" : "",
                           verdict.unusable->what());
        }
        // What the record cannot take at all is copied on the server too, before anything replaces it there, and so is
        // a copy mended here that the device could not keep as it came.
        if (verdict.unusable || (verdict.mended && !keptHere)) BackUpOnServer(answer->Value);
    }

    if (copy && !waitingLoad_) {
        file_.KeepLateCopy(*copy);
        return;
    }
    file_.Confirm();
    if (waitingLoad_) return EndLoad(copy);
    if (const auto text = Files::Read(SaveFullPath())) Write(_key, *text);
}

void SyncService::CatchUp(const std::string& text) {
    if (IsRetired()) return;
    if (!_server->IsUserAuthenticated()) {
        Timer::After(this, 0, [this, text] { CatchUp(text); });
        return;
    }
    if (!_storageService->KnownVersion(_collection, _key).empty()) {
        // A change made since goes out by itself.
        if (!lastText_ && _storageService->IsBehind(_collection, _key, text)) Write(_key, text);
        return;
    }
    // Not counted as seen unless it is this very progress: another device's would be replaced unasked.
    _storageService->ReadStateObject(
        {_collection, _key, _server->UserId()},
        [self = Ref(this), text](const std::optional<StorageObject>& stored) {
            if (self && stored) self->_storageService->AdoptIfSame(self->_collection, self->_key, *stored, text);
        },
        false);
}

void SyncService::BackUpOnServer(const std::string& value) {
    // A server keeps nothing but objects, and would refuse such a backup for good: waiting for it would hold back every
    // write of the record. The device keeps the copy as it came.
    bool storable = false;
    try {
        storable = Json::Parse(value).isObject();
    } catch (const JsonError&) {
    }
    if (!storable) {
        Log::Error("The server's copy of {} is no JSON object, which no server keeps, so it is not backed up there",
                   _key);
        return;
    }
    backingUp_ = true;
    const std::string backup = _key + ".damaged";
    const auto release = [self = Ref(this), backup](const std::string&) {
        if (!self) return;
        Log::Info("The server's copy of {} is kept there as {}", self->_key, backup);
        self->backingUp_ = false;
        if (self->heldText_) self->Write(self->_key, *std::exchange(self->heldText_, {}));
    };
    NakamaStorageService::Write write{{_collection, backup, value}, release};
    write.overwrite = true;
    _storageService->Enqueue(std::move(write));
}

bool SyncService::Put(const std::string& text, bool evenIfUnchanged) {
    if (IsRetired() || waitingLoad_) return true;
    // So that a start that changes nothing writes nothing, however large the record.
    const bool unchanged = fileHoldsLastText_ ? lastText_ == text : readText_ == text;
    lastText_ = text;
    readText_.reset();
    if (unchanged && !evenIfUnchanged) {
        fileHoldsLastText_ = true;
    } else {
        // A damaged file that could not be moved is never written over: the record is not kept until it can be moved.
        if (fileIsStuck_ && Files::SetAside(SaveFullPath()))
            fileIsStuck_ = false, Log::Error("{}.json, which is damaged, is set aside at last", _key);
        // Nor is a damaged file replaced by its mended record before the text as it was found is kept beside it.
        fileHoldsLastText_ = !fileIsStuck_ && KeepFoundText() && Files::Write(SaveFullPath(), text);
    }
    // The server is told in any case: it sends only what it has not had.
    if (!file_.IsUnconfirmed()) Write(_key, text);
    return fileHoldsLastText_;
}

void SyncService::ClearCache() {
    Files::Delete(SaveFullPath());
    fileHoldsLastText_ = false;
    readText_.reset();
}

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
    if (backingUp_ && key == _key) {
        heldText_ = value;
        return;
    }
    if (IsOnline())
        _storageService->Enqueue({{_collection, key, value}, std::move(completion), std::move(onVersionMismatch)});
    else if (completion)
        completion("");
}
