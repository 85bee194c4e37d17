/*
 * Plays the roll as a run of quick icon pops that ends on an item chosen beforehand; nothing here
 * decides the result. OnShow resets the widgets and starts Spin, which shows the buttons again
 * only at its end. Presses on the buy and video buttons are passed out as events for the owner to
 * act on, and the handler below turns the spin's own events into sounds.
 */
#include "meta/collection/UIRouletteView.h"

#include "engine/ui/Ui.h"
#include "foundation/audio/AudioData.h"
#include "meta/collection/CollectionRegistry.h"

namespace ZrkCollectionMeta {

void UIRouletteView::Construct(CollectionRegistry& registry) {
    _collectionRegistry = registry;
    _buttonGroup->SetActive(false);
    _noThanksButton->OnClick.Add(this, [this] { Hide(); });
    _rvButton->OnClick.Add(this, [this] { OnRvButtonClicked(); });
    _buyButton->OnClick.Add(this, [this] { OnBuyButtonClicked(); });
}

void UIRouletteView::OnShow(const std::any& parameter) {
    const auto& roll = std::any_cast<const RouletteParameters&>(parameter);
    _buyButtonCostText->text = roll.nextRollCostText;
    _buyButton->interactable = roll.canAffordNextRoll;
    _rvButton->interactable = roll.allowRvRoll;
    // Hidden until the spin ends, so that another roll cannot be started from here halfway
    // through.
    _buttonGroup->SetActive(false);
    bannerObject->SetActive(false);
    _itemProgressView->ShowProgressBar(false);
    _itemProgressView->ShowGlow(false);
    _itemProgressView->ShowIncrement(false);
    // Spin takes its parameters by value because it outlives this call, while the reference points
    // into the caller's argument.
    StartRoutine(Spin(roll));
}

Routine UIRouletteView::Spin(RouletteParameters roll) {
    // One or two pictures would only flicker.
    const int steps = roll.items.size() < 3 ? 0 : _displayCount;
    // With 4 items and 15 steps the index runs 0, 1, 2, 3, 0 and so on, stopping at 2; the chosen
    // item is then shown separately, wherever the run stopped.
    for (int i = 0; i < steps; ++i) {
        const CollectionItemData& item = roll.items[size_t(i) % roll.items.size()]->Data();
        // The owner stores the new fragment once the roulette is showing, so the registry may
        // already count it. Using the earlier count keeps a first-time item, at 0 before the roll,
        // a silhouette until the reveal.
        const int fragments = &item == roll.selectedItem
                                  ? roll.preSpinCount
                                  : _collectionRegistry->GetItemFragmentCount(roll.category, item.Id());
        _itemProgressView->SetIsSilhouette(fragments < 1);
        OnRouletteInterval();
        co_await Pop(item);
    }

    // Computed from the count before the roll, so it does not depend on when the registry is
    // updated. A count already at the largest int stays there instead of overflowing.
    const int current = SaturatingAdd(roll.preSpinCount, 1);
    _itemProgressView->SetIsSilhouette(false);
    _itemProgressView->ShowGlow(true);
    _itemProgressView->ShowProgressBar(true, current, roll.selectedItem->_maxFragments);
    _itemProgressView->ShowIncrement(true, 1);
    bannerObject->SetActive(current == 1);
    OnRouletteComplete();
    co_await Pop(*roll.selectedItem);
    _buttonGroup->SetActive(true);
}

Tween UIRouletteView::Pop(const CollectionItemData& item) {
    _itemProgressView->SetIcon(item.GetContentIcon());
    // Each pop starts enlarged and shrinks to normal size. At the default 0.05 seconds, 15 of them
    // take about 0.75 seconds.
    return Tweens::Scale(_scaleTransform, 1, _displayDuration).From(_displayScale).Eased(_displayEase);
}

void UiRouletteViewHandler::OnEnable() {
    _rouletteView->OnRouletteInterval.Add(this, [this] { onIntervalAudio->Play(); });
    _rouletteView->OnRouletteComplete.Add(this, [this] { onCompleteAudio->Play(); });
}

void UiRouletteViewHandler::OnDisable() {
    if (!_rouletteView) return;
    _rouletteView->OnRouletteInterval.Remove(this);
    _rouletteView->OnRouletteComplete.Remove(this);
}

} // namespace ZrkCollectionMeta
