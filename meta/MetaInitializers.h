#pragma once

#include "engine/Core.h"
#include "meta/chests/LevelChestRegistry.h"
#include "meta/collection/CollectionProfile.h"

class GameManager;
class SaveManager;
class UILevelChestView;

/// Loads the level chest's save when its object is switched on, and then starts the chest.
class LevelChestInitializer : public Component {
public:
    Ref<SaveManager> _saveManager;
    Ref<UILevelChestView> _uiLevelChestView;

    void OnCreate() override;

private:
    void OnSaveLoaded(bool existingSave);

    LevelChestProfile _levelChestProfile;
    std::optional<LevelChestRegistry> _levelChestRegistry;
    Ref<GameManager> _gameManager;
};

namespace ZrkCollectionMeta {

class UICollectionView;
struct CollectionDatabase;

/// Loads the collection's save when its object is switched on, hands the registry to the hub and fills the screen.
class CollectionInitializer : public Component {
public:
    const CollectionDatabase* _collectionDatabase = nullptr;
    Ref<UICollectionView> _uiCollectionView;
    Ref<SaveManager> _saveManager;

    bool IsLoaded() const { return _isLoaded; }

    void OnCreate() override;

private:
    void OnSaveLoaded(bool existingSave);

    CollectionProfile _collectionProfile;
    Ref<GameManager> _gameManager;
    bool _isLoaded = false;
};

} // namespace ZrkCollectionMeta
