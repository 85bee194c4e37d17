#pragma once

#include <string>
#include <string_view>

/// Small values that belong to this device, in `preferences.json`. A value of another type reads as absent. Changes
/// are written at the end of the frame.
namespace Preferences {
bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes, if anything has changed. A write that failed is tried again a second later, and not before.
void Save();
/// Writes now, if anything has changed, even if a write failed a moment ago.
void SaveNow();
/// Whether something was set that is not on disk yet.
bool HasUnsavedChanges();
/// Whether the last write failed and nothing has been written since.
bool LastWriteFailed();
/// For the engine. A damaged file is set aside.
void Load();
} // namespace Preferences
