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
        Load(
            [](const Json& json) {
                JsonFaults faults;
                Record spare;
                FromJsonFieldByField(json, spare, faults);
                return faults;
            },
            [record](const Json& json) {
                JsonFaults faults;
                FromJsonFieldByField(json, *record, faults);
                return faults;
            },
            std::move(completion));
    }
    template <class Record>
    void RefreshSave(std::shared_ptr<Record> record) {
        _saveData = [record] { return ToJson(*record); };
    }
    void Register(IRegistry& registry) { registry.OnChanged.Add(this, &SaveManager::OnProfileChanged); }
    void OnProfileChanged();
    /// Writes now.
    void Save();

    void OnLateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override { Close(); }
    void OnDestroy() override { Close(); }

private:
    using Reader = std::function<JsonFaults(const Json&)>;

    /// `rehearse` reads into a spare record, so that what is wrong is told before `apply` fills the record in.
    void Load(Reader rehearse, Reader apply, std::function<void(bool)> completion);
    void OnSaveLoaded(const std::optional<std::string>& text, const Reader& apply,
                      const std::function<void(bool)>& completion);
    void Flush();
    void Close();

    std::shared_ptr<SyncService> _syncService;
    std::function<Json()> _saveData;
    float _nextSaveTime = 0;
    bool _isDirty = false;
    /// No autosave is to come, so what others change as they go is written at once.
    bool closed_ = false;
};
