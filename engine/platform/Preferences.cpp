#include "engine/platform/Preferences.h"

#include <map>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatic.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"

namespace {
/// A write that failed, as on a full disk, is tried again after this long.
constexpr double RetrySeconds = 1;

struct PreferenceStore {
    /// Sorted, so that a look-up takes the same short time however many keys there are.
    std::map<std::string, Json, std::less<>> values;
    bool changed = false;
    /// Set while the last write failed; nothing is tried again before then.
    std::optional<double> retryAt;
};

RunStatic<PreferenceStore> store;

std::string FilePath() { return DataFolder::PathOf("preferences.json"); }

const Json& Find(std::string_view key) {
    static const Json nothing;
    const auto found = store->values.find(key);
    return found == store->values.end() ? nothing : found->second;
}

void Put(std::string_view key, Json value) {
    const auto found = store->values.find(key);
    if (found != store->values.end() && found->second == value) return;
    if (found == store->values.end())
        store->values.emplace(key, std::move(value));
    else
        found->second = std::move(value);
    store->changed = true;
}

template <class T>
T GetNumber(std::string_view key, T (Json::*read)() const, T fallback) {
    const Json& value = Find(key);
    try {
        return value.isNumber() ? (value.*read)() : fallback;
    } catch (const JsonError&) {
        return fallback;
    }
}

/// The file's text, one key a line, as an indented dump would have it.
std::string Text() {
    if (store->values.empty()) return "{}\n";
    std::string text = "{\n";
    for (const auto& [key, value] : store->values) {
        if (text.size() > 2) text += ",\n";
        text += "  " + Json(key).Dump() + ": " + value.Dump();
    }
    return text + "\n}\n";
}
} // namespace

bool Preferences::HasKey(std::string_view key) { return !Find(key).isNull(); }
int Preferences::GetInt(std::string_view key, int fallback) { return GetNumber(key, &Json::AsInt, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return GetNumber(key, &Json::AsFloat, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = Find(key);
    return value.isString() ? value.AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, value); }

void Preferences::DeleteKey(std::string_view key) {
    if (const auto found = store->values.find(key); found != store->values.end()) {
        store->values.erase(found);
        store->changed = true;
    }
}

void Preferences::DeleteAll() {
    store->values.clear();
    store->changed = true;
}

void Preferences::Save() {
    if (!store->changed) return;
    if (store->retryAt && Time::RealNow() < *store->retryAt) return;
    // What could not be written stays changed, and is tried again.
    store->changed = !Files::Write(FilePath(), Text());
    store->retryAt.reset();
    if (store->changed) store->retryAt = Time::RealNow() + RetrySeconds;
}

void Preferences::SaveNow() {
    store->retryAt.reset();
    Save();
}

bool Preferences::HasUnsavedChanges() { return store->changed; }

bool Preferences::LastWriteFailed() { return store->retryAt.has_value(); }

void Preferences::Load() {
    *store = {};
    if (!Files::Exists(FilePath())) return;
    try {
        const Json values = Json::Parse(Files::Read(FilePath()).value_or(""));
        if (!values.isObject()) throw JsonError("expected an object");
        // Of a key given twice, the last one counts.
        for (size_t i = 0; i < values.size(); ++i) store->values.insert_or_assign(values.keys()[i], values.values()[i]);
    } catch (const JsonError& error) {
        if (Files::SetAside(FilePath()))
            Log::Error("preferences.json is damaged and was set aside: {}", error.what());
        else
            Log::Error("preferences.json is damaged and cannot be moved, so it is left as it is: {}", error.what());
    }
}
