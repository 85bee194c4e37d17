#pragma once

#include "engine/scene/Component.h"
#include "services/persistence/Save.h"

/// Keeps one save record: loads it, and writes it a little after it changes.
class SaveManager : public Component {
public:
    int autoSaveTime = 1;
    std::string collection = "Burgovia";
    std::string key = "xxx_save";

    void Init();
    /// Fills the record from what is stored; the completion hears whether there was anything.
    template <class Record>
    void TryLoad(std::shared_ptr<Record> record, std::function<void(bool)> completion) {
        RefreshSave(record);
        Load(
            [record](const Json& json) {
                Record loaded = *record;
                FromJson(json, loaded);
                *record = std::move(loaded);
            },
            std::move(completion));
    }
    template <class Record>
    void RefreshSave(std::shared_ptr<Record> record) {
        _saveData = [record] { return ToJson(*record); };
    }
    void Register(IRegistry& registry) { registry.OnChanged.Add(this, &SaveManager::OnProfileChanged); }
    void OnProfileChanged() { _isDirty = true; }
    void Save();

    void OnLateUpdate() override;
    void OnApplicationFocus(bool) override { Flush(); }
    void OnDestroy() override { Flush(); }

private:
    void Load(const std::function<void(const Json&)>& apply, std::function<void(bool)> completion);
    void Flush();

    std::string path_;
    std::function<Json()> _saveData;
    float _nextSaveTime = 0;
    bool _isDirty = false;
};
