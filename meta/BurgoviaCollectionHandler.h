#pragma once

#include <any>

#include "meta/MetaUnlocks.h"
#include "meta/chests/LevelChestData.h"

class BoosterIntroController;
class GameUi;
class LevelChestInitializer;
class RewardDooberController;
class TownBuilderController;
class TownManager;
class UILevelChestView;
namespace ZrkCollectionMeta {
class CollectionInitializer;
class UICollectionView;
} // namespace ZrkCollectionMeta

/// Ties the level chest and the collection to the town: starts those that the player has unlocked, grants what they
/// give, and keeps the town still while a screen covers it.
class BurgoviaCollectionHandler : public Component {
public:
    Ref<LevelChestInitializer> _levelChestInitializer;
    Ref<ZrkCollectionMeta::CollectionInitializer> _collectionInitializer;
    Ref<ZrkCollectionMeta::UICollectionView> _uiCollectionView;
    Ref<BoosterIntroController> boosterIntroController;
    Ref<TownManager> _townManager;
    Ref<TownBuilderController> _townBuilderController;
    Ref<UILevelChestView> _uiLevelChestView;
    Ref<RewardDooberController> _rewardDooberController;

    Ref<ZrkCollectionMeta::UICollectionView> UiCollectionView() const { return _uiCollectionView; }
    static bool IsCollectionUnlocked() { return MetaUnlocks::Collection(); }
    static bool IsChestUnlocked() { return MetaUnlocks::Chest(); }

    void ToggleTownControls(bool on);
    void ToggleMainMenuUi(bool on);

    void OnCreate() override;

private:
    void ShowChestContent(const LevelChestRewards& rewards);
    void Grant(const LevelChestRewards& rewards);
    void KeepWhatTheChestGave();
    void OnChainEnded();
    /// Passes over a chest whose save has not loaded.
    void ShowChest();

    void OnCollectionOpened();
    void OnCollectionClosed();
    void OnItemCollected(const std::any& content);
    Routine ReturnLostItemsOnceLoaded();
    /// A collected building is in no save until it is placed. If the game was closed in between, or the town had no
    /// room, this lets the player collect it again.
    void ReturnLostItems();

    void OnBuildModeEntered();
    void OnBuildModeExit();

    Ref<GameUi> _gameUi;
    /// All that the running chain of chests has granted.
    LevelChestRewards _cumulatedRewards;
};
