#pragma once

#include "engine/motion/Ease.h"
#include "foundation/screens/UIViewController.h"
#include "meta/collection/UICollectionItemButton.h"

class AudioData;
class GameUi;
class PlayerRegistry;
class ScrollView;
class Toggle;

namespace ZrkCollectionMeta {

class CollectionRegistry;
class UIRewardView;
class UIRouletteView;
struct CollectionDatabase;

/// The collection screen: a tab of cells for each category, where the player rolls for fragments and collects the
/// items that are complete.
class UICollectionView : public UIViewController {
public:
    /// The tab of the category whose value is its position.
    struct TabGroup {
        Ref<::Toggle> Toggle;
        Ref<RectTransform> ContentRectTransform;
    };

    Event<const TabGroup&> OnTabGroupActivated;
    /// With the item's content.
    Event<const std::any&> OnItemCollected;

    const CollectionDatabase* _collectionDatabase = nullptr;
    Template<UICollectionItemButton> _itemTemplate;
    std::vector<TabGroup> _tabGroups;
    Ref<Button> _rvButton, _timerButton, _purchaseButton;
    Ref<Label> _timerText;
    /// Its text is a format, whose {0} is the cost.
    Ref<Label> _purchaseCostText;
    Ref<UIRouletteView> _uiRouletteView;
    Ref<UIRewardView> _uiRewardView;
    Ref<ScrollView> _scrollRect;
    Ref<Object> _coinCategoryBadge, _chestCategoryBadge, _purchaseButtonBadge;
    Template<UICollectionDooberItem> _dooberTemplate;
    /// Canvas units a second.
    float _dooberSpeed = 1.5f;
    Ease _dooberEase = Ease::Linear;

    void Construct(CollectionRegistry& collectionRegistry, PlayerRegistry& playerRegistry);
    void RefreshItem(UICollectionItemButton& cell) const;
    void RefreshBadges();

    void OnUpdate() override;

protected:
    void OnShow(const std::any&) override { Refresh(); }
    void OnHide() override;
    void OnRefresh() override;

private:
    std::string ActiveCategory() const;
    bool CanAffordRoll() const;
    void CreateCells();
    void OnTabActivated(int index);
    void Collect(const CollectionItemData& item);

    void OnBuyPressed();
    void OnVideoPressed();
    /// The cell that the next roll is for. Empty, and logged, when the unlock order names an item that has none.
    Ref<UICollectionItemButton> NextCell() const;
    void GrantFragment(UICollectionItemButton& cell);
    void ShowRoulette(const UICollectionItemButton& cell);
    void OnRouletteHidden();
    Routine FlyIn(Ref<UICollectionItemButton> target);

    Ref<CollectionRegistry> _collectionRegistry;
    Ref<PlayerRegistry> _playerRegistry;
    Ref<GameUi> _gameUi;
    std::vector<Ref<UICollectionItemButton>> _itemList;
    std::string _purchaseCostLabel;
    int _lastCooldownInSeconds = -1;
    /// The cell of the last roll, until its icon has set off.
    Ref<UICollectionItemButton> _focusedItem;
    int _currentCategory = 0;
};

/// Gives the collection's tabs their sound.
class UICollectionViewHandler : public Component {
public:
    Ref<AudioData> onTabActivatedAudio;
    Ref<UICollectionView> _collectionView;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ZrkCollectionMeta
