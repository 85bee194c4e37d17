/*
 * Keeps the module's counters and texts in the preferences. Ints and single texts get the key
 * prefix on each access, so Increment can pass its bare key to both GetInt and SaveInt. A string
 * array is a single preference text, which SetStringArray packs and GetStringArray cuts apart
 * again by the stored lengths.
 */
#include "services/analytics/ZrkLocalStorage.h"

#include <climits>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

int ZrkLocalStorage::GetInt(const std::string& key) { return Preferences::GetInt(PlayerPrefKey + key); }

void ZrkLocalStorage::SaveInt(const std::string& key, int value) {
    if (value == 0) return Preferences::DeleteKey(PlayerPrefKey + key);
    Preferences::SetInt(PlayerPrefKey + key, value);
}

std::optional<std::string> ZrkLocalStorage::GetString(const std::string& key) {
    if (!Preferences::HasKey(PlayerPrefKey + key)) return {};
    return Preferences::GetString(PlayerPrefKey + key);
}

void ZrkLocalStorage::SaveString(const std::string& key, const std::optional<std::string>& text) {
    if (!text) return Preferences::DeleteKey(PlayerPrefKey + key);
    Preferences::SetString(PlayerPrefKey + key, *text);
}

bool ZrkLocalStorage::SetStringArray(const std::string& key, const std::vector<std::optional<std::string>>& texts) {
    std::string header(1, char(ArrayType::String)), joined;
    for (const auto& text : texts) {
        if (!text) {
            Log::Error("Can't save null entries in the string array when setting {}", key);
            return false;
        }
        // The length has to fit one header byte. It is counted in bytes, so UTF-8 text can reach
        // the limit with fewer than 255 letters.
        if (text->size() > 255) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        header += char(text->size());
        joined += *text;
    }
    // The texts "ab" and "c" give the header bytes 3, 2, 1 and are stored as "AwIB|abc". Nothing
    // is written before this point, so a refused array leaves the old value in place.
    Preferences::SetString(key, Base64::Encode(header) + "|" + joined);
    return true;
}

std::vector<std::string> ZrkLocalStorage::GetStringArray(const std::string& key) {
    if (!Preferences::HasKey(key)) return {};
    const auto corrupt = [&] {
        Log::Error("Corrupt preference file for {}", key);
        return std::vector<std::string>();
    };

    const std::string packed = Preferences::GetString(key);
    const size_t bar = packed.find('|');
    // Base64 has no bar, so the first one ends the header even if the texts contain bars. The type
    // byte alone already takes four Base64 characters.
    if (bar == packed.npos || bar < 4) return corrupt();
    const std::string header = Base64::Decode(packed.substr(0, bar)).value_or("");
    if (header.empty()) return corrupt();
    if (header[0] != char(ArrayType::String)) {
        Log::Error("{} is not a string array", key);
        return {};
    }

    std::vector<std::string> texts;
    size_t at = bar + 1;
    // Unsigned, since a plain char may be signed and would make lengths above 127 negative.
    for (const unsigned char length : header.substr(1)) {
        if (at + length > packed.size()) return corrupt();
        texts.push_back(packed.substr(at, length));
        at += length;
    }
    return texts;
}

void OrbiskZrk::Internal::Analytics::AnalyticsStorageHelper::Increment(const char* key) {
    // Stays at INT_MAX once there, as one more would overflow.
    if (const int count = ZrkLocalStorage::GetInt(key); count < INT_MAX) ZrkLocalStorage::SaveInt(key, count + 1);
}
