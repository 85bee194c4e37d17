/*
 * Two popups: one only closes on its button, the other presents a collected item and hands its
 * content to `OnContinue` when the player goes on.
 */
#include "meta/collection/CollectionPopups.h"

#include "engine/ui/Ui.h"
#include "foundation/localisation/LocalizerText.h"
#include "meta/collection/CollectionData.h"

void CollectionUnlockedController::OnInitialized() {
    openCollectionButton->OnClick.Add(this, [this] { Hide(); });
}

namespace ZrkCollectionMeta {

void UIRewardView::OnCreate() {
    _continueButton->OnClick.Add(this, [this] {
        OnContinue(_collectionItemData->_content);
        Hide();
    });
}

void UIRewardView::OnShow(const std::any& parameter) {
    // `std::any_cast` matches the exact type: a pointer to a derived class, or to a non-const
    // item, throws.
    _collectionItemData = std::any_cast<const CollectionItemData*>(parameter);
    _image->sprite = _collectionItemData->GetContentIcon();
    _localizer->SetLocId(_collectionItemData->GetContentName());
}

} // namespace ZrkCollectionMeta
