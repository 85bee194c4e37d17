#include "engine/platform/Preferences.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatic.h"
#include "engine/platform/Files.h"

namespace {
struct PreferenceStore {
    Json values = Json::NewObject();
    bool changed = false;
};

RunStatic<PreferenceStore> store;

std::string FilePath() { return DataFolder::PathOf("preferences.json"); }

void Put(std::string_view key, Json value) {
    if (store->values[key] == value) return;
    store->values.Set(key, std::move(value));
    store->changed = true;
}

template <class T>
T GetNumber(std::string_view key, T (Json::*read)() const, T fallback) {
    const Json& value = store->values[key];
    try {
        return value.isNumber() ? (value.*read)() : fallback;
    } catch (const JsonError&) {
        return fallback;
    }
}
} // namespace

bool Preferences::HasKey(std::string_view key) { return !store->values[key].isNull(); }
int Preferences::GetInt(std::string_view key, int fallback) { return GetNumber(key, &Json::AsInt, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return GetNumber(key, &Json::AsFloat, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = store->values[key];
    return value.isString() ? value.AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, value); }

void Preferences::DeleteKey(std::string_view key) {
    store->changed |= HasKey(key);
    store->values.Erase(key);
}

void Preferences::DeleteAll() { *store = {Json::NewObject(), true}; }

void Preferences::Save() {
    if (std::exchange(store->changed, false)) Files::Write(FilePath(), store->values.Dump(2) + "\n");
}

void Preferences::Load() {
    *store = {};
    if (!Files::Exists(FilePath())) return;
    try {
        Json values = Json::Parse(Files::Read(FilePath()).value_or(""));
        if (!values.isObject()) throw JsonError("expected an object");
        store->values = std::move(values);
    } catch (const JsonError& error) {
        Log::Error("preferences.json is damaged and was set aside: {}", error.what());
        Files::SetAside(FilePath());
    }
}
