/*
 * Finds and reads files below one root folder and keeps the table of loaded assets. Exists and
 * Text check that a path stays inside the root before they touch the disk, and a file that cannot
 * be read or parsed ends in a ContentError with its path. Asset, in the header, fills the slots
 * that AssetSlot hands out.
 */
#include "engine/core/Content.h"

#include <fmt/core.h>

#include <filesystem>
#include <typeindex>

#include "engine/core/RunStatic.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace {
// A shared_ptr<void> lets assets of different types share one table, yet destroys each as the type
// it was made with.
RunStatic<std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>>> assets;

std::string& Root() {
    static std::string root = Files::ExecutableFolder() + "/content";
    return root;
}

std::string FullPath(std::string_view path) { return fmt::format("{}/{}", Root(), path); }
} // namespace

ContentError::ContentError(std::string_view file, std::string_view problem)
    : std::runtime_error(fmt::format("{}{}: {}", file.starts_with('/') ? "" : "content/", file, problem)) {}

void Content::SetFolder(std::string folder) { Root() = std::move(folder); }
const std::string& Content::Folder() { return Root(); }

bool Content::Exists(std::string_view path) { return Files::StaysInside(path) && Files::Exists(FullPath(path)); }

std::string Content::Text(std::string_view path) {
    auto text = Files::StaysInside(path) ? Files::Read(FullPath(path)) : std::nullopt;
    if (!text) throw ContentError(path, "the file is missing or cannot be read");
    return std::move(*text);
}

Json Content::ReadJson(std::string_view path) {
    try {
        return Json::Parse(Text(path));
    } catch (const JsonError& error) {
        throw ContentError(path, error.what());
    }
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(FullPath(folder), ignored))
        if (entry.is_regular_file() && entry.path().native().ends_with(extension))
            paths.push_back(entry.path().lexically_relative(Root()).generic_string());
    std::ranges::sort(paths);
    return paths;
}

std::string Content::Stem(std::string_view path) { return fs::path(path).stem().string(); }

std::shared_ptr<void>& Content::AssetSlot(const std::type_info& type, std::string_view resourcePath) {
    // A new slot starts null, which tells Asset to load. Map nodes do not move, so the reference
    // survives other assets being added while this one loads.
    auto& ofType = (*assets)[type];
    const auto found = ofType.find(resourcePath);
    return found != ofType.end() ? found->second : ofType[std::string(resourcePath)];
}
