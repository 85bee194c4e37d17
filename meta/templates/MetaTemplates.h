#pragma once

#include "engine/Core.h"

class BurgoviaCollectionHandler;
class CollectionUnlockedController;
class MainContext;
class RewardDooberController;
class SilhouetteEffect;
class UILevelChestView;
class UIProgressBar;
namespace kit {
class Node;
}
namespace ZrkCollectionMeta {
class UICollectionView;
}

/// The town scene's level chest and collection, with the coordinator that ties them to the town.
Ref<BurgoviaCollectionHandler> BuildTownRewards(MainContext& context);

// Each of these fills the canvas it is given. All but the doobers start hidden.
Ref<UILevelChestView> BuildLevelChest(kit::Node canvas);
Ref<RewardDooberController> BuildRewardDoobers(kit::Node canvas);
Ref<ZrkCollectionMeta::UICollectionView> BuildCollection(kit::Node canvas);
Ref<CollectionUnlockedController> BuildCollectionUnlocked(kit::Node canvas);

// Pieces that the chests and the collection share.
Ref<UIProgressBar> AddFragmentBar(kit::Node bar);
Ref<SilhouetteEffect> AddSilhouette(kit::Node icon);
/// For a button whose listener makes no sound of its own.
kit::Node Clicking(kit::Node button, std::string name);
