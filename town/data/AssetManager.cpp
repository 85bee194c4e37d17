/*
 * Loads every listed building and character as soon as the town's tables are read, so a bad file
 * fails there and not in play.
 */
#include "town/data/AssetManager.h"

AssetManager AssetManager::FromContent() {
    AssetManager assets;
    for (const std::string& file : Content::List("town/buildings"))
        assets.allDatas.emplace(Content::Stem(file), &BuildingData::Load(Content::Stem(file)));
    for (const std::string& file : Content::List("town/characters"))
        assets.allDatas.emplace(Content::Stem(file), &TownCharacterData::Load(Content::Stem(file)));
    return assets;
}
