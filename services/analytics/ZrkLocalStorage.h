#pragma once

#include <optional>
#include <string>
#include <vector>

/// The analytics module's corner of the preferences: its keys carry a prefix, and zero or no text deletes a key.
class ZrkLocalStorage {
public:
    enum class ArrayType { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

    static constexpr const char* PlayerPrefKey = "LocalStorage.";
    static constexpr const char* AppLaunchCountPrefKey = "AppLaunchCount";

    static int GetInt(const std::string& key);
    static void SaveInt(const std::string& key, int value);
    static std::optional<std::string> GetString(const std::string& key);
    static void SaveString(const std::string& key, const std::optional<std::string>& text);

    static int GetAppLaunchCount() { return GetInt(AppLaunchCountPrefKey); }
    static bool IsFirstAppLaunch() { return GetAppLaunchCount() == 0; }

    /// Packs texts under the key itself, without the prefix: the type and the lengths in Base64, "|", then the texts.
    static bool SetStringArray(const std::string& key, const std::vector<std::optional<std::string>>& texts);
    static std::vector<std::string> GetStringArray(const std::string& key);
};

namespace OrbiskZrk::Internal::Analytics {
/// Counts launches and games.
class AnalyticsStorageHelper {
public:
    static constexpr const char* GameCountPrefKey = "ZrkAnalytics_GameCount";

    static int GetGameCount() { return ZrkLocalStorage::GetInt(GameCountPrefKey); }
    static void IncrementGameCount() { Increment(GameCountPrefKey); }
    static int GetAppLaunchCount() { return ZrkLocalStorage::GetAppLaunchCount(); }
    static void IncrementAppLaunchCount() { Increment(ZrkLocalStorage::AppLaunchCountPrefKey); }

private:
    static void Increment(const char* key);
};
} // namespace OrbiskZrk::Internal::Analytics
