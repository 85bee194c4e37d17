#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files, by their full path.
namespace Files {
bool Exists(const std::string& path);
/// Empty when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);
/// Replaces the file in one step, so that a crash leaves the old text or the new one. Only its owner can read it.
/// A failure is logged.
bool Write(const std::string& path, std::string_view text);
bool Delete(const std::string& path);
/// Renames a file to "NAME.REASON" (with a number if that is taken), where it can still be rescued. Returns the new
/// path, or nothing if the file could not be moved.
std::optional<std::string> SetAside(const std::string& path, std::string_view reason = "damaged");
/// Keeps a text under the name that SetAside would give the file, and leaves the file where it is.
std::optional<std::string> KeepAside(const std::string& path, std::string_view text,
                                     std::string_view reason = "damaged");

/// Whether a relative path cannot lead out of the folder it is joined to.
bool StaysInside(std::string_view relativePath);
std::string ExecutableFolder();
} // namespace Files

/// Where the player's saves and preferences live.
namespace DataFolder {
const std::string& Path();
/// The full path of a file in it. Throws for a name that would lead out.
std::string PathOf(std::string_view name);

/// For the engine: chooses the folder, and makes it if need be.
void Open(std::string path);
/// The platform's folder for this user.
std::string ForCurrentUser(const char* organisation, const char* application);
} // namespace DataFolder
