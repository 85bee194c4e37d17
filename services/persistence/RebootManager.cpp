#include "services/persistence/RebootManager.h"

#include "engine/Core.h"
#include "services/persistence/SaveFiles.h"
#include "services/persistence/SyncService.h"
#include "services/server/NakamaServerInitialization.h"
#include "services/server/NakamaStorageService.h"

namespace {
/// Lets the server be written to again, without the writes that were held for the choice. Empty when offline.
Ref<NakamaStorageService> EndMergeChoice() {
    const auto session = FindInScene<NakamaServerInitialization>();
    if (!session || session->NakamaServer().DisableServer()) return {};
    const auto storage = session->NakamaServer().GetService<NakamaStorageService>();
    storage->DropQueued();
    session->NakamaServer().EndMergeChoice();
    return storage;
}
} // namespace

void RebootManager::OnCreate() { KeepAcrossScenes(object()); }

void RebootManager::OnAccountMerged() {
    MetaMenuOptions::ClearAllCacheAtRuntime();
    EndMergeChoice();
    Reboot();
}

void RebootManager::TakeCloudProgress(std::function<void()> onUnreachable) {
    const auto session = FindInScene<NakamaServerInitialization>();
    if (!session || session->NakamaServer().DisableServer() || !session->NakamaServer().IsUserAuthenticated())
        return onUnreachable();
    NakamaServer& server = session->NakamaServer();
    struct Reading {
        std::map<std::string, std::string> copies;
        size_t waiting = MetaMenuOptions::Keys.size();
        bool over = false;
    };
    const auto reading = std::make_shared<Reading>();
    const auto fail = [reading, onUnreachable] {
        if (!std::exchange(reading->over, true)) onUnreachable();
    };
    Timer::After(this, CloudReadSeconds, fail);
    for (const char* key : MetaMenuOptions::Keys)
        server.GetService<NakamaStorageService>()->ReadStateObject(
            {SaveFile::DefaultCollection, key, server.UserId()},
            [self = Ref(this), reading, key = std::string(key), fail](const std::optional<StorageObject>& copy) {
                if (!self || reading->over) return;
                if (!copy) return fail();
                reading->copies[key] = copy->Value;
                if (--reading->waiting > 0) return;
                if (!MetaMenuOptions::ReplaceAllWith(reading->copies)) return fail();
                reading->over = true;
                EndMergeChoice();
                self->Reboot();
            });
}

void RebootManager::KeepDeviceProgress() {
    const auto storage = EndMergeChoice();
    if (!storage) return;
    // All records at once, loaded or not, so that the cloud never holds one player's town beside another's wallet.
    // A record under way goes as the game holds it, which its file may not, after a write to the disk failed.
    for (const char* key : MetaMenuOptions::Keys) {
        SaveFile file(key);
        file.Confirm();
        const auto live = SyncService::Find(key);
        const auto text = live && live->LastText() ? live->LastText() : Files::Read(file.path());
        if (text) storage->Enqueue({{SaveFile::DefaultCollection, key, *text}});
    }
}

void RebootManager::Reboot() { StartRoutine(Restart()); }

Routine RebootManager::Restart() {
    for (const Ref<Object>& other : SceneRoot().children())
        if (other != &object()) Destroy(other);
    (*OnRebooting)();
    Time::SetScale(1);
    co_await EndOfFrame();
    Scenes::Load("Main");
}
