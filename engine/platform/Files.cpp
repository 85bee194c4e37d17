#include "engine/platform/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/RunStatic.h"

namespace fs = std::filesystem;

namespace {
RunStatic<std::string> dataFolder;
/// The files whose last write failed. A full disk fails every retry alike, so each is named once until it is written.
RunStatic<std::set<std::string>> failingWrites;
int RenameFile(const std::string& from, const std::string& to) {
    if (const auto& hook = Files::BeforeRenaming()) hook(to);
    return rename(from.c_str(), to.c_str());
}

/// An open file that closes itself.
struct Descriptor {
    int number;

    ~Descriptor() {
        if (number >= 0) close(number);
    }
};

bool WriteAndSync(const std::string& path, std::string_view text) {
    const Descriptor file{open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600)};
    if (file.number < 0) return false;
    while (!text.empty()) {
        const ssize_t written = write(file.number, text.data(), text.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) text.remove_prefix(size_t(written));
    }
    return fsync(file.number) == 0;
}

constexpr std::string_view DraftEnding = ".tmp";

/// The name that a write is drafted under. It holds the process's number, so that two instances of the game on one
/// folder never write into each other's draft.
std::string DraftOf(const std::string& path) { return fmt::format("{}.{}{}", path, getpid(), DraftEnding); }

/// Drafts that a killed process left behind, and that no running one can be writing.
void RemoveAbandonedDrafts(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(DraftEnding)) continue;
        const std::string_view stem = std::string_view(name).substr(0, name.size() - DraftEnding.size());
        const size_t dot = stem.rfind('.');
        if (dot == stem.npos) continue;
        int process = 0;
        const auto number = stem.substr(dot + 1);
        const auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), process);
        if (failure != std::errc() || end != number.data() + number.size() || process <= 0) continue;
        if (kill(process, 0) != 0 && errno == ESRCH) unlink(entry.path().c_str());
    }
}

std::string TakeFolderName(char* fromSdl) {
    std::string path = fromSdl ? fromSdl : "";
    SDL_free(fromSdl);
    if (path.ends_with('/')) path.pop_back();
    return path;
}
} // namespace

bool Files::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Files::Read(const std::string& path) {
    const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.number < 0) return {};
    std::string text;
    if (struct stat status; fstat(file.number, &status) == 0 && status.st_size > 0)
        text.reserve(size_t(status.st_size));
    for (char buffer[1 << 14];;) {
        const ssize_t count = read(file.number, buffer, sizeof buffer);
        if (count == 0) return text;
        if (count < 0 && errno != EINTR) return {};
        if (count > 0) text.append(buffer, size_t(count));
    }
}

bool Files::Write(const std::string& path, std::string_view text) {
    const std::string draft = DraftOf(path);
    if (!WriteAndSync(draft, text) || RenameFile(draft, path) != 0) {
        const int error = errno;
        if (failingWrites->insert(path).second) Log::Error("Could not write {}: {}", path, std::strerror(error));
        unlink(draft.c_str());
        return false;
    }
    if (failingWrites->erase(path)) Log::Info("{} is written again", path);
    // The new name only outlasts a power cut once the folder is on disk too.
    const Descriptor folder{open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.number >= 0) fsync(folder.number);
    return true;
}

bool Files::Delete(const std::string& path) { return unlink(path.c_str()) == 0; }

namespace {
std::string FreeNameAside(const std::string& path, std::string_view reason) {
    std::string aside = fmt::format("{}.{}", path, reason);
    for (int number = 2; Files::Exists(aside); ++number) aside = fmt::format("{}.{}{}", path, reason, number);
    return aside;
}
} // namespace

std::optional<std::string> Files::SetAside(const std::string& path, std::string_view reason) {
    std::string aside = FreeNameAside(path, reason);
    if (RenameFile(path, aside) != 0) return {};
    return aside;
}

bool Files::Rename(const std::string& from, const std::string& to) {
    if (RenameFile(from, to) != 0) return false;
    const Descriptor folder{open(fs::path(to).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.number >= 0) fsync(folder.number);
    return true;
}

std::function<void(const std::string&)>& Files::BeforeRenaming() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::optional<std::string> Files::KeepAside(const std::string& path, std::string_view text, std::string_view reason) {
    std::string aside = FreeNameAside(path, reason);
    if (!Write(aside, text)) return {};
    return aside;
}

bool Files::StaysInside(std::string_view relativePath) {
    if (relativePath.starts_with('/') || relativePath.find('\0') != relativePath.npos) return false;
    return fmt::format("/{}/", relativePath).find("/../") == std::string::npos;
}

std::string Files::ExecutableFolder() { return TakeFolderName(SDL_GetBasePath()); }

const std::string& DataFolder::Path() { return *dataFolder; }

std::string DataFolder::PathOf(std::string_view name) {
    if (dataFolder->empty()) throw std::logic_error("no data folder is open");
    if (!Files::StaysInside(name)) throw std::invalid_argument("a file name leads out of the data folder");
    return fmt::format("{}/{}", *dataFolder, name);
}

void DataFolder::Open(std::string path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Log::Error("Could not make the data folder {}: {}", path, error.message());
    RemoveAbandonedDrafts(path);
    *dataFolder = std::move(path);
}

DataFolder::InUse::InUse(const std::string& folder)
    : std::runtime_error(fmt::format("{} is in use by another program", folder)), folder(folder) {}

namespace {
/// The folder itself is what is locked, so that nothing is written to hold it.
int OpenToLock(const std::string& folder) { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }
} // namespace

DataFolder::Claim::Claim(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    descriptor_ = OpenToLock(folder);
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
    if (reason == EWOULDBLOCK) throw InUse(folder);
    // Where the system has no locks to give, the game runs without holding its folder.
    Log::Warning("Could not hold {} against a second instance of the game: {}", folder, std::strerror(reason));
}

DataFolder::Claim::~Claim() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool DataFolder::IsClaimed(const std::string& folder) {
    const Descriptor probe{OpenToLock(folder)};
    // Had, the lock goes again as the probe is closed.
    return probe.number >= 0 && flock(probe.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Where the desktop keeps programs' data. The folder is only made when the engine opens it, so that a game that cannot
// show itself leaves nothing behind.
std::string DataFolder::ForCurrentUser(const char* organisation, const char* application) {
    const char* shared = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    if (shared && shared[0] == '/')
        base = shared;
    else if (home && home[0] == '/')
        base = fmt::format("{}/.local/share", home);
    else
        throw std::runtime_error("There is no folder to save in: HOME is not set");
    return fmt::format("{}/{}/{}", base, organisation, application);
}
