#pragma once

#include "engine/Core.h"

/// Keeps one record to a file, as "NAME.dat" in the data folder. The file holds JSON, which needs no setting up.
namespace MemoryCard {

inline std::string PathOf(const std::string& name) { return DataFolder::PathOf(name + ".dat"); }

template <class T>
bool Save(const T& record, const std::string& name) {
    return Files::Write(PathOf(name), ToJson(record).Dump());
}

/// Nothing when there is no such file. Throws JsonError for one that is damaged.
template <class T>
std::optional<T> Load(const std::string& name) {
    const std::optional<std::string> text = Files::Read(PathOf(name));
    return text ? std::optional(FromJson<T>(Json::Parse(*text))) : std::nullopt;
}

inline void DeleteSaveFile(const std::string& name) { Files::Delete(PathOf(name)); }

} // namespace MemoryCard
