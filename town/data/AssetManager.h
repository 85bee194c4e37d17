#pragma once

#include <variant>

#include "foundation/utilities/SerializableDictionary.h"
#include "town/data/BuildingData.h"

/// Finds the town's assets by the names that tables and saves know them by.
class AssetManager {
public:
    DictionaryStringObject<std::variant<const BuildingData*, const TownCharacterData*>> allDatas;

    /// Every building and character in `content/town`.
    static AssetManager FromContent();

    /// Null when there is none of that name and type.
    template <class T>
    const T* GetAsset(const std::string& name) const {
        const auto entry = allDatas.find(name);
        const auto* asset = entry == allDatas.end() ? nullptr : std::get_if<const T*>(&entry->second);
        return asset ? *asset : nullptr;
    }
    /// The empty text for no asset; nothing for one that is not listed.
    template <class T>
    std::optional<std::string> GetAssetId(const T* asset) const {
        if (!asset) return "";
        for (const auto& [name, entry] : allDatas)
            if (entry == decltype(entry)(asset)) return name;
        return {};
    }
};
