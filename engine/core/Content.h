#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/Fields.h"

/// A content file that is missing or malformed. It names the file, and the key where there is one.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, std::string_view problem);
};

/// The files of `content/`, by their path below it: "sprites/coin.svg". These may be called from any thread.
namespace Content {
/// For the engine and for tools. Until it is set, the folder is the one beside the executable.
void SetFolder(std::string folder);
const std::string& Folder();

/// Paths that would lead out of the folder do not exist.
bool Exists(std::string_view path);
std::string Text(std::string_view path);
Json ReadJson(std::string_view path);
/// The sorted paths of the files with that extension (".json") in a folder and below it.
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");
/// "levels/Level_7.json" gives "Level_7".
std::string Stem(std::string_view path);

/// Reads a JSON file into a record.
template <class T>
void Load(std::string_view path, T& record) {
    try {
        FromJson(ReadJson(path), record);
    } catch (const JsonError& error) {
        throw ContentError(path, error.what());
    }
}

/// For Asset: this run's place for the asset of that type and path.
std::shared_ptr<void>& AssetSlot(const std::type_info& type, std::string_view resourcePath);
} // namespace Content

/// The data asset at a resource path ("tables/MonetManager" is `content/tables/MonetManager.json`), loaded on first use
/// and then shared until the run ends, so a pointer to it may be kept. An asset with a `std::string name` gets the name
/// of its file, unless the file gives another.
template <class T>
T& Asset(std::string_view resourcePath) {
    std::shared_ptr<void>& slot = Content::AssetSlot(typeid(T), resourcePath);
    if (!slot) {
        const std::string file = std::string(resourcePath) + ".json";
        auto asset = std::make_shared<T>();
        if constexpr (requires { asset->name = file; }) asset->name = Content::Stem(file);
        Content::Load(file, *asset);
        slot = std::move(asset);
    }
    return *static_cast<T*>(slot.get());
}

/// Null when there is no such file.
template <class T>
T* FindAsset(std::string_view resourcePath) {
    return Content::Exists(std::string(resourcePath) + ".json") ? &Asset<T>(resourcePath) : nullptr;
}
