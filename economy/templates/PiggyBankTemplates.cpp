/*
 * Builds the piggy bank's pieces: the pig widget, the main menu button, the purchase and unlock
 * popups, and the view in which the pig is smashed. Each builder adds a view or controller to a
 * node and fills in its references, and the purchase popup also creates and holds the smashing
 * view. Pictures of the pig are rendered from models through EconomyPicture, which the shop's
 * templates use too.
 */
#include "economy/templates/PiggyBankTemplates.h"

#include "economy/templates/ShopTemplates.h"
#include "engine/motion/Animator.h"
#include "engine/render/Model.h"
#include "flow/menu/MenuWidgets.h"
#include "foundation/kit/Kit.h"

using namespace ZrkPiggyBank;

namespace {
Ref<PiggyBankPurchaseCompletedUi> AddBreaking(kit::Node canvas) {
    const auto root = kit::Box(canvas, "PiggyBankPurchaseCompleted").Stretch().Hidden();
    const auto view = root.Add<PiggyBankPurchaseCompletedUi>();
    kit::Backdrop(root, kit::Purple);
    kit::Glow(root, 1300, kit::Gold.WithAlpha(0.7f)).At(0, 160);

    // The whole stage takes the press, so a tap anywhere on the pig counts.
    const auto stage =
        kit::Box(root, "stage").Size(700).At(0, 160).OnClick<&PiggyBankPurchaseCompletedUi::OnBreakButtonClicked>(view);
    view->breakButton = stage;
    const auto pig = kit::Icon(stage, EconomyPicture("piggy_full"), 700).Name("pig");
    const auto hammer = kit::Icon(stage, "icons/hammer", 300).Name("hammer").Pivot(0.15f, 0.1f).At(-380, 230);
    const Ref<UiParticles> coins = kit::Burst(stage, "icons/coin");
    coins->colors = {Color::White};
    coins->count = 50;
    coins->speed = {900, 2400};
    coins->size = {70, 120};
    coins->gravity = 2000;

    view->animator = AddAnimator(stage.object(), "piggy_bank");
    // Whatever event the animator raises is taken as the blow, without looking at which one it is.
    // An event added to the animation for another purpose would break the pig as well.
    view->animator->OnEvent.Add(view, [=] {
        pig.Get<Image>().sprite = EconomyPicture("piggy_broken");
        hammer.Hidden();
        coins->Play();
    });
    // Undoes what the blow changed. Without it, a second showing would begin with a broken pig and
    // no hammer.
    view->onShow.Add(view, [=] {
        pig.Get<Image>().sprite = EconomyPicture("piggy_full");
        hammer.Hidden(false);
        view->animator->Play("Idle");
    });

    view->breaktext = kit::Text(root, Localised("PiggyBank.Break"), 80).Size(940, 200).At(0, -400).Pulse();
    // Shares its position with the break text. The group lets the panel be faded as a whole.
    const auto panel = kit::Box(root, "claimPanel").Size(0).At(0, -400);
    view->claimPanelCanvas = panel.Group();
    view->coinText = kit::Pill(panel, "icons/coin").Size(340, 96).At(20, 70).Scale(1.5f)["label"];
    kit::Button(panel, kit::Green, Localised("Generic.Claim"))
        .At(0, -160)
        .OnClick<&PiggyBankPurchaseCompletedUi::OnClaimButtonClicked>(view);
    return view;
}
} // namespace

// Size and angle are fixed here, so that pictures of different models match and can be swapped in
// place, as with the full and the broken pig.
Sprite EconomyPicture(const std::string& model) {
    return Model::Icon("economy#" + model, {.size = 384, .yaw = 32, .pitch = 18});
}

// The offset is captured by value because the template builds its object later, after this
// function has returned.
Template<FeedbackTextUi> FeedbackTextTemplate(Vec2 from) {
    return {"FeedbackText", [from](Object& root) {
                const auto node = kit::Node(root).Size(0).CenterOn(Anchor::Center, from.x, from.y);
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
    // Beside the pig, clear of the coin in its slot as it rises.
    widget->_feedbackText = FeedbackTextTemplate({size * 0.75f, 0});
    // Both holders are one point without size in the middle of the widget. With a size of 460, the
    // feedback text starts 345 to the right of it.
    widget->_feedBackTextHolder = widget->_coinsHolder = kit::Box(node, "coins").Size(0);

    // Hidden before playOnEnable is set, so that building the widget sets off no burst. Showing
    // the object later is what plays it.
    const Ref<UiParticles> bounce = kit::Burst(node, "icons/coin").At(0, size * 0.3f).Hidden();
    bounce->playOnEnable = true;
    bounce->colors = {Color::White};
    bounce->gravity = 2200;
    widget->coinBouncePanel = bounce->object();
    return node;
}

kit::Node AddPiggyBankButton(kit::Node parent) {
    const auto button = kit::MenuButton(parent, kit::Yellow, {}).Hidden();
    const auto controller = button.Add<PiggyBankButtonController>();
    // The three pigs below take the place of the button's own icon. They lie on the same spot, so
    // the controller has to show one at a time.
    button["icon"].Hidden();
    const auto pig = [&](const char* model) { return kit::Icon(button, EconomyPicture(model), 160).At(0, 16); };
    controller->notBreakAble = pig("piggy");
    controller->breakAble = pig("piggy").Pulse(0.08f);
    controller->full = pig("piggy_full").Pulse(0.08f);
    kit::Badge(controller->full);
    controller->coinAmountText = button["label"];
    return button;
}

Ref<PiggyBankPurchaseController> AddPiggyBankPurchase(kit::Node canvas) {
    const auto root = kit::Box(canvas, "PiggyBankPurchase").Stretch().Hidden();
    const auto view = root.Add<PiggyBankPurchaseController>();
    // The values are localisation keys, one for each state, and not finished texts.
    view->piggyStateContents = {{PiggyBankState::NotBreakable, "PiggyBank.NotBreakable"},
                                {PiggyBankState::Breakable, "PiggyBank.Breakable"},
                                {PiggyBankState::Full, "PiggyBank.Full"}};
    const auto card = kit::Popup(root, kit::Mood::Reward);
    const auto title = kit::Title(card);
    const auto stage = kit::Box(card, "stage").Size(780, 540);
    view->ray = kit::Sunburst(stage, 760);
    view->piggyBankContainerUi = AddPiggyWidget(stage, 460).At(0, 20);
    view->piggyBankContainerUi->enterAnimationEnabled = false;
    view->coinAmountFullText = kit::Body(card, {}, 76);
    view->descriptionText = kit::Body(card);
    view->purchaseButton = AddPriceButton(card, title);
    // The card converts to the IAPButtonVisual that AddPriceButton has just put on it, so this
    // line must come after that call.
    view->iapButtonVisual = card;
    view->spinner = AddWaitingVeil(card);
    // Made after the veil so that it lies over it, and the popup can be left while the store is
    // awaited.
    view->closeButton = kit::CloseButton(card).Name("closeButton").OnClick(view, &UIViewController::Hide);
    // Goes on the canvas beside this popup and not inside it, so that it can be seen after the
    // popup is hidden.
    view->piggyBankPurchaseCompletedUi = AddBreaking(canvas);
    return view;
}

// Returned as the plain view type, since callers need no more than to show and hide it. Its one
// button closes it.
Ref<UIViewController> AddPiggyBankUnlock(kit::Node canvas) {
    const auto root = kit::Box(canvas, "PiggyBankUnlock").Stretch().Hidden();
    const auto view = root.Add<PiggyBankUnlockController>();
    const auto card = kit::Popup(root, kit::Mood::Reward);
    kit::Title(card, Localised("loc_piggy_bank_title"));
    kit::Hero(card, EconomyPicture("piggy"), 420);
    kit::Body(card, Localised("PiggyBank.Unlocked"));
    kit::Button(card, "closeButton", kit::Green, Localised("Generic.Ok")).OnClick(view, &UIViewController::Hide);
    return view;
}
