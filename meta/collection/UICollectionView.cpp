/*
 * Runs the collection screen: it builds the cells, takes coins or a video for a roll, and stores
 * the fragment won. Both ways of paying end in GrantFragment, which opens the roulette and raises
 * the count; when the roulette hides, an icon flies to the cell, and its landing refreshes the
 * screen. The registry holds the counts, while this view keeps the open tab and the cell that
 * awaits its icon. Construct must come first, as the rest works through the registries it stores.
 */
#include "meta/collection/UICollectionView.h"

#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/audio/AudioData.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/utilities/TimeUtils.h"
#include "meta/collection/CollectionPopups.h"
#include "meta/collection/CollectionRegistry.h"
#include "meta/collection/UIRouletteView.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Constants.h"
#include "services/persistence/SaveManager.h"
#include "services/publisher/Pelloq.h"
#include "services/publisher/ZrkRvHandler.h"

namespace ZrkCollectionMeta {

using namespace Constants::Analytics;
using Jyx::Analytics::AnalyticsManager;

void UICollectionView::Construct(CollectionRegistry& collectionRegistry, PlayerRegistry& playerRegistry) {
    _collectionRegistry = collectionRegistry;
    _playerRegistry = playerRegistry;
    _gameUi = GameManager::Instance()->gameUi;
    // The label's own text is the format, so it is saved before the next line overwrites it.
    // ShowRoulette fills the same format again for the roulette's button.
    _purchaseCostLabel = _purchaseCostText->text;
    _purchaseCostText->text = Format(_purchaseCostLabel, LocManager::Count(_collectionDatabase->_purchaseCost));

    _uiRouletteView->Construct(collectionRegistry);
    _uiRouletteView->OnBuyButtonClicked.Add(this, &UICollectionView::OnBuyPressed);
    _uiRouletteView->OnRvButtonClicked.Add(this, &UICollectionView::OnVideoPressed);
    _uiRouletteView->OnHidden.Add(this, &UICollectionView::OnRouletteHidden);

    CreateCells();
    for (size_t i = 0; i < _tabGroups.size(); ++i) {
        // A toggle also reports being switched off, so only the tab that turns on is acted on. The
        // index is captured by value because the loop variable is gone by the time the event
        // fires.
        _tabGroups[i].Toggle->OnValueChanged.Add(this, [this, i](bool on) {
            if (on) OnTabActivated(int(i));
        });
    }

    // The content is passed on only when the reward view continues, by which time Collect has
    // already marked the item as collected.
    _uiRewardView->OnContinue.Add(this, [this](const std::any& content) { OnItemCollected(content); });
    _purchaseButton->OnClick.Add(this, &UICollectionView::OnBuyPressed);
    _rvButton->OnClick.Add(this, &UICollectionView::OnVideoPressed);
    _rvButton->SetActive(Pelloq::IsRewardedVideoAvailable());
}

void UICollectionView::CreateCells() {
    const auto& categories = _collectionDatabase->_categoryDatas;
    for (size_t i = 0; i < categories.size(); ++i) {
        // The category has to exist before its first fragment arrives, since the registry passes
        // over changes to one that was never created.
        _collectionRegistry->CreateNewCategory(NameOf(categories[i]._categoryName));
        if (i >= _tabGroups.size()) return;
        for (const CollectionItemData* item : categories[i]._itemDatas) {
            _itemList.push_back(Instantiate(_itemTemplate, _tabGroups[i].ContentRectTransform->object()));
            _itemList.back()->Construct(*item, std::bind_front(&UICollectionView::Collect, this));
        }
    }
}

std::string UICollectionView::ActiveCategory() const { return NameOf(Category(_currentCategory)); }

bool UICollectionView::CanAffordRoll() const { return _playerRegistry->Coins() >= _collectionDatabase->_purchaseCost; }

void UICollectionView::OnTabActivated(int index) {
    // Set before the event and the refresh, because cells and rolls alike find their category
    // through it.
    _currentCategory = index;
    OnTabGroupActivated(_tabGroups[size_t(index)]);
    Refresh();
}

void UICollectionView::OnRefresh() {
    for (const auto& cell : _itemList) RefreshItem(*cell);
    RefreshBadges();
    // No running cooldown matches -1, so the next update during one writes the timer text afresh.
    _lastCooldownInSeconds = -1;
}

void UICollectionView::RefreshItem(UICollectionItemButton& cell) const {
    // Cells in the other tabs are inactive, and here their ids would be looked up under the wrong
    // category. They catch up when their own tab is activated.
    if (!cell.object().activeInHierarchy()) return;
    const std::string category = ActiveCategory();
    cell.Refresh(_collectionRegistry->GetItemFragmentCount(category, cell.Data().Id()),
                 _collectionRegistry->IsItemCollected(category, cell.Data().Id()));
}

void UICollectionView::RefreshBadges() {
    const auto canCollect = [&](Category each) { return _collectionRegistry->CanCollectItemInCategory(NameOf(each)); };
    _purchaseButtonBadge->SetActive(CanAffordRoll());
    _coinCategoryBadge->SetActive(CanAffordRoll() || canCollect(Category::Coin));
    _chestCategoryBadge->SetActive(canCollect(Category::Chest));
}

void UICollectionView::OnUpdate() {
    if (!_collectionRegistry) return;
    TimeSpan remaining;
    const bool waiting = _collectionRegistry->TryGetRewardCooldown(remaining);
    _rvButton->SetActive(!waiting);
    _timerButton->SetActive(waiting);

    // The cap keeps a very long cooldown within the range of an int. Comparing whole seconds
    // spares rebuilding the text every frame: 61.7 and 61.2 both give 61, and the text changes
    // again at 60.9.
    const int seconds = int(std::min(remaining.totalSeconds(), 1e9));
    if (waiting && std::exchange(_lastCooldownInSeconds, seconds) != seconds)
        _timerText->text = TimeUtils::GetTimeString(remaining);
}

void UICollectionView::OnHide() {
    // Hiding stops the routines that would have removed them.
    for (const auto& icon : object().GetAllInChildren<UICollectionDooberItem>(true)) ::Destroy(icon->object());
}

void UICollectionView::Collect(const CollectionItemData& item) {
    _collectionRegistry->CollectItem(ActiveCategory(), item.Id());
    _uiRewardView->Show(&item);
    AnalyticsManager::SendEvent({Collection::CollectionItemCollected,
                                 {{Collection::CollectionCategory, ActiveCategory()},
                                  {Collection::CollectionItemId, item.Id()},
                                  {LevelNumber, _playerRegistry->CurrentLevel()}}});
}

// Serves this screen's button and the roulette's alike. The cell is found and the save checked
// before any coins go, so a roll that cannot be granted costs nothing.
void UICollectionView::OnBuyPressed() {
    if (!CanAffordRoll()) return GameUi::Show({_gameUi->notEnoughCurrencyUi()}, true);
    const Ref<UICollectionItemButton> cell = NextCell();
    // The coins are kept with the player's record and the fragment with the collection's: both, or neither.
    if (!cell || !SaveManager::ReadyToGrant()) return;

    _playerRegistry->AddCoins(-_collectionDatabase->_purchaseCost);
    GrantFragment(*cell);
    // Read after the grant, so the number includes this roll: if the category held 4 fragments
    // before, 5 is sent.
    const int rolls = _collectionRegistry->GetRollCount(ActiveCategory());
    AnalyticsManager::SendEvent(
        {Collection::CollectionCoinRoll,
         {{Collection::CollectionCoinRollCount, rolls}, {LevelNumber, _playerRegistry->CurrentLevel()}}});
}

void UICollectionView::OnVideoPressed() {
    if (!NextCell() || !SaveManager::ReadyToGrant()) return;
    ZrkRvHandler::ShowRv(this, RewardedVideo::CollectionCoins, [this] {
        // Looked up again, not captured, so that it follows the tab and the roll count as they
        // stand when the reward comes. The free roll is used up only once there is a cell to
        // receive the fragment.
        const Ref<UICollectionItemButton> cell = NextCell();
        if (!cell) return;
        _collectionRegistry->ConsumeFreeReward();
        GrantFragment(*cell);
    });
}

// The roll count walks the unlock order and wraps at its end: with 10 entries and 23 rolls made,
// entry 3 is next. An empty order also ends in the log and an empty result, since it would
// otherwise be a division by zero.
Ref<UICollectionItemButton> UICollectionView::NextCell() const {
    const auto& order = _collectionDatabase->_categoryDatas.at(size_t(_currentCategory))._itemsUnlockOrder;
    if (!order.empty()) {
        const auto* selected = order[size_t(_collectionRegistry->GetRollCount(ActiveCategory())) % order.size()];
        for (const auto& cell : _itemList)
            if (cell->Data().Id() == selected->Id()) return cell;
    }
    // clang-format off
    Log::Error("Unlocked item data is not in the found in the item list. Please make sure to add it in the collection_category_data");
    // clang-format on
    return {};
}

void UICollectionView::GrantFragment(UICollectionItemButton& cell) {
    _focusedItem = cell;
    // The roulette must be filled before the count rises. For an item at 4 of 5, it is told 4 and
    // still lists the item; after the increment the item would count as complete and be left out.
    ShowRoulette(cell);
    _collectionRegistry->IncrementItemFragmentCount(ActiveCategory(), cell.Data().Id(), 1);
}

void UICollectionView::ShowRoulette(const UICollectionItemButton& cell) {
    UIRouletteView::RouletteParameters roll;
    roll.category = ActiveCategory();
    roll.selectedItem = &cell.Data();
    roll.preSpinCount = _collectionRegistry->GetItemFragmentCount(roll.category, cell.Data().Id());
    roll.nextRollCostText = Format(_purchaseCostLabel, LocManager::Count(_collectionDatabase->_purchaseCost));
    // A bought roll has already been paid for here, so this concerns the one after it: 250 coins
    // at a cost of 100 leave 150, enough for another.
    roll.canAffordNextRoll = CanAffordRoll();
    roll.allowRvRoll = true;
    for (const auto& each : _itemList) {
        const CollectionItemData& item = each->Data();
        if (each->object().activeInHierarchy() && !_collectionRegistry->IsItemCollected(roll.category, item.Id()) &&
            _collectionRegistry->GetItemFragmentCount(roll.category, item.Id()) < item._maxFragments)
            roll.items.push_back(each);
    }

    if (_uiRouletteView->IsShown()) _uiRouletteView->Hide();
    _uiRouletteView->Show(roll);
}

void UICollectionView::OnRouletteHidden() {
    RefreshBadges();
    // Taking the cell also clears it, so one pending cell cannot send off two icons.
    const Ref<UICollectionItemButton> cell = std::exchange(_focusedItem, {});
    if (!cell) return;
    StartRoutine(FlyIn(cell));
    _scrollRect->ScrollTo(cell->object());
}

Routine UICollectionView::FlyIn(Ref<UICollectionItemButton> target) {
    const Ref<UICollectionDooberItem> icon = Instantiate(_dooberTemplate, _scrollRect->object());
    icon->_rectTransform->SetAnchoredPosition(icon->_rectTransform->anchoredPosition() + Vec2(0, 200));
    icon->_image->sprite = target->Data().GetContentIcon();
    co_await Seconds(0.25f);

    // Measured after the pause, by which time the scroll to the cell has been requested. The point
    // is converted into the scroll view's space, where the icon's local position lies as its
    // child. Dividing by the speed keeps the pace even: a distance of 300 at speed 600 takes half
    // a second.
    const Vec3 cell = _scrollRect->object().InverseTransformPoint(target->ImageCenter());
    const float seconds = glm::distance(icon->object().localPosition(), cell) / _dooberSpeed;
    co_await Tweens::LocalMove(icon->object(), cell, seconds).Eased(_dooberEase);
    co_await Seconds(0.25f);

    // Finishes any tween still running on the cell, so that the new punch does not start from a
    // half-changed scale.
    Tweens::Complete(target->object());
    Tweens::PunchScale(target->object(), 0.2f, 0.25f, 10, 1);
    Refresh();
    ::Destroy(icon->object());
}

void UICollectionViewHandler::OnEnable() {
    _collectionView->OnTabGroupActivated.Add(this, [this] { onTabActivatedAudio->Play(); });
}

void UICollectionViewHandler::OnDisable() {
    // The view may already be gone when this is disabled. Removing the listener pairs with
    // OnEnable, so enabling again does not play the sound twice.
    if (_collectionView) _collectionView->OnTabGroupActivated.Remove(this);
}

} // namespace ZrkCollectionMeta
