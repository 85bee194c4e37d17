// docs/ui.md has a map of the menu, with the places that other features and the menu scenes fill.

#include "economy/templates/PiggyBankTemplates.h"
#include "flow/menu/MainMenuUi.h"
#include "flow/menu/MenuWidgets.h"
#include "flow/menu/Peeps.h"
#include "flow/templates/FlowTemplates.h"
#include "foundation/kit/Kit.h"
#include "foundation/localisation/LocManager.h"
#include "meta/chests/RewardDoobers.h"
#include "meta/customization/CustomizationUi.h"
#include "modes/battle/BattleModeView.h"
#include "modes/battle/templates/BattleTemplates.h"
#include "services/settings/RemoteConfigLoader.h"
#include "world/regions/RegionProgressUi.h"
#include "world/regions/templates/RegionTemplates.h"

namespace {

// Called with the safe area rather than the menu's content box, so fading menu->content leaves the
// logo as it is.
void AddLogo(kit::Node content, MainMenuUi& menu) {
    const auto image = kit::Icon(content, "logo/burgovia").Size(560, 280).Pin(Anchor::Top, 0, -170);
    menu.logo = image;
    image.Group();
    const auto logo = image.Add<GameLogo>();
    logo->_transform = image;
    logo->_battleModeImage =
        kit::Tag(image, kit::Red, Localised("Menu.BattleBadge")).CenterOn(Anchor::Bottom, 0, -24).Scale(1.3f).Hidden();
}

/// Gives the label that is to show the level.
Ref<Label> AddPlayButton(kit::Node parent, Ref<MainMenuUi> menu, float width, Anchor place) {
    const auto button =
        kit::Button(parent, kit::Green, Localised("Generic.Play")).Size(width, 210).Pin(place).FontSize(88);
    // The caption's box ends 86 above the bottom edge to make room for the level label, which is
    // centred 66 up and 60 high.
    button.OnClick<&MainMenuUi::_OnPlayButtonPressed>(menu)["legend"].Stretch(24, 12, 24, 86);
    return kit::Text(button, {}, 44).Size(width - 48, 60).CenterOn(Anchor::Bottom, 0, 66).Tint(Color::Hex(0xFFF3A8));
}

// Both blocks have the same size and place, so only one may be visible at a time. The plain one
// starts shown and the one with the power-up hidden. Each has its own level label, and both labels
// need the text.
void AddPlayButtons(kit::Node content, Ref<MainMenuUi> menu) {
    const auto block = [&](std::string name) {
        return kit::Box(content, std::move(name)).Size(580, 210).CenterOn(Anchor::Bottom, 0, 165);
    };

    const auto plain = block("startButton").Pulse(0.03f);
    menu->levelText = AddPlayButton(plain, menu, 560, Anchor::Center);
    menu->startButton = plain;
    plain.object().Add<RewardDooberDestination>(DooberType::Play);

    // The play button is 376 wide at the left and the power button 190 at the right, which leaves
    // a gap of 14 in the block's 580. Widening either means narrowing the other.
    const auto withPower = block("startPowerButton").Hidden();
    menu->startPowerButtonLevelText = AddPlayButton(withPower, menu, 376, Anchor::Left);
    AddPowerStartButton(withPower).OnClick<&MainMenuUi::_OnStartWithPowerPressed>(menu);

    menu->startPowerButton = withPower.Add<CampaignStartButton>();
    menu->startPowerButton->_campaignIcon =
        kit::Icon(withPower, "icons/flag", 84).CenterOn(Anchor::TopLeft, 24, -12).Tilt(12);
    // Called only once the icon field is filled, since anything Init did with the icon before that
    // would meet an empty reference.
    menu->startPowerButton->Init();
}

/// How far in from the edge the side buttons stand, and how wide their captions may grow: long words shrink rather
/// than touch the edge.
constexpr float SideMargin = 46, SideCaptionWidth = 206;

// The button converts to its caption's label, whose width is set apart from the button's own. In a
// column 170 wide a centred caption of 206 sticks out by 18 on each side, which leaves 28 of the
// margin of 46 to the screen edge. The button is returned so that calls can be chained.
kit::Node NarrowCaption(kit::Node button) {
    const Ref<Label> caption = button;
    caption->rectTransform().SetWidth(SideCaptionWidth);
    return button;
}

/// The buttons of the features that come and go, which close up down the left edge.
void AddFeatureColumn(kit::Node content, Ref<MainMenuUi> menu) {
    const auto column = kit::Column(content, 44).Name("features").Width(170).Pin(Anchor::TopLeft, SideMargin, -220);

    const auto daily = NarrowCaption(kit::MenuButton(column, kit::Purple, "icons/calendar", Localised("Menu.Daily")));
    menu->dailyChallengeButton = daily.OnClick<&MainMenuUi::_OnDailyChallengeButtonpressed>(menu);
    menu->dailyChallengePip = AddPeep(daily, "DailyChallenge");

    // Takes the place of the daily button while that is locked: grey, not interactable, and
    // captioned with the level that unlocks it. The two are separate entries in the column with a
    // field each, so that either can be shown without the other.
    const auto locked =
        NarrowCaption(kit::MenuButton(column, kit::Grey, "icons/calendar").Name("dailyChallengeLockButton"));
    locked.Get<Button>().interactable = false;
    LocManager::SetText<Label>(locked, LocManager::LevelName(MainMenuUi::DailyChallengeUnlockLevel));
    kit::Icon(locked, "icons/lock", 84).CenterOn(Anchor::TopRight, -20, -20);
    menu->dailyChallengeLockButton = locked;

    const auto collection =
        NarrowCaption(kit::MenuButton(column, kit::Purple, "icons/trophy", Localised("Menu.Collection")));
    menu->collectionMetaButton = collection.OnClick<&MainMenuUi::_OnCollectionPressed>(menu);
    collection.object().Add<RewardDooberDestination>(DooberType::Collection);
    // Hidden until the menu has something to announce through its collectionMetaBadge field.
    menu->collectionMetaBadge = kit::Badge(collection).Hidden();
    menu->piggyBankButtonController = AddPiggyBankButton(column).OnClick<&MainMenuUi::_OnPiggyBankPressed>(menu);
}

/// Regions come with the levels, or else are for sale where the scene can show them: over the plain menu's island.
void AddRegionWidgets(kit::Node content, Ref<MainMenuUi> menu) {
    const RemoteConfigSettings& settings = RemoteConfigLoader::RemoteSettings();
    if (settings.mapProgression) {
        // With map progression the progress display is the only region widget, and the fields of
        // the offer below stay unset.
        menu->regionProgress = BuildRegionProgress(content).CenterOn(Anchor::Bottom, 0, 510).Scale(0.85f);
        return;
    }
    // The offer is built only when StoryMode is off and MetaMode is something other than 0 or 1,
    // such as 2. In the cases that return here neither regionProgress nor the offer's fields are
    // set, so code that uses them must allow for empty references.
    if (settings.StoryMode || settings.MetaMode == 0 || settings.MetaMode == 1) return;

    const auto offer = kit::Box(content, "regionButton").Size(170).Pin(Anchor::TopRight, -SideMargin, -290);
    // The group sits on the outer box, so one alpha fades the shadow, the button and the price
    // together.
    menu->regionButton = offer.Group();
    menu->regionButtonShadow = kit::Glow(offer, 300, kit::Ink.WithAlpha(0.5f)).At(0, -24);
    // The icon is left blank and handed to the menu, as is the empty cost text below, because both
    // depend on the region for sale.
    const auto button = NarrowCaption(kit::MenuButton(offer, kit::Yellow, {}, Localised("Menu.NewRegion")));
    menu->newRegionIcon = button.OnClick<&MainMenuUi::_OnNewRegionClicked>(menu)["icon"];
    menu->newRegionCostText = kit::Text(offer, {}, 42).Size(SideCaptionWidth, 60).CenterOn(Anchor::Bottom, 0, -50);
}

// BuildMainMenu calls this in development builds only, so nothing else in the menu may rely on
// these buttons.
void AddDebugButtons(kit::Node content, Ref<MainMenuUi> menu) {
    kit::RoundButton(content, kit::Grey, "icons/hammer", 84)
        .CenterOn(Anchor::BottomLeft, 70, 360)
        .OnClick<&MainMenuUi::_OnGameDebugPressed>(menu);
    kit::RoundButton(content, kit::Grey, "icons/person", 84)
        .CenterOn(Anchor::BottomLeft, 70, 480)
        .OnClick<&MainMenuUi::_OnABTestDebugPressed>(menu);
}

} // namespace

// Sets no click handler: the caller attaches its own to the returned node, as AddPlayButtons does.
kit::Node AddPowerStartButton(kit::Node parent) {
    const auto video = kit::MenuButton(parent, kit::Yellow, "icons/bolt", Localised("Menu.PowerStart"), 190)
                           .Height(210)
                           .Pin(Anchor::Right);
    video["label"].Size(170, 76).CenterOn(Anchor::Bottom, 0, 56).FontSize(34);
    // The bottom inset of 86 keeps the icon above the caption, which is centred 56 up from the
    // lower edge.
    video["icon"].Stretch(36, 14, 36, 86);
    kit::Icon(video, "icons/video", 84).CenterOn(Anchor::TopRight, -20, -12).Tilt(-12);
    return video;
}

Ref<PeepUi> AddPeep(kit::Node button, std::string peepId) {
    // A box without size, so that whatever is centred on it stands at one point, 14 in from the
    // button's top and right edges.
    const auto corner = kit::Box(button, "peep").Size(0).CenterOn(Anchor::TopRight, -14, -14);
    // A named local lives until the function returns, and so spans the adding of PeepUi and the
    // filling of its fields. An unnamed one would end on this very line.
    const BuildScope wiring(corner.object());
    const auto peep = corner.Add<PeepUi>();
    peep->peepId = std::move(peepId);
    peep->peepImage = kit::Badge(corner).CenterOn(Anchor::Center);
    // An empty child 14 above the corner, whose transform marks a position for the peep's jump.
    peep->peepJumpTransform = corner.object().Child("jump").SetLocalPosition({0, 14, 0});
    return peep;
}

// The logo goes straight into the safe area and all else into the content box. The content and the
// campaign box must exist before the last step, which passes both to the battle mode view.
Ref<MainMenuUi> BuildMainMenu(Object& root) {
    const auto menu = AddScreen<MainMenuUi>(root);
    const auto area = kit::SafeArea(root);
    AddLogo(area, *menu);

    const auto content = kit::Box(area, "content").Stretch();
    // One alpha for the whole menu except the logo.
    menu->content = content.Group();
    kit::RoundButton(content, kit::Blue, "icons/gear", 124)
        .CenterOn(Anchor::TopLeft, 96, -90)
        .OnClick<&MainMenuUi::_OnSettingsPressed>(menu);
    AddFeatureColumn(content, menu);
    AddRegionWidgets(content, menu);

    kit::MenuButton(content, kit::Blue, "icons/shop", Localised("Menu.Shop"), 180)
        .CenterOn(Anchor::BottomLeft, 128, 160)
        .OnClick<&MainMenuUi::_OnShopPressed>(menu);
    const auto skins = kit::MenuButton(content, kit::Blue, "icons/shirt", Localised("Menu.Skins"), 180)
                           .CenterOn(Anchor::BottomRight, -128, 160)
                           .OnClick<&MainMenuUi::_OnCustomizationClicked>(menu);
    AddPeep(skins, CustomizationUi::PeepId);
    // The play buttons get a box of their own, so that the battle mode view can treat them as one
    // thing, apart from the rest of the content.
    const auto campaign = kit::Box(content, "campaign").Stretch();
    AddPlayButtons(campaign, menu);

    if (Application::IsDevelopmentBuild()) AddDebugButtons(content, menu);
    menu->_battleModeView = AddBattleModeView(content, campaign);
    return menu;
}
