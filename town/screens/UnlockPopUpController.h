#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/screens/UIViewController.h"

class Image;
class LocalizerText;

/// What one element of an unlock popup shows.
class UnlockableElementData {
public:
    using LocIdProvider = std::function<std::string()>;

    /// Without a provider, the fallback is shown as it stands.
    static UnlockableElementData Create(Sprite icon, LocIdProvider locIdProvider, std::string fallbackText);
    void Init(Sprite sprite, LocIdProvider locId, std::string fallbackText);

    const Sprite& Icon() const { return _icon; }
    const std::string& Description() const { return _description; }
    const LocIdProvider& DescriptionLoc() const { return _descriptionLoc; }

private:
    Sprite _icon;
    std::string _description;
    LocIdProvider _descriptionLoc;
};

/// The picture and the name of something that was unlocked.
class UnlockableElement : public Component {
public:
    Ref<Image> image;
    Ref<LocalizerText> localizer;

    void Init(UnlockableElementData data);
    void Refresh();

private:
    std::optional<UnlockableElementData> _data;
};

/// Lists what was unlocked. Its parameter is a `std::vector<UnlockableElementData>`.
class UnlockPopUpController : public UIViewController {
public:
    Ref<Object> listParent;
    Template<UnlockableElement> elementTemplate;

protected:
    void OnShow(const std::any& parameter) override;
    void OnRefresh() override;

private:
    std::vector<Ref<UnlockableElement>> _unlockableElements;
};
