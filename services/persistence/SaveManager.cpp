#include "services/persistence/SaveManager.h"

#include "engine/Core.h"
#include "services/persistence/SyncService.h"
#include "services/server/NakamaServerInitialization.h"

namespace {
/// What all the save managers of a run share.
struct Savers : Tracked {
    std::vector<Ref<SaveManager>> live;
    /// Every change is to be written at the end of this frame.
    bool urgent = false;
    /// How many managers failed their last write.
    int failing = 0;
    /// Whether the player has been told that saving does not work, since it last did.
    bool told = false;
    bool listening = false;
    Event<> cannotSave;

    void Join(SaveManager& manager) {
        std::erase_if(live, [&](const Ref<SaveManager>& other) { return !other || other == &manager; });
        if (!std::exchange(listening, true)) Application::OnFrameEnding().Add(this, &Savers::AtFrameEnd);
        live.emplace_back(&manager);
    }

    void AtFrameEnd() {
        if (std::exchange(urgent, false)) {
            for (const Ref<SaveManager>& manager : std::vector(live))
                if (manager) manager->Flush();
            Preferences::SaveNow();
        }
        Review();
    }

    /// Tells once when saving stops working, and forgets it once everything works again.
    void Review() {
        if (SaveManager::CanSave())
            told = false;
        else if (!std::exchange(told, true))
            cannotSave();
    }
};

RunStatic<Savers> savers;
} // namespace

void SaveManager::SaveAllBeforeFrameEnds() { savers->urgent = true; }

bool SaveManager::CanSave() { return savers->failing == 0 && !Preferences::LastWriteFailed(); }

bool SaveManager::TrySavingAll() {
    for (const Ref<SaveManager>& manager : std::vector(savers->live))
        if (manager && !manager->closed_) manager->Write(true);
    Preferences::SaveNow();
    return CanSave();
}

bool SaveManager::ReadyToGrant() {
    const bool toldBefore = savers->told;
    if (TrySavingAll()) return true;
    // Saving that has only now been found to fail is told of by the review; otherwise this refusal is told here.
    savers->Review();
    if (toldBefore) savers->cannotSave();
    return false;
}

Event<>& SaveManager::OnCannotSave() { return savers->cannotSave; }

void SaveManager::Init() {
    savers->Join(*this);
    const auto session = FindInScene<NakamaServerInitialization>();
    const Ref<NakamaServer> server = session ? &session->NakamaServer() : nullptr;
    _syncService = std::make_shared<SyncService>(server, server && !server->DisableServer(), collection, key);
}

void SaveManager::Load(Reader read, Taker take, std::function<void(bool)> completion) {
    if (!_syncService) throw std::logic_error("a save manager must be initialised before it loads");
    read_.reset();
    const auto check = [this, read](const std::string& text) {
        read_.reset();
        JsonFaults faults = read(text);
        read_ = Read{std::hash<std::string>()(text), !faults.unreadable.empty()};
        return faults;
    };
    _syncService->TryGet(
        check, [=, this](const std::optional<std::string>& text) { OnSaveLoaded(text, read, take, completion); });
}

void SaveManager::OnSaveLoaded(const std::optional<std::string>& text, const Reader& read, const Taker& take,
                               const std::function<void(bool)>& completion) {
    bool mended = false;
    if (text) {
        // The check has read it already, unless what it read last was another text.
        if (!read_ || read_->hash != std::hash<std::string>()(*text)) read_ = Read{0, !read(*text).unreadable.empty()};
        mended = read_->mended;
        take();
    }
    read_.reset();
    completion(text.has_value());
    // Only now has the owner filled a fresh record in. A blank one, left by a crash, would pass for true progress; a
    // mended one would be mended again at every start.
    if (!text || mended) Save();
}

void SaveManager::OnProfileChanged() {
    _isDirty = true;
    if (closed_) Save();
}

void SaveManager::Save() { Write(false); }

void SaveManager::Write(bool evenIfUnchanged) {
    if (!_syncService || !_saveData) return;
    _nextSaveTime = float(autoSaveTime);
    // A record that could not be written, as on a full disk, is tried again.
    _isDirty = !_syncService->Put(_saveData(), evenIfUnchanged);
    if (std::exchange(failing_, _isDirty) != _isDirty) savers->failing += _isDirty ? 1 : -1;
    savers->Review();
}

void SaveManager::Flush() {
    if (_isDirty) Save();
}

void SaveManager::Close() {
    closed_ = true;
    Flush();
    // A manager that is gone can no longer keep the game from selling.
    if (std::exchange(failing_, false)) --savers->failing;
}

void SaveManager::OnApplicationFocus(bool focused) {
    if (!focused) Flush();
}

void SaveManager::OnLateUpdate() {
    if (_nextSaveTime > 0)
        _nextSaveTime -= Time::UnscaledDelta();
    else
        Flush();
}
