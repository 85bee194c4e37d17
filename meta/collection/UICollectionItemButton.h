#pragma once

#include "meta/RewardWidgets.h"

class Button;
class RectTransform;

namespace ZrkCollectionMeta {

class CollectionItemData;

/// One cell of the collection's grid. It can be pressed when its item is complete and not yet collected.
class UICollectionItemButton : public Component {
public:
    Ref<Image> _image;
    Ref<SilhouetteEffect> _silhouetteEffect;
    Ref<Button> _button;
    Ref<UICollectionItemProgressBar> _progressBar;
    /// For the template to bind; every refresh raises one of them.
    Event<> _onLocked, _onUnlocked, _onCollectible, _onCollected;

    const CollectionItemData& Data() const { return *_data; }
    Vec3 ImageCenter() const;

    void Construct(const CollectionItemData& data, std::function<void(const CollectionItemData&)> onCollect);
    void Refresh(int fragmentCount, bool collected);

private:
    const CollectionItemData* _data = nullptr;
};

/// The icon that flies from the roulette to its cell.
class UICollectionDooberItem : public Component {
public:
    Ref<RectTransform> _rectTransform;
    Ref<Image> _image;
};

} // namespace ZrkCollectionMeta
