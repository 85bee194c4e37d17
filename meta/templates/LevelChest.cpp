/*
 * Builds the level chest's gauge for the main menu, a full-screen offer for each of three chest
 * types, and the icons that fly off as rewards. BuildLevelChest puts the gauge and the offers
 * under one hidden root and stores them in a single view. In an offer, the buttons belong to the
 * reward view, while the chest's animation raises events that tell the skin when the chest has
 * opened and when it is done; each popped item then sets off sparks and a sound. Nodes are given
 * fixed names because the animation finds the parts it moves by them.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/UiParticles.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/menu/MainMenuUi.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/kit/Kit.h"
#include "meta/RewardWidgets.h"
#include "meta/chests/RewardDoobers.h"
#include "meta/chests/UILevelChestView.h"
#include "meta/templates/MetaTemplates.h"

namespace {

/// The gauge belongs with the main menu: whatever has put the menu away must not be interrupted by a chest.
class ShownWithMainMenu : public Component {
public:
    Ref<Object> target;

    // Sets the target on every frame, so a change made to it elsewhere does not last.
    void OnLateUpdate() override { target->SetActive(GameManager::Instance()->gameUi->mainMenuUi()->IsVisible()); }
};

/// Shrinks the row of rewards for as long as it would run off the screen.
class FitChildren : public Component {
public:
    float halfWidth = 500;

    // Runs late in the frame, when the children have been placed. It measures local positions,
    // which the row's own scale does not alter, so the result doesn't feed back into itself.
    void OnLateUpdate() override {
        // Starting at halfWidth keeps the scale at 1 or below: an empty or short row gives 500 /
        // 500. Five cards of 230 with gaps of 20 reach 500 + 115 = 615, and so shrink to about
        // 0.81.
        float reach = halfWidth;
        for (const Ref<Object>& child : object().children())
            reach = std::max(reach, std::abs(child->localPosition().x) + RectTransform::Of(*child).width() / 2);
        object().SetLocalScale(halfWidth / reach);
    }
};

Sprite ChestSprite(ChestType type, std::string_view part) { return fmt::format("chests/{}_{}", EnumName(type), part); }

// Body and lid are separate, named icons, so that an animation can move one without the other. The
// lid comes second and lies over the body.
kit::Node ClosedChest(kit::Node parent, ChestType type, float size) {
    const auto chest = kit::Box(parent, "chest").Size(size);
    for (const char* part : {"body", "lid"}) kit::Icon(chest, ChestSprite(type, part), size).Name(part);
    return chest;
}

Ref<UILevelChestProgressView> BuildGauge(kit::Node parent) {
    const auto area = kit::SafeArea(parent);
    const auto root = kit::Box(area, "LevelChestProgress").Size(440, 160).CenterOn(Anchor::Bottom, 0, 500);
    // Sits on the parent and not on the gauge itself, since it must go on running while the gauge
    // is switched off, or it could not bring it back.
    area.Add<ShownWithMainMenu>()->target = root;
    const auto view = root.Add<UILevelChestProgressView>();

    const auto rays = kit::Sunburst(root, 380).At(130, 0);
    const auto button = Clicking(kit::Box(root).Stretch(), "chestButton");
    const auto animator = AddAnimator(button.object(), "chest_gauge");
    const auto bar = kit::ProgressBar(button, kit::Yellow).Size(300, 72).Pin(Anchor::Left, 0, -14);
    // The chest covers the bar's end: the bar runs to -220 + 300 = 80 from the middle, while the
    // chest begins at 130 - 125 = 5. The wider inset of 44 moves the label away from it.
    bar["label"].Stretch(20, 0, 44, 0);
    ClosedChest(button, ChestType::Common, 250).At(130, 22);
    const auto badge = kit::Badge(button);
    view->chestButton = button;
    view->Gauge = bar;
    view->progressText = bar.FontSize(44);

    // Rays, badge and animation change through this one switch, so they cannot disagree. Nothing
    // calls it here, so the view has to raise one of the two events before the gauge's look means
    // anything.
    const auto beckon = [=](bool full) {
        rays.Hidden(!full);
        badge.Hidden(!full);
        animator->SetBool("Full", full);
    };
    view->onNotCollectible.Add(view, [=] { beckon(false); });
    view->onCollectible.Add(view, [=] { beckon(true); });
    return view;
}

Ref<UIRewardItem> BuildRewardItem(Object& root) {
    // Icon and text start empty and are filled in for each reward. The card lets taps through.
    const auto card = kit::ItemCard(kit::Node(root).Size(230, 290), {}, {}, kit::Blue).Stretch().Blocking(false);
    const auto item = root.Add<UIRewardItem>();
    item->image = card["icon"];
    item->text = card.FontSize(56);
    return item;
}

Ref<UIRewardItemProgress> BuildFragmentItem(Object& root) {
    const auto card = kit::ItemCard(kit::Node(root).Size(230, 290), {}, {}, kit::Purple).Stretch().Blocking(false);
    const auto item = root.Add<UIRewardItemProgress>();
    item->_itemIcon = card["icon"].Stretch(10, 12, 10, 84);
    item->_silhouetteEffect = AddSilhouette(card["icon"]);
    item->_glowImage = card["glow"];
    item->_progressBar = AddFragmentBar(kit::ProgressBar(card).Size(196, 58).Pin(Anchor::Bottom, 0, 30));
    const auto tag = kit::Tag(card, kit::Green).CenterOn(Anchor::TopRight, -40, -6);
    item->_incrementRoot = tag;
    item->_incrementText = tag;
    return item;
}

/// The chest and its light, as `content/animations/chest.json` moves them.
void AddOpening(kit::Node stage, Ref<UILevelChestRewardView> view, ChestType type, Color light) {
    const auto place = kit::Box(stage, "place").At(0, -130);
    const auto rays = kit::Box(place, "rays").At(0, -40);
    kit::Sunburst(rays, 1500, light.WithAlpha(0.75f));
    kit::Glow(rays, 1000, light.WithAlpha(0.8f));
    const auto chest = ClosedChest(place, type, 760).At(0, 40);
    // Made last but put behind body and lid, which cover it while the chest is shut.
    kit::Icon(chest, ChestSprite(type, "open"), 760).Name("open").Behind();
    kit::Glow(chest, 520, Color::Hex(0xFFF3A8)).Name("light").At(0, -10).Height(380);
    const Ref<UiParticles> sparks = kit::Burst(place);
    sparks->speed = {700, 1900};

    const auto row = kit::Box(stage, "row").At(0, 420);
    const auto banner = kit::Box(row, "banner");
    banner.Add<FitChildren>();
    view->banner = banner;
    // The row and the banner are scaled separately, because FitChildren overwrites the banner's
    // scale on each frame. Whatever scale the row ended with, the next opening starts from 1.
    view->OnHidden.Add(view, [row] { row.Scale(1); });

    const auto skin = stage.Add<UILevelChestRewardSkinView>();
    skin->uiLevelChestRewardView = view;
    skin->animator = AddAnimator(stage.object(), "chest");
    skin->originItem = place;
    skin->destinationItem = row;
    skin->itemPopDuration = 0.4f;
    skin->itemStartScale = 0.3f;
    skin->delayBeforeNextItem = 0.15f;
    skin->horizontalLayoutGroup = banner.Add<HorizontalLayout>();
    skin->horizontalLayoutGroup->spacing = 20;
    // An active layout would set the positions of the banner's children itself, while the items
    // are meant to travel from the chest to the row. The skin holds the layout and can switch it
    // on.
    skin->horizontalLayoutGroup->SetEnabled(false);

    // The skin hears of the opening and of the end through these two events, so the animation must
    // keep raising them under these names.
    skin->animator->On("OnOpened", skin, [skin] { AudioManager::PlayPurchase(), skin->OnOpened(); });
    skin->animator->On("OnComplete", skin, [skin] { skin->OnComplete(); });
    skin->onItemPopped.Add(sparks, [sparks] { AudioManager::PlayStar(), sparks->Play(); });
}

Ref<UILevelChestRewardView> BuildChestOffer(kit::Node parent, ChestType type, kit::Hue hue, Color light) {
    const std::string name(EnumName(type));
    const auto root = kit::Box(parent, name + "ChestReward").Stretch().Hidden();
    root.Add<Canvas>()->sortingOrder = SortOrder::ScenePopup;
    const auto view = root.Add<UILevelChestRewardView>();
    view->rewardItemTemplate = {"RewardItem", BuildRewardItem};
    view->rewardItemProgressTemplate = {"RewardItemProgress", BuildFragmentItem};

    kit::Dimmer(root, 0.93f);
    AddOpening(kit::Box(root, "stage"), view, type, light);
    kit::Ribbon(root, hue, Localised("Chest." + name)).Width(860).At(0, 730).PopIn();

    // They come late, so that a second tap on the chest before neither starts a video nor refuses.
    const auto buttons = kit::Box(root, "buttons").At(0, -590).PopIn(0.35f);
    // The common chest opens with a plain button. The others cost a video, and therefore offer a
    // way to refuse.
    const bool free = type == ChestType::Common;
    const auto claim = free ? kit::Button(buttons, kit::Green, Localised("Chest.Open"))
                            : kit::VideoButton(buttons, Localised("Chest.Open"));
    view->claimButton = Clicking(claim.Pulse(), "claimButton");
    // For the common chest refuseButton stays unset, so code that uses it has to allow for that.
    if (!free) {
        const auto refuse = kit::TextButton(buttons, Localised("Generic.NoThanks")).At(0, -180);
        view->refuseButton = Clicking(refuse, "refuseButton");
    }
    // Covers the whole offer, buttons included, so while it is shown a tap anywhere counts as a
    // skip.
    const auto skip = kit::Box(root).Stretch();
    kit::Text(skip, Localised("Chest.TapToContinue"), 56).At(0, -620).Pulse();
    skip.Blocking().Add<Button>();
    view->skipButton = Clicking(skip, "skipButton");
    return view;
}

Ref<RewardDooberItem> BuildDoober(Object& root) {
    // The icon is 110 across but starts at 110 * 2.6 = 286.
    const auto node = kit::Node(root).Size(110).Scale(2.6f);
    const auto item = root.Add<RewardDooberItem>();
    item->iconImage = kit::Icon(node, {}, 110);
    item->canvasGroup = node.Group();
    item->rectTransform = node;
    return item;
}

} // namespace

// All three offers are built up front and stay hidden. The gauge needs this root to be shown as
// well, and only then follows the main menu.
Ref<UILevelChestView> BuildLevelChest(kit::Node canvas) {
    const auto root = kit::Box(canvas, "LevelChestView").Stretch().Hidden();
    const auto view = root.Add<UILevelChestView>();
    view->database = &LevelChestDatabase::Shipped();
    view->_uiLevelChestProgressView = BuildGauge(root);
    view->_uiCommonChestRewardView = BuildChestOffer(root, ChestType::Common, kit::Green, kit::Gold);
    view->_uiRareChestRewardView = BuildChestOffer(root, ChestType::Rare, kit::Blue, Color::Hex(0x74D6FF));
    view->_uiEpicChestRewardView = BuildChestOffer(root, ChestType::Epic, kit::Purple, Color::Hex(0xF08CFF));
    return view;
}

Ref<RewardDooberController> BuildRewardDoobers(kit::Node canvas) {
    const auto controller = kit::Box(canvas, "RewardDoobers").Add<RewardDooberController>();
    controller->itemTemplate = {"Doober", BuildDoober};
    controller->delayBetweenItems = 0.14f;
    controller->flyDuration = 0.7f;
    controller->onStartDoober.Add(controller, AudioManager::PlayCoin);
    return controller;
}
