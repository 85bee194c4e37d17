#include "engine/platform/Preferences.h"

#include <map>
#include <set>

#include "engine/core/Format.h"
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
    /// The file's text as it was loaded, until a damaged value in it has been found and the text kept beside it.
    std::optional<std::string> found;
    /// Whether the text as it was found still has to be kept beside the file before the file may be replaced.
    bool keepFound = false;
    /// The keys whose values were found damaged, each told once.
    std::set<std::string, std::less<>> damaged;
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

/// Keeps the file's text as it was found beside it; says whether that is done, or was never needed.
bool KeepFound() {
    if (!store->keepFound) return true;
    const auto aside = Files::KeepAside(FilePath(), store->found.value_or(""));
    if (!aside) return false;
    Log::Info("The damaged preferences.json is kept as {}", aside->substr(aside->rfind('/') + 1));
    store->keepFound = false;
    store->found.reset();
    return true;
}

/// A value that the game cannot take is named once, and the file as it was found is kept beside it.
void Refuse(std::string_view key, const std::string& problem) {
    if (!store->damaged.emplace(key).second) return;
    Log::Error("preferences.json is damaged at {}, which takes its default: {}", key, problem);
    if (store->found) store->keepFound = true;
    KeepFound();
}

template <class T>
T GetNumber(std::string_view key, T (Json::*read)() const, T fallback) {
    const Json& value = Find(key);
    if (value.isNull()) return fallback;
    try {
        if (!value.isNumber()) throw JsonError("expected a number");
        return (value.*read)();
    } catch (const JsonError& error) {
        Refuse(key, error.what());
        return fallback;
    }
}

/// Reads what can be read of a file that is not JSON, as when it was cut short: it is written one key a line.
std::map<std::string, Json, std::less<>> Salvage(std::string_view text) {
    std::map<std::string, Json, std::less<>> values;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with(',')) line.remove_suffix(1);
        if (!line.starts_with('"')) continue;
        try {
            const Json pair = Json::Parse(fmt::format("{{{}}}", line));
            if (pair.size() == 1) values.insert_or_assign(pair.keys()[0], pair.values()[0]);
        } catch (const JsonError&) {
        }
    }
    return values;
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
    if (value.isString()) return value.AsString();
    if (!value.isNull()) Refuse(key, "expected a text");
    return std::string(fallback);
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
    // What could not be written stays changed, and is tried again. A damaged file is replaced only once it is kept.
    store->changed = !KeepFound() || !Files::Write(FilePath(), Text());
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
    const std::optional<std::string> text = Files::Read(FilePath());
    try {
        const Json values = Json::Parse(text.value_or(""));
        if (!values.isObject()) throw JsonError("expected an object");
        // Of a key given twice, the last one counts.
        for (size_t i = 0; i < values.size(); ++i) store->values.insert_or_assign(values.keys()[i], values.values()[i]);
        store->found = text;
        return;
    } catch (const JsonError& error) {
        // What can be read of it is kept, and the rest waits beside it for whoever can mend it.
        if (text && !(store->values = Salvage(*text)).empty()) {
            Log::Error("preferences.json is damaged, and {} keys are read from it: {}", store->values.size(),
                       error.what());
            store->found = text;
            store->keepFound = store->changed = true;
            KeepFound();
        } else if (Files::SetAside(FilePath())) {
            Log::Error("preferences.json is damaged and was set aside: {}", error.what());
        } else {
            Log::Error("preferences.json is damaged and cannot be moved, so it is left as it is: {}", error.what());
        }
    }
}
