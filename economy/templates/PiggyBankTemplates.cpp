#include "economy/templates/PiggyBankTemplates.h"

#include "engine/render/Model.h"
#include "foundation/kit/Kit.h"

using namespace ZrkPiggyBank;

Sprite EconomyPicture(const std::string& model) {
    return Model::Icon("economy#" + model, {.size = 384, .yaw = 32, .pitch = 18});
}

Template<FeedbackTextUi> FeedbackTextTemplate() {
    return {"FeedbackText", [](Object& root) {
                const auto node = kit::Node(root).Size(0).CenterOn(Anchor::Center, 120, 60);
                const auto feedback = root.Add<FeedbackTextUi>();
                feedback->_text = kit::Text(node, {}, 84).Size(420, 120).Tint(kit::Gold);
                feedback->_canvasGroup = node.Group();
                return feedback;
            }};
}

kit::Node AddPiggyWidget(kit::Node parent, float size) {
    const auto node = kit::Box(parent, "piggy").Size(size).Hidden();
    const auto widget = node.Add<PiggyBankContainerUi>();
    widget->_canvasGroup = node.Group();
    widget->notFullSprite = EconomyPicture("piggy");
    widget->fullSprite = EconomyPicture("piggy_full");
    widget->_image = kit::Icon(node, widget->notFullSprite, size);
    widget->_coinText =
        kit::Pill(node, "icons/coin").Size(280, 84).CenterOn(Anchor::Bottom, 0, 0).Blocking(false)["label"];
    widget->_feedbackText = FeedbackTextTemplate();
    widget->_feedBackTextHolder = widget->_coinsHolder = kit::Box(node, "coins").Size(0);

    const Ref<UiParticles> bounce = kit::Burst(node, "icons/coin").At(0, size * 0.3f).Hidden();
    bounce->playOnEnable = true;
    bounce->colors = {Color::White};
    bounce->gravity = 2200;
    widget->coinBouncePanel = bounce->object();
    return node;
}
