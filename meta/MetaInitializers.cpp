/*
 * Loads the saves of the level chest and the collection, each through the same steps: initialize
 * the save manager, try to load, then build the registry in the callback. The registry works on
 * the very record that is saved, so a screen is constructed only after that record is settled.
 */
#include "meta/MetaInitializers.h"

#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/menu/MainMenuUi.h"
#include "meta/chests/UILevelChestView.h"
#include "meta/collection/CollectionRegistry.h"
#include "meta/collection/UICollectionView.h"
#include "services/persistence/SaveManager.h"

void LevelChestInitializer::OnCreate() {
    _gameManager = GameManager::Instance();
    _saveManager->Init();
    _saveManager->TryLoad(_levelChestProfile.content, [this](bool existingSave) { OnSaveLoaded(existingSave); });
}

void LevelChestInitializer::OnSaveLoaded(bool existingSave) {
    if (!existingSave) _levelChestProfile = {};
    // A fresh profile holds a new record, not the one passed to `TryLoad`, so the manager is given
    // the current one before the registry is registered.
    _saveManager->RefreshSave(_levelChestProfile.content);
    _saveManager->Register(_levelChestRegistry.emplace(_levelChestProfile));
    _uiLevelChestView->Construct(*_levelChestRegistry, *_gameManager->PlayerRegistry());
    // The town forgets the win soon after; the point it gave is on the disk first.
    if (*GameManager::s_LevelSucceeded) _saveManager->Save();
    _uiLevelChestView->Show();
}

namespace ZrkCollectionMeta {

void CollectionInitializer::OnCreate() {
    _gameManager = GameManager::Instance();
    _saveManager->Init();
    _saveManager->TryLoad(_collectionProfile.Content(), [this](bool existingSave) { OnSaveLoaded(existingSave); });
}

void CollectionInitializer::OnSaveLoaded(bool existingSave) {
    if (!existingSave) _collectionProfile = {};
    _saveManager->RefreshSave(_collectionProfile.Content());
    const auto registry = std::make_shared<CollectionRegistry>(_collectionProfile, *_collectionDatabase);
    _saveManager->Register(*registry);
    _gameManager->CollectionRegistry = registry;
    _uiCollectionView->Construct(*registry, *_gameManager->PlayerRegistry());
    _gameManager->gameUi->mainMenuUi()->RefreshCollectionButton();
    // Set last, because `ReturnLostItemsOnceLoaded` waits for it and then uses the registry from
    // the hub.
    _isLoaded = true;
}

} // namespace ZrkCollectionMeta
