#pragma once

#include "engine/scene/Component.h"
#include "services/persistence/Save.h"

class SyncService;

/// Keeps one save record: loads it, and writes it when it has changed, at most once in `autoSaveTime` seconds but
/// always before the game loses focus, quits or leaves the scene.
class SaveManager : public Component {
public:
    int autoSaveTime = 1;
    std::string collection = "Burgovia";
    std::string key = "xxx_save";

    /// Call it before TryLoad. In a scene without a server session, the record stays on the device.
    void Init();
    /// Fills the record from what is stored, field by field: a value that cannot be read keeps its default, and the
    /// mended record is written at once. The completion hears whether there was anything. It is called at once, unless
    /// there is no file and the server has to be asked.
    template <class Record>
    void TryLoad(std::shared_ptr<Record> record, std::function<void(bool)> completion) {
        RefreshSave(record);
        // What is stored is read once, into a spare record, which takes the record's place if it is the one used.
        const auto spare = std::make_shared<Record>();
        Load(
            [spare](const std::string& text) {
                *spare = Record();
                return ReadStoredRecord(text, *spare);
            },
            [record, spare] { *record = std::move(*spare); }, std::move(completion));
    }
    template <class Record>
    void RefreshSave(std::shared_ptr<Record> record) {
        _saveData = [record] {
            std::string text;
            WriteJson(*record, text);
            return text;
        };
    }
    void Register(IRegistry& registry) { registry.OnChanged.Add(this, &SaveManager::OnProfileChanged); }
    void OnProfileChanged();
    /// Writes now, unless the file holds the record as it is already.
    void Save();
    /// Writes now, if anything has changed.
    void Flush();

    /// Has every record that changed, and the preferences, written before this frame ends, whatever the autosave's
    /// pace. For all that the player buys or is given for money, a video or coins.
    static void SaveAllBeforeFrameEnds();
    /// Whether the last write of every record, and of the preferences, reached the disk. Nothing is sold while not.
    static bool CanSave();
    /// Writes every record now, changed or not, to learn whether they can be kept, and says so.
    static bool TrySavingAll();
    /// Whether what is about to be sold or granted can be kept whole, by TrySavingAll. If not, the player is told, once
    /// for this try, and it is to wait until saving works again.
    static bool ReadyToGrant();
    /// Raised when saving stops working, and again at every sale or grant that is refused for it.
    static Event<>& OnCannotSave();

    void OnLateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override { Close(); }
    void OnDestroy() override { Close(); }

private:
    /// Reads into the spare record.
    using Reader = std::function<JsonFaults(const std::string&)>;
    /// Puts the spare record in the record's place.
    using Taker = std::function<void()>;

    void Load(Reader read, Taker take, std::function<void(bool)> completion);
    void OnSaveLoaded(const std::optional<std::string>& text, const Reader& read, const Taker& take,
                      const std::function<void(bool)>& completion);
    void Close();
    void Write(bool evenIfUnchanged);

    std::shared_ptr<SyncService> _syncService;
    std::function<std::string()> _saveData;
    float _nextSaveTime = 0;
    bool _isDirty = false;
    /// No autosave is to come, so what others change as they go is written at once.
    bool closed_ = false;
    /// Whether the last write failed.
    bool failing_ = false;
    /// The text last read into the spare record, and whether it had to be mended.
    struct Read {
        size_t hash;
        bool mended;
    };
    std::optional<Read> read_;
};
