/*
 * Decides from the remote settings and the player's highest level which rewards are unlocked;
 * without a player registry the collection stays locked.
 */
#include "meta/MetaUnlocks.h"

#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "services/settings/RemoteConfigLoader.h"

bool MetaUnlocks::Collection() {
    const auto& settings = RemoteConfigLoader::RemoteSettings();
    const PlayerRegistry* player = GameManager::Instance()->PlayerRegistry();
    return settings.enableCollectionMeta && player &&
           player->HighestLevelProgress() >= settings.collectionUnLockAtLevel;
}

// Shop feedback alone opens the chest, whatever the level.
bool MetaUnlocks::Chest() { return RemoteConfigLoader::RemoteSettings().puShopFeedback || Collection(); }
