#pragma once

#include "engine/motion/Tween.h"
#include "foundation/screens/UIViewController.h"
#include "meta/collection/UICollectionItemButton.h"

class AudioData;

namespace ZrkCollectionMeta {

class CollectionRegistry;

/// Flashes through the items that are still wanted, and stops on the one that the roll was for.
class UIRouletteView : public UIViewController {
public:
    /// The view's parameter.
    struct RouletteParameters {
        std::string category;
        std::vector<Ref<UICollectionItemButton>> items;
        const CollectionItemData* selectedItem = nullptr;
        /// The selected item's fragments before this roll.
        int preSpinCount = 0;
        std::string nextRollCostText;
        bool canAffordNextRoll = false, allowRvRoll = false;
    };

    Event<> OnBuyButtonClicked, OnRvButtonClicked, OnRouletteInterval, OnRouletteComplete;

    Ref<UIItemProgressView> _itemProgressView;
    Ref<Object> _buttonGroup;
    Ref<Button> _noThanksButton, _rvButton, _buyButton;
    Ref<Label> _buyButtonCostText;
    /// Shown for an item's first fragment.
    Ref<Object> bannerObject;
    Ref<Object> _scaleTransform;
    float _displayScale = 1.25f;
    Ease _displayEase = Ease::OutQuad;
    float _displayDuration = 0.05f;
    int _displayCount = 15;

    void Construct(CollectionRegistry& registry);

protected:
    void OnShow(const std::any& parameter) override;

private:
    Routine Spin(RouletteParameters roll);
    Tween Pop(const CollectionItemData& item);

    Ref<CollectionRegistry> _collectionRegistry;
};

/// Gives the roulette its sounds.
class UiRouletteViewHandler : public Component {
public:
    Ref<AudioData> onIntervalAudio, onCompleteAudio;
    Ref<UIRouletteView> _rouletteView;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ZrkCollectionMeta
