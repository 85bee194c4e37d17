#include "services/persistence/RebootManager.h"

#include "engine/Core.h"
#include "services/persistence/SaveFiles.h"
#include "services/persistence/SyncService.h"
#include "services/server/NakamaServerInitialization.h"
#include "services/server/NakamaStorageService.h"

namespace {
/// Lets the server be written to again, without the writes that were held for the choice. Empty without a server.
Ref<NakamaStorageService> EndMergeChoice() {
    const auto session = FindInScene<NakamaServerInitialization>();
    if (!session || session->NakamaServer().DisableServer()) return {};
    const auto storage = session->NakamaServer().GetService<NakamaStorageService>();
    storage->DropQueued();
    session->NakamaServer().EndMergeChoice();
    return storage;
}
} // namespace

void RebootManager::OnCreate() {
    KeepAcrossScenes(object());
    // A choice of this device's progress that was made while the server could not be reached, or whose writes were
    // cut short, still stands.
    // The session is made after this object, in the same frame.
    if (Preferences::HasKey(DeviceChoiceKey)) Timer::After(this, 0, [this] { SendDeviceProgress(); });
}

void RebootManager::OnAccountMerged(std::function<void()> onUnreachable, std::function<void()> onUnreadable) {
    const auto session = FindInScene<NakamaServerInitialization>();
    if (!session || session->NakamaServer().DisableServer() || !session->NakamaServer().IsUserAuthenticated())
        return onUnreachable();
    NakamaServer& server = session->NakamaServer();
    const auto over = std::make_shared<bool>(false);
    Timer::After(this, CloudReadSeconds, [over, onUnreachable] {
        if (!std::exchange(*over, true)) onUnreachable();
    });
    std::vector<StorageObjectId> ids;
    for (const char* key : MetaMenuOptions::Keys) ids.push_back({SaveFile::DefaultCollection, key, server.UserId()});
    // One request, so that the six records are as the server held them at one moment.
    server.GetService<NakamaStorageService>()->ReadStateObjects(
        ids, [self = Ref(this), over, onUnreachable,
              onUnreadable](const std::optional<std::vector<StorageObject>>& objects) {
            if (!self || std::exchange(*over, true)) return;
            if (!objects) return onUnreachable();
            SaveCopy copy;
            for (size_t index = 0; index < objects->size(); ++index) {
                const std::string& value = (*objects)[index].Value;
                // Taken, it would start that record afresh and then write over the server's copy.
                if (!value.empty() && !MetaMenuOptions::IsRecord(value)) {
                    Log::Error("The server's copy of {} cannot be read, so this device's progress is kept",
                               MetaMenuOptions::Keys[index]);
                    return onUnreadable();
                }
                copy[MetaMenuOptions::Keys[index]] = value;
            }
            if (!MetaMenuOptions::ClearAllCacheAtRuntime(copy)) return onUnreachable();
            EndMergeChoice();
            self->Reboot();
        });
}

void RebootManager::KeepDeviceProgress() {
    if (!EndMergeChoice()) return;
    // A copy that came late is answered too.
    MetaMenuOptions::ForgetLateCopy();
    // On disk with the end of the question, so that no launch forgets the choice before the server has it.
    Preferences::SetInt(DeviceChoiceKey, 1);
    Preferences::SaveNow();
    SendDeviceProgress();
}

void RebootManager::SendDeviceProgress() {
    const auto session = FindInScene<NakamaServerInitialization>();
    if (!session || session->NakamaServer().DisableServer()) return;
    const auto storage = session->NakamaServer().GetService<NakamaStorageService>();
    // All records at once, loaded or not, so that the cloud never holds one player's town beside another's wallet.
    // A record under way goes as the game holds it, which its file may not, after a write to the disk failed. One that
    // this device has none of goes as a fresh record, in place of another copy's.
    const auto unsent = std::make_shared<size_t>(MetaMenuOptions::Keys.size());
    for (const char* key : MetaMenuOptions::Keys) {
        SaveFile file(key);
        file.Confirm();
        const auto live = SyncService::Find(key);
        auto text = live && live->LastText() ? live->LastText() : Files::Read(file.path());
        if (!text || text->empty()) {
            text = "{}";
            // On the device too, so that the record's next load starts it afresh rather than ask the server for it.
            if (!live) Files::Write(file.path(), *text);
        }
        NakamaStorageService::Write write{{SaveFile::DefaultCollection, key, *text}, [unsent](const std::string&) {
                                              if (--*unsent > 0) return;
                                              Preferences::DeleteKey(DeviceChoiceKey);
                                              Preferences::Save();
                                          }};
        write.overwrite = true;
        storage->Enqueue(std::move(write));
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
