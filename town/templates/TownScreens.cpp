/*
 * Lays out the town's interface on two canvases: one for the builder screen, with its town card,
 * housing bubble, selection panel and buttons, and one for the building choice, the video offer
 * and the two unlock popups. BuildTownScreens calls a helper for each part, which creates the
 * widgets, adds a controller and fills in the controller's references. The housing bubble and the
 * unlock popups are given to the town manager too. The manager must already have its camera rig
 * and its progression data, as both are read here.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/kit/Kit.h"
#include "foundation/localisation/LocalizerText.h"
#include "foundation/screens/SortOrder.h"
#include "town/TownManager.h"
#include "town/data/TownProgressionData.h"
#include "town/screens/BuildingChoiceController.h"
#include "town/screens/TownBuilderController.h"
#include "town/screens/TownWidgets.h"
#include "town/screens/UnlockPopUpController.h"
#include "town/templates/TownTemplates.h"
#include "town/view/ZoomPanController.h"

namespace {

// How many buttons the choice card gets. The card's width is tied to it, as the sums at the row
// show.
constexpr int OfferedBuildings = 3;

/// A text whose row is chosen later.
kit::Caption AnyName() { return Localised("Town.Level.1"); }

/// A view that fills its parent, and starts hidden.
kit::Node View(kit::Node parent, std::string name) { return kit::Box(parent, std::move(name)).Stretch().Hidden(); }

// Each pip is two icons of the same sprite: a pale one that marks the empty slot, and a child over
// it that is shown once the point is gained. The list keeps the order in which the pips are added
// to the row. A count of zero gives an empty row.
Ref<TownXpController> AddPips(kit::Node parent, int count) {
    const auto row = kit::Row(parent, 4).Name("pips");
    const auto xp = row.Add<TownXpController>();
    for (int i = 0; i < count; ++i) {
        const auto slot = kit::Icon(row, "town/pip", 50).Tint(Color::Hex(0xE3D3B2));
        const auto pip = xp->pips.emplace_back(slot.Add<VillagerPip>());
        pip->activeImage = kit::Icon(slot, "town/pip", 50);
        // Turns off the picture alone, so its object stays active in the slot.
        pip->activeImage->SetEnabled(false);
        pip->activeColor = Color::Hex(0x4CC22E);
        pip->activatedColor = kit::Gold;
        // Stronger and later than the pip's own defaults, which are a scale of 1.25 and a delay of
        // 0.1.
        pip->activatedScale = 1.6f;
        pip->delay = 0.3f;
    }
    return xp;
}

Ref<TownInfoController> AddTownInfo(kit::Node parent, int pips) {
    // The centre lies 290 below the top of the safe area, so the 200 high card covers the band
    // from 190 to 390.
    const auto root = kit::Box(parent, "TownInfo").Size(640, 200).CenterOn(Anchor::Top, 0, -290);
    const auto info = root.Add<TownInfoController>();
    const auto banner = kit::Box(root, "banner").Stretch();
    info->animation = AddAnimator(root.object(), "town_info");

    const auto card = kit::Box(banner, "townInfoButton").Stretch().Blocking().Clickable();
    info->button = card;
    const auto plate = kit::Tile(card, kit::Cream).Size(620, 128).Pin(Anchor::Bottom);
    kit::Icon(plate, "icons/person", 60).CenterOn(Anchor::Left, 54, -4);
    info->populationText = kit::Body(plate, "0", 44).Size(84, 60).CenterOn(Anchor::Left, 130, -6);
    info->xpController = AddPips(plate, pips);
    // The pips and the text for the highest level are centred on the same point, so only one of
    // them may be visible at a time. The text starts hidden.
    kit::Node(info->xpController).CenterOn(Anchor::Right, -238, -6);
    info->maxLevelText =
        kit::Body(plate, Localised("Town.MaxLevel"), 42).Size(410, 64).CenterOn(Anchor::Right, -238, -6).Hidden();
    // Added after the plate's other children, so that it covers them when it flashes. It doesn't
    // block, so a press still reaches the card's button.
    info->levelUpOverlay = kit::Panel(plate, kit::White, 32).Stretch(6).Blocking(false).Hidden();
    // At a scale of 0.76 the ribbon is about 517 by 129. It reaches from about 21 above the card's
    // top to 109 below it, and so overlaps the plate, which begins at 72. Being added later, it is
    // drawn over the plate.
    info->townName = kit::Ribbon(card, kit::Blue, AnyName()).Size(680, 170).CenterOn(Anchor::Top, 0, -44).Scale(0.76f);
    return info;
}

Ref<TownCenterUiController> AddHousingNeeds(kit::Node screen, Camera& camera) {
    const auto needs = Object::Create("TownCenterUi").Add<TownCenterUiController>();
    needs->worldCamera = camera;
    needs->labelOffset = {2.4f, 3, 2.4f};
    // Three nested nodes share the movement: the marker follows the point in the world, the slide
    // brings the label back from the screen's edge, and the bubble bobs. On a single node these
    // moves would overwrite each other.
    const auto marker = kit::Box(screen, "housingNeeds").Size(0).Hidden();
    const auto slide = kit::Tile(marker);
    // With the pivot at the middle of its lower edge, the bubble grows upwards and evenly to both
    // sides as its text gets longer.
    const auto bubble = kit::Line(slide, 10, 0).Padding(22, 14, 28, 22).Pivot(0.5f, 0).At(0, 0).Blocking(false).Bob(8);
    bubble.Get<HorizontalLayout>().fitWidth = true;
    kit::Icon(bubble, "icons/ui_icon_housing", 56);
    needs->housingNeedsLocalizer = kit::Body(bubble, Localised("Town.HousingNeeds", {"0"}), 36);
    needs->housingNeedsContainer = marker;
    needs->housingNeedsBubble = bubble;
    needs->housingNeedsSlide = slide;
    return needs;
}

Ref<SelectedBuildingController> AddSelectionPanel(kit::Node screen) {
    // The root has no size and serves as a point to which the panel's parts are pinned. It can be
    // moved onto a building without regard to how large those parts are.
    const auto root = kit::Box(screen, "SelectedBuilding").Size(0).Hidden();
    const auto panel = root.Add<SelectedBuildingController>();
    panel->rectTransform = root;
    // The name and the sign of a move hang from a node of their own, so they can be lifted without
    // the button. Raise this node by 100 and the name stands at 230, while the button stays at
    // -200.
    const auto overRoof = kit::Box(root, "overRoof").Size(0);
    panel->overRoof = overRoof;
    panel->buildingNameLocalizer = kit::Text(overRoof, AnyName(), 54).Size(640, 80).At(0, 130).PopIn();

    const auto details = kit::Box(root, "details").Size(0).At(0, -200);
    panel->detailsView = details;
    panel->moveButton = kit::Button(details, "moveButton", kit::Blue, Localised("Town.Move"))
                            .Size(380, 130)
                            .WithIcon("town/move")
                            .PopIn();
    // Kept outside the details, so that the sign can show while the move button is hidden.
    panel->movementActiveView = kit::Icon(overRoof, "town/move", 84).At(0, 52).Pulse(0.12f);
    return panel;
}

void AddControls(kit::Node area, Ref<TownBuilderController> builder) {
    // The centres of the two round buttons are 135 apart, which leaves 15 between them at a size
    // of 120.
    builder->recenterButton = kit::RoundButton(area, kit::Blue, "icons/home", 120)
                                  .Name("recenterButton")
                                  .CenterOn(Anchor::BottomRight, -90, 500);
    // Of the buttons made in this function, this is the one that gets its click handler here. The
    // other two are only handed to the builder.
    builder->rotateViewButton = kit::RoundButton(area, kit::Blue, "icons/retry", 120)
                                    .CenterOn(Anchor::BottomRight, -90, 365)
                                    .OnClick<&TownBuilderController::RotateView>(builder);

    // The hint and the confirm button share one hidden parent, so that they appear and go
    // together.
    const auto group = View(area, "confirmButtonGroup");
    builder->confirmButtonGroup = group;
    kit::Text(group, Localised("Town.PlaceHint"), 48).Size(720, 130).CenterOn(Anchor::Bottom, 0, 340);
    builder->confirmButton = kit::Button(group, "confirmButton", kit::Green, Localised("Generic.Confirm"))
                                 .Size(600, 190)
                                 .WithIcon("icons/tick")
                                 .CenterOn(Anchor::Bottom, 0, 165)
                                 .PopIn();
}

// Makes an empty cell. Its picture and name arrive when the popup calls Init on the new element.
Ref<UnlockableElement> BuildUnlockableElement(Object& root) {
    const auto cell = kit::Node(root).Size(480, 540);
    const auto element = root.Add<UnlockableElement>();
    const auto hero = kit::Hero(cell, {}, 400).CenterOn(Anchor::Top, 0, -240);
    // The rays are 500 wide in a cell of 480, so they reach 10 past it on each side.
    hero["sunburst"].Size(500);
    element->image = hero["icon"];
    element->localizer = kit::Body(cell, AnyName(), 62).Size(470, 90).Pin(Anchor::Bottom);
    return element;
}

// Both unlock popups come from here and differ in their name, mood and words. The list parent is
// the scroll row's content node and not the row itself, because the popup destroys all children of
// that parent each time it is shown.
Ref<UnlockPopUpController> AddUnlockPopUp(kit::Node popups, std::string name, kit::Mood mood, const char* title,
                                          const char* words) {
    const auto root = View(popups, std::move(name));
    const auto popup = root.Add<UnlockPopUpController>();
    const auto card = kit::Popup(root, mood);
    kit::Title(card, Localised(title));
    kit::Body(card, Localised(words));
    // With more than one building, the next peeps in from the side.
    popup->listParent = kit::ScrollRow(card, 0).Height(540).Padding(150, 0, 150, 0)["content"];
    popup->elementTemplate = {"UnlockableElement", BuildUnlockableElement};
    // Pressing this closes the popup, and no other handler is attached here.
    kit::Button(card, "buildButton", kit::Green, Localised("Town.Build"))
        .WithIcon("icons/hammer")
        .OnClick(popup, &UnlockPopUpController::Hide)
        .Pulse();
    return popup;
}

Ref<BuildingButtonController> AddBuildingButton(kit::Node row, Ref<ToggleGroup> group, int index) {
    const auto root = kit::Box(row, Format("building{0}", index)).Size(296, 400).Blocking();
    const auto button = root.Add<BuildingButtonController>();
    const auto face = kit::Box(root, "face").Stretch();
    button->toggle = root.Add<Toggle>();
    // The buttons in the row share one group, which makes them a single choice.
    button->toggle->group = group;
    // Reaches 12 beyond the face on each side. The tile added next covers its middle, so a chosen
    // button shows a green rim.
    button->toggle->onView = kit::Panel(face, kit::FaceColor(kit::Green), 46).Stretch(-12);
    const auto tile = kit::Tile(face, Color::Hex(0xD9F0FF)).Stretch();
    button->buildingIcon = kit::Icon(tile, {}, 250).Pin(Anchor::Top, 0, -16);
    button->buildingName = kit::Body(tile, AnyName(), 38).Size(264, 104).Pin(Anchor::Bottom, 0, 26);
    button->housingText = kit::Text(tile, {}, 46).Size(130, 64).Pin(Anchor::TopLeft, 10, -12);
    button->animator = AddAnimator(root.object(), "town_choice");
    return button;
}

Ref<BuildingChoiceController> AddChoice(kit::Node popups) {
    const auto root = View(popups, "BuildingChoice");
    // It has no dimmer, so it waits under the notices and the shop instead of cutting across them.
    root.Add<Canvas>()->sortingOrder = SortOrder::ScenePage;
    const auto choice = root.Add<BuildingChoiceController>();
    choice->townBuildingChoiceProgressionData =
        &Asset<TownBuildingChoiceProgressionData>("town/TownBuildingChoiceProgressionData");

    const auto card = kit::Card(kit::SafeArea(root)).Size(1020, 720).Pin(Anchor::Bottom, 0, 24).PopIn();
    kit::Ribbon(card, kit::Yellow, Localised("Town.ChooseTitle")).Size(820, 150).CenterOn(Anchor::Top, 0, -4);
    // Three buttons of 296 with two gaps of 28 take 944 of the card's 1020, which leaves 38 at
    // each side. The row covers 100 to 500 below the card's top, between the ribbon, which ends at
    // 71, and the choose button, which begins at 536.
    const auto row = kit::Row(card, 28).CenterOn(Anchor::Top, 0, -300);
    const auto group = row.Add<ToggleGroup>();
    for (int i = 0; i < OfferedBuildings; ++i)
        choice->_buildingButtonControllers.push_back(AddBuildingButton(row, group, i));
    choice->chooseButton =
        kit::Button(card, "chooseButton", kit::Green, Localised("Town.Choose")).Height(140).Pin(Anchor::Bottom, 0, 44);
    return choice;
}

Ref<RvBuildingController> AddVideoOffer(kit::Node popups) {
    const auto root = View(popups, "RvBuilding");
    const auto offer = root.Add<RvBuildingController>();
    const auto card = kit::Popup(root, kit::Mood::Reward);
    kit::Title(card, Localised("Town.OneMoreTitle"));
    kit::Hero(card, "icons/ui_icon_housing");
    kit::Body(card, Localised("Town.OneMore"));
    // Both answers to the offer, this one and the refusal below, go straight to methods of its
    // controller.
    offer->_rvButton = kit::VideoButton(card, Localised("Generic.Free"))
                           .OnClick<&RvBuildingController::OnRvButtonClicked>(offer)
                           .Pulse();
    offer->_closeButton = kit::TextButton(card, Localised("Generic.NoThanks"))
                              .OnClick<&RvBuildingController::OnCloseButtonClicked>(offer);
    return offer;
}

} // namespace

Ref<TownBuilderController> BuildTownScreens(TownManager& town) {
    const auto screen = View(kit::Canvas("TownUi", SortOrder::Scene), "TownBuilder");
    const auto builder = screen.Add<TownBuilderController>();
    town.townCenterUi = AddHousingNeeds(screen, town.camController->Camera());
    builder->selectedBuildingController = AddSelectionPanel(screen);
    const auto area = kit::SafeArea(screen);
    // One pip for each point that the table gives for level 1: a value of 5 makes a row of five.
    builder->townInfoController =
        AddTownInfo(area, town.TownProgressionData().TownExpProgressionData().GetExpForLevel(1));
    AddControls(area, builder);

    const auto popups = kit::Canvas("TownPopups", SortOrder::ScenePopup);
    builder->buildingChoiceController = AddChoice(popups);
    builder->rvBuildingController = AddVideoOffer(popups);
    // The builder and the town manager hold the same popup, so one that either of them opens is
    // open for both.
    builder->buildingUnlockPopUpController = town.buildingUnlockPopUpController =
        AddUnlockPopUp(popups, "BuildingUnlockPopUp", kit::Mood::Reward, "Town.UnlockTitle", "Town.Unlock");
    // The two field names differ in one capital letter, "Popup" in the builder and "PopUp" in the
    // manager.
    builder->levelUpUnlockPopupController = town.levelUpUnlockPopUpController =
        AddUnlockPopUp(popups, "LevelUpUnlockPopUp", kit::Mood::Victory, "Town.LevelUpTitle", "Town.LevelUp");
    return builder;
}
