#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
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
/// Gives a file another name in one step, replacing any file of that name.
bool Rename(const std::string& from, const std::string& to);
/// Keeps a text under the name that SetAside would give the file, and leaves the file where it is.
std::optional<std::string> KeepAside(const std::string& path, std::string_view text,
                                     std::string_view reason = "damaged");

/// Whether a relative path cannot lead out of the folder it is joined to.
bool StaysInside(std::string_view relativePath);

/// Called with the new name just before any file is given it, so that a test can end the process at that moment. It
/// outlives the engine, as the process does.
std::function<void(const std::string& to)>& BeforeRenaming();
std::string ExecutableFolder();
} // namespace Files

/// Where the player's saves and preferences live.
namespace DataFolder {
const std::string& Path();
/// The full path of a file in it. Throws for a name that would lead out.
std::string PathOf(std::string_view name);

/// For the engine: chooses the folder, and makes it if need be.
void Open(std::string path);

/// Found when another program holds the folder.
class InUse : public std::runtime_error {
public:
    explicit InUse(const std::string& folder);
    const std::string folder;
};

/// Holds the folder, making it if need be, so that no other program that would hold it can write beside this one.
/// The system lets go when the process ends, however it ends, and only a child that this process forks shares it.
class Claim {
public:
    /// Throws InUse if another program holds it.
    explicit Claim(const std::string& folder);
    Claim(const Claim&) = delete;
    ~Claim();

private:
    int descriptor_ = -1;
};
/// Whether another program holds the folder now; nothing is made, and nothing is held.
bool IsClaimed(const std::string& folder);
/// The platform's folder for this user, which is not made here.
std::string ForCurrentUser(const char* organisation, const char* application);
} // namespace DataFolder
