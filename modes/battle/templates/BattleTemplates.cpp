/*
 * Builds the battle mode's part of the interface: the layer over the menu, the opponent search,
 * the victory and defeat screens, the name tutorial, and the manager with its data. A builder
 * creates the nodes, stores handles to them in the component that drives them, and binds clicks to
 * that component's methods. The player row is laid out once, in BuildRow, and given to the search
 * and victory screens as a template.
 */
#include "modes/battle/templates/BattleTemplates.h"

#include "engine/render/Model.h"
#include "flow/templates/FlowTemplates.h"
#include "flow/templates/ResultTemplates.h"
#include "foundation/kit/Kit.h"
#include "match/board/Avatar.h"
#include "match/templates/MatchTemplates.h"
#include "modes/battle/BattleModeManager.h"
#include "modes/battle/BattleModeView.h"
#include "modes/onboarding/templates/TutorialTemplates.h"

namespace {

// The visible parts all hang under the plate, which pops in as one, while the node above it keeps
// the 820 by 132 that fits the columns.
Ref<BattleModePlayerDescription> BuildRow(Object& root) {
    const auto node = kit::Node(root).Size(820, 132);
    const auto row = node.Add<BattleModePlayerDescription>();
    const auto plate = kit::Box(node, "plate").Stretch().PopIn();
    // Reaches 8 units past the plate on each side and is created before the background, so only a
    // rim of it shows round the tile.
    row->_backgroundOutline = kit::Panel(plate, kit::White, 42).Stretch(-8).Blocking(false);
    row->_background = kit::Tile(plate).Stretch().Blocking(false);
    // The pictures of flags have a clear margin, which hangs over the frame.
    const auto frame = kit::Panel(plate, kit::Ink, 8).Size(116, 84).Pin(Anchor::Left, 30, 5).Blocking(false);
    // At 132 by 99 it passes the 116 by 84 frame by 8 units left and right and by 7.5 above and
    // below.
    row->_flag = kit::Icon(frame, {}).Size(132, 99);
    row->_pseudoTxt = kit::Text(plate, {}, 56).Size(490, 90).Pin(Anchor::Left, 166, 5).Align(Anchor::Left).PlainText();

    const auto medal = kit::Box(plate, "medal").Size(140).CenterOn(Anchor::Right, -84, 6);
    row->_medalParent = medal.Add<PlayerDescriptionMedal>();
    row->_medalParent->_rays = kit::Sunburst(medal, 320);
    row->_medalParent->_medalImage = kit::Icon(medal, {}, 140);
    row->_medalParent->_scaleWave = node.Add<ScaleWave>();
    row->_medalParent->_scaleWave->speed = 3;
    row->_medalParent->_scaleWave->amount = 0;
    return row;
}

Template<BattleModePlayerDescription> RowTemplate() { return {"Participant", BuildRow}; }

kit::Node AddPlayButton(kit::Node block, Ref<BattleModeView> view, float width, Anchor place) {
    return kit::Button(block, kit::Red, Localised("BattleMode.Fight"))
        .Size(width, 210)
        .Pin(place)
        .FontSize(80)
        .OnClick<&BattleModeView::OnPlayPressed>(view);
}

// The block starts hidden. The single play button and the pair with the power start lie over each
// other in it, so they have to be shown one at a time.
void AddPlayButtons(Ref<BattleModeView> view) {
    const auto block = kit::Box(view, "battle").Size(580, 210).CenterOn(Anchor::Bottom, 0, 165).Hidden();
    view->_battleModeContainer = block;
    view->_playButton = AddPlayButton(block, view, 560, Anchor::Center).WithIcon("icons/swords").Pulse(0.03f);

    const auto withPower = kit::Box(block, "withPower").Stretch();
    view->_playWithPowerButtons = withPower;
    // Takes 376 of the block's 580 units and leaves 204 on the right for the power start.
    AddPlayButton(withPower, view, 376, Anchor::Left);
    kit::Icon(withPower, "icons/swords", 84).CenterOn(Anchor::TopLeft, 24, -12).Tilt(12);
    AddPowerStartButton(withPower).OnClick<&BattleModeView::OnPlayWithPowerPressed>(view);
}

} // namespace

// The manager keeps pointers to the shared assets, not copies, so the assets have to outlive it.
// The arena is only a recipe here; its model is added when the template is instantiated.
void BuildBattleModeManager(Object& object) {
    const auto manager = object.Add<BattleModeManager>();
    manager->_battleModeData = &Asset<BattleModeData>("battle/BattleModeData");
    manager->_pseudoPool = &Asset<PseudoPool>("battle/PseudoPool");
    manager->_flagPool = &Asset<FlagPool>("battle/FlagPool");
    manager->_emojiData = &Asset<EmojiData>("battle/EmojiData");
    manager->_arena = {"Arena", [](Object& root) { AddModelChild(root, "menu/arena"); }};
    manager->_avatar = AvatarTemplate();
}

Ref<BattleModeView> AddBattleModeView(kit::Node content, kit::Node campaignButtons) {
    const auto view = AddScreen<BattleModeView>(kit::Box(content, "BattleModeView").Stretch().object());
    view->_campaignModeContainer = campaignButtons;
    AddPlayButtons(view);
    // It reaches past the safe area.
    view->_onBoardingBackground = kit::Dimmer(view, 0.6f).Stretch(-400).Hidden();

    // A point without size. Both switch buttons are put on the same spot of it, so they have to be
    // shown in turn.
    const auto place = kit::Box(view, "switch").Size(0).CenterOn(Anchor::Bottom, 0, 350);
    const auto addSwitch = [&](const char* caption, Sprite icon) {
        return kit::Button(place, kit::Purple, Localised(caption)).Size(420, 120).FontSize(48).WithIcon(icon);
    };
    view->_battleModeButton =
        addSwitch("Menu.BattleBadge", "icons/swords").OnClick<&BattleModeView::OnBattleModePressed>(view);
    view->_campaignModeButton =
        addSwitch("BattleMode.Campaign", "icons/flag").OnClick<&BattleModeView::OnCampaignModePressed>(view);

    // The origin is set back by the end of the hand's path, so that this end falls at (-110, -20)
    // from the switch whatever the path is. With an end of (40, 60) the origin is at (-150, -80),
    // and the hand at (40, 60) within it comes out at (-110, -20).
    const Vec2 touching = BattleModeView::HandPath().second;
    const auto origin = kit::Box(place, "handOrigin").Size(0).At(-110 - touching.x, -20 - touching.y);
    // The pivot is at the fingertip, so the tilt turns the hand about the point that touches the
    // button.
    view->_onBoardingHand =
        kit::Icon(origin, "icons/hand", 200).Pivot(0.4f, 0.93f).At(touching.x, touching.y).Tilt(-35);
    return view;
}

Ref<SearchOpponentView> BuildSearchOpponent(Object& root) {
    const auto screen = AddScreen<SearchOpponentView>(root);
    kit::Backdrop(root, kit::Purple);
    const auto area = kit::SafeArea(root);
    kit::Hero(area, "icons/globe", 300).At(0, 420)["icon"].Pulse();
    kit::Ribbon(area, kit::Red, Localised("Tutorial.Battle.Title")).Size(860, 190).At(0, 740);
    screen->_searchText = kit::Text(area, {}, 60).Size(940, 170).At(0, 110);
    // The pivot is on the top edge, so the list grows downwards, away from the search text. Four
    // rows of 132 with gaps of 32 take 624 and end at -654; a fifth would end at -818, past the
    // button's centre at -780.
    screen->_descriptionContainer = kit::Column(area, 32).Width(820).Pivot(0.5f, 1).At(0, -30);
    screen->_battleModePlayerDescriptioPrefab = RowTemplate();
    screen->_OkButton = kit::Button(area, kit::Green, Localised("Generic.Ok"))
                            .At(0, -780)
                            .OnClick<&SearchOpponentView::OnOkButtonPressed>(screen);
    return screen;
}

Ref<BattleModeLevelCompleteUi> BuildBattleLevelComplete(Object& root) {
    const auto screen = AddScreen<BattleModeLevelCompleteUi>(root);
    const auto area = AddResultFrame(screen);
    AddResultBanner(area, Localised("Hud.Victory")).Height(210).At(0, 630).FontSize(96).PopIn();
    // Left empty here; the template given to the screen next makes rows of the same width.
    screen->_playerContainer = kit::Column(area, 22).Width(820).At(0, 190);
    screen->_playerDescriptionPrefab = RowTemplate();
    return screen;
}

Ref<BattleModeGameOverUi> BuildBattleGameOver(Object& root) {
    const auto screen = AddScreen<BattleModeGameOverUi>(root);
    const auto card = AddGameOverCard(screen);
    screen->_revengeButton = kit::VideoButton(card, Localised("BattleMode.GameOver.Revenge")).Name("_revengeButton");
    kit::Button(card, kit::Green, Localised("Generic.Continue")).OnClick<&GameOverUi::_OnContinueButtonClicked>(screen);
    return screen;
}

Ref<BattleModeTutorialUi> BuildBattleTutorial(Object& root) {
    const auto screen = AddScreen<BattleModeTutorialUi>(root);
    // Has to come first, because onlyText is dereferenced just below.
    AddTutorialCard(screen);
    // The plain text is the last thing above the button.
    const Object& last = screen->onlyText->object();
    const auto field = kit::TextField(*last.parent(), Localised("BattleMode.EnterName")).Name("_inputField");
    // A new child goes to the end of its parent, after the button. Taking over the text's index
    // brings the field up above the button.
    field.object().SetSiblingIndex(last.siblingIndex());
    screen->_inputField = field;
    screen->_inputField->characterLimit = 16;
    screen->_inputField->OnValueChanged.Add(screen, &BattleModeTutorialUi::OnNameChanged);
    return screen;
}
