/*
 * Lists what was unlocked, one cell for each entry in the parameter, and redraws the cells on
 * refresh. A cell keeps its own copy of the data, but its text ID is asked for again at each
 * redraw.
 */
#include "town/screens/UnlockPopUpController.h"

#include "engine/ui/Ui.h"
#include "foundation/localisation/LocalizerText.h"

UnlockableElementData UnlockableElementData::Create(Sprite icon, LocIdProvider locIdProvider,
                                                    std::string fallbackText) {
    UnlockableElementData data;
    data.Init(std::move(icon), std::move(locIdProvider), std::move(fallbackText));
    return data;
}

void UnlockableElementData::Init(Sprite sprite, LocIdProvider locId, std::string fallbackText) {
    _icon = std::move(sprite);
    _descriptionLoc = std::move(locId);
    _description = std::move(fallbackText);
}

void UnlockableElement::Init(UnlockableElementData data) {
    _data = std::move(data);
    Refresh();
}

void UnlockableElement::Refresh() {
    // A cell that is refreshed before Init has no data yet and stays as it is.
    if (!_data) return;
    image->sprite = _data->Icon();
    if (_data->DescriptionLoc())
        localizer->SetLocId(_data->DescriptionLoc()());
    else
        localizer->Text()->text = _data->Description();
}

// Any parameter but a vector of UnlockableElementData makes the cast throw std::bad_any_cast. An
// empty vector gives an empty list.
void UnlockPopUpController::OnShow(const std::any& parameter) {
    DestroyChildren(*listParent);
    _unlockableElements.clear();
    for (const auto& data : std::any_cast<const std::vector<UnlockableElementData>&>(parameter))
        _unlockableElements.emplace_back(Instantiate(elementTemplate, listParent))->Init(data);
}

void UnlockPopUpController::OnRefresh() {
    for (const Ref<UnlockableElement>& element : _unlockableElements) element->Refresh();
}
