#include "services/persistence/SaveManager.h"

#include "services/persistence/SyncService.h"
#include "services/server/NakamaServerInitialization.h"

void SaveManager::Init() {
    const auto session = FindInScene<NakamaServerInitialization>();
    const Ref<NakamaServer> server = session ? &session->NakamaServer() : nullptr;
    _syncService = std::make_shared<SyncService>(server, server && !server->DisableServer(), collection, key);
}

void SaveManager::Load(Reader rehearse, Reader apply, std::function<void(bool)> completion) {
    if (!_syncService) throw std::logic_error("a save manager must be initialised before it loads");
    const auto check = [rehearse](const std::string& text) {
        const Json json = Json::Parse(text);
        if (!json.isObject()) throw JsonError("expected an object");
        return rehearse(json);
    };
    _syncService->TryGet(check,
                         [=, this](const std::optional<std::string>& text) { OnSaveLoaded(text, apply, completion); });
}

void SaveManager::OnSaveLoaded(const std::optional<std::string>& text, const Reader& apply,
                               const std::function<void(bool)>& completion) {
    const bool mended = text && !apply(Json::Parse(*text)).unreadable.empty();
    completion(text.has_value());
    // Only now has the owner filled a fresh record in. A blank one, left by a crash, would pass for true progress; a
    // mended one would be mended again at every start.
    if (!text || mended) Save();
}

void SaveManager::OnProfileChanged() {
    _isDirty = true;
    if (closed_) Save();
}

void SaveManager::Save() {
    if (!_syncService || !_saveData) return;
    _nextSaveTime = float(autoSaveTime);
    // A record that could not be written, as on a full disk, is tried again.
    _isDirty = !_syncService->Put(_saveData().Dump());
}

void SaveManager::Flush() {
    if (_isDirty) Save();
}

void SaveManager::Close() {
    closed_ = true;
    Flush();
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
