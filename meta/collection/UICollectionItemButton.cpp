/*
 * Fills one grid cell from an item's data and repaints it from the fragment count and collected
 * flag its owner passes in. Construct must run before Refresh, which takes the item's limit from
 * the stored data.
 */
#include "meta/collection/UICollectionItemButton.h"

#include "engine/ui/Ui.h"
#include "meta/collection/CollectionData.h"

namespace ZrkCollectionMeta {

Vec3 UICollectionItemButton::ImageCenter() const { return _image->object().position(); }

void UICollectionItemButton::Construct(const CollectionItemData& data,
                                       std::function<void(const CollectionItemData&)> onCollect) {
    _data = &data;
    object().SetName(data.Id());
    _image->sprite = data.GetContentIcon();
    if (_button) _button->OnClick.Add(this, [this, onCollect] { onCollect(*_data); });
}

void UICollectionItemButton::Refresh(int fragmentCount, bool collected) {
    // With a limit of 5, a count of 0 is locked, 3 is unlocked, and 5 is collectible until the
    // item is collected.
    const bool locked = fragmentCount <= 0, complete = fragmentCount >= _data->_maxFragments;
    const bool inProgress = !locked && !collected;
    _silhouetteEffect->SetFactor(locked ? 1 : 0);
    _progressBar->SetActive(inProgress);
    _progressBar->Refresh(fragmentCount, _data->_maxFragments);
    if (_button) _button->interactable = inProgress && complete;

    if (locked)
        _onLocked();
    else if (collected)
        _onCollected();
    else if (complete)
        _onCollectible();
    else
        _onUnlocked();
}

} // namespace ZrkCollectionMeta
