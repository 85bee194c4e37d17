#pragma once

#include "foundation/screens/UIViewController.h"

class Button;
class Image;
class LocalizerText;

/// Tells the player that the collection has opened.
class CollectionUnlockedController : public UIViewController {
public:
    Ref<Button> openCollectionButton;

protected:
    void OnInitialized() override;
};

namespace ZrkCollectionMeta {

class CollectionItemData;

/// Presents an item that was just collected. Its parameter is a `const CollectionItemData*`.
class UIRewardView : public UIViewController {
public:
    /// With the item's content.
    Event<const std::any&> OnContinue;
    Ref<Button> _continueButton;
    Ref<Image> _image;
    Ref<LocalizerText> _localizer;

    void OnCreate() override;

protected:
    void OnShow(const std::any& parameter) override;

private:
    const CollectionItemData* _collectionItemData = nullptr;
};

} // namespace ZrkCollectionMeta
