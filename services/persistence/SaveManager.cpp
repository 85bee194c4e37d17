#include "services/persistence/SaveManager.h"

#include "engine/Core.h"

void SaveManager::Init() { path_ = DataFolder::PathOf(key + ".json"); }

void SaveManager::Load(const std::function<void(const Json&)>& apply, std::function<void(bool)> completion) {
    bool applied = false;
    try {
        if (const auto text = Files::Read(path_)) apply(Json::Parse(*text)), applied = true;
    } catch (const JsonError& error) {
        Log::Error("{}.json is damaged and was set aside: {}", key, error.what());
        Files::SetAside(path_);
    }
    if (!applied) Save();
    completion(applied);
}

void SaveManager::Save() {
    _isDirty = false;
    _nextSaveTime = float(autoSaveTime);
    Files::Write(path_, _saveData().Dump());
}

void SaveManager::Flush() {
    if (_isDirty) Save();
}

void SaveManager::OnLateUpdate() {
    if (_nextSaveTime > 0)
        _nextSaveTime -= Time::UnscaledDelta();
    else
        Flush();
}
