/*
 * Names the model of the worn head, falling back to the bear, and redraws the image only when that
 * name changes.
 */
#include "flow/results/WornHeadPicture.h"

#include "engine/render/Model.h"
#include "engine/ui/Image.h"
#include "meta/customization/CustomizationManager.h"

std::string WornHeadPicture::WornHead() {
    const std::string bear = "Customization/Head#head_bear";
    const Ref<CustomizationManager> skins = CustomizationManager::Instance();
    if (!skins || !skins->HeadCustomization) return bear;
    const std::string worn = "Customization/Head#" + skins->HeadCustomization->equippedId;
    return Model::Exists(worn) ? worn : bear;
}

void WornHeadPicture::Refresh() {
    if (!image || !draw) return;
    const std::string head = WornHead();
    // WornHead gives no empty name, so the first pass with image and draw set always draws.
    if (head == _head) return;
    _head = head;
    image->sprite = draw(head);
}
