/*
 * Builds the town's level chest, collection and reward popups, and connects them to one handler.
 * The views come first, then the two initializers that pair a view with its save, and last the
 * handler, as each step stores references to what was made before. The context must already hold
 * its town manager and builder controller, which are copied into the handler; in return it
 * receives the collection's announcement popup.
 */
#include "economy/templates/ShopTemplates.h"
#include "foundation/kit/Kit.h"
#include "foundation/screens/SortOrder.h"
#include "meta/BurgoviaCollectionHandler.h"
#include "meta/MetaInitializers.h"
#include "meta/collection/CollectionData.h"
#include "meta/collection/CollectionPopups.h"
#include "meta/templates/MetaTemplates.h"
#include "services/persistence/SaveManager.h"
#include "town/MainContext.h"

namespace {
/// Switched off, so that its save is not touched until the player has unlocked it.
template <class Initializer>
Ref<Initializer> AddInitializer(std::string name, std::string saveKey) {
    // Made inactive before any component is added, so that the key and the save manager are in
    // place before either component can start.
    Object& object = Object::Create(std::move(name)).SetActive(false);
    const auto saves = object.Add<SaveManager>();
    saves->key = std::move(saveKey);
    const Ref<Initializer> initializer = object.Add<Initializer>();
    initializer->_saveManager = saves;
    return initializer;
}
} // namespace

Ref<BurgoviaCollectionHandler> BuildTownRewards(MainContext& context) {
    using namespace ZrkCollectionMeta;
    const auto chest = BuildLevelChest(kit::Canvas("LevelChest", SortOrder::Scene));
    const auto collection = BuildCollection(kit::Canvas("Collection", SortOrder::ScenePage));
    const auto popups = kit::Canvas("RewardPopups", SortOrder::ScenePopup);
    context.collectionUnlockedController = BuildCollectionUnlocked(popups);

    const auto chestSave = AddInitializer<LevelChestInitializer>("LevelChestInitializer", "levelchest_save");
    chestSave->_uiLevelChestView = chest;
    const auto collectionSave = AddInitializer<CollectionInitializer>("CollectionInitializer", "collection_save");
    // The same database that BuildCollection gave to the page, so the initializer and the page
    // work on the same data.
    collectionSave->_collectionDatabase = &CollectionDatabase::Shipped();
    collectionSave->_uiCollectionView = collection;

    const auto handler = Object::Create("BurgoviaCollectionHandler").Add<BurgoviaCollectionHandler>();
    handler->_levelChestInitializer = chestSave;
    handler->_collectionInitializer = collectionSave;
    handler->_uiLevelChestView = chest;
    handler->_uiCollectionView = collection;
    handler->_rewardDooberController = BuildRewardDoobers(popups);
    handler->boosterIntroController = AddBoosterIntro(popups);
    handler->_townManager = context.townManager;
    handler->_townBuilderController = context.townBuilderController;
    return handler;
}
