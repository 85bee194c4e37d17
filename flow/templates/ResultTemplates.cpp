/*
 * Builds the screens around the end of a match: three forms of level complete, game over, the
 * extra time offer and the leaderboard. The campaign and leaderboard forms share one frame of
 * reward, meter and buttons, while the piggy bank form puts the same smaller parts together in its
 * own way. Pictures of the player's character are not drawn by the builders: they attach a
 * WornHeadPicture with a drawing function, which it calls whenever the worn head changes.
 */
#include "flow/templates/ResultTemplates.h"

#include "economy/templates/LifeTemplates.h"
#include "economy/templates/PiggyBankTemplates.h"
#include "engine/render/Model.h"
#include "flow/results/MultiplierMeter.h"
#include "flow/results/WornHeadPicture.h"
#include "foundation/kit/Kit.h"
#include "foundation/localisation/LocManager.h"
#include "modes/battle/leaderboard/LeaderBoardController.h"
#include "world/regions/RegionProgressUi.h"
#include "world/regions/templates/RegionTemplates.h"

using namespace OrbiskZrk::LeaderBoard;

namespace {
// Height of the claim buttons, counted from the middle of the area. The refusal below them is
// placed relative to it, at -590 - 180 = -770.
constexpr float ButtonY = -590;

/// Each pose of the result screens' character, drawn once for each head it is seen in.
RunStatic<std::map<std::string, Sprite>> Drawn;

/// How the head sits on each pose.
std::string HeadPlacement(const std::string& mood) { return mood == "beaten" ? "y .5 rx 14 rz 13" : "y .66"; }

// The key joins pose and head, as in "cheering Customization/Head#head_cat", so screens that show
// the same pair share one sprite. Anything else that comes to affect the picture has to go into
// the key too, or an older sprite would be returned.
Sprite Bear(const std::string& mood, const std::string& head) {
    const std::string key = mood + " " + head;
    if (const auto found = Drawn->find(key); found != Drawn->end()) return found->second;
    // Puts the model together from two lines of text. For "beaten" and the cat these are "use
    // results#_beaten" and "use Customization/Head#head_cat y .5 rx 14 rz 13".
    const Model model = Model::FromLines({"use results#_" + mood, "use " + head + " " + HeadPlacement(mood)});
    return (*Drawn)[key] = Model::Icon(model.mesh, {.size = 512, .yaw = 170, .pitch = 8});
}

// Draws anew on each call, as it does not go through the Drawn cache.
Sprite Portrait(const std::string& head) { return Model::Icon(head, {.size = 128, .yaw = 170, .pitch = 5}); }

/// A picture of the character in that pose, in the head the player wears.
kit::Node WornBear(kit::Node picture, std::string mood) {
    // The component is added before its fields are filled. If it is enabled at once, Refresh finds
    // them empty and returns, and a later update draws the picture.
    const auto worn = picture.Add<WornHeadPicture>();
    worn->image = picture;
    // The lambda owns its mood, because it is called long after this function has returned.
    worn->draw = [mood = std::move(mood)](const std::string& head) { return Bear(mood, head); };
    return picture;
}

/// The player's character on the result screen, in the head the player wears.
kit::Node WornHero(kit::Node parent, const std::string& mood, float size) {
    // The sprite is left empty for WornHeadPicture to fill.
    const auto hero = kit::Hero(parent, Sprite(), size);
    WornBear(hero["icon"], mood);
    return hero;
}

// Serves both the opponents' rows and the player's, which differ only in colour. Counted from the
// left edge, the rank takes 14 to 194, the icon 196 to 288, and the name starts at 304. The score
// is pinned to the right edge.
Ref<LeaderBoardItemController> FillRankRow(kit::Node node, Color color) {
    const auto row = node.Size(800, 112).CenterOn(Anchor::Center).Add<LeaderBoardItemController>();
    const auto tile = kit::Tile(node, color).Stretch().Blocking(false);
    row->rectTransform = node;
    row->rankText = kit::Body(tile, {}, 42).Size(180, 70).Pin(Anchor::Left, 14, 4);
    row->iconImage = kit::Icon(tile, {}, 92).Pin(Anchor::Left, 196, 4);
    row->playerNameText =
        kit::Body(tile, {}, 44).Size(340, 70).Pin(Anchor::Left, 304, 4).Align(Anchor::Left).PlainText();
    row->scoreText = kit::Body(tile, {}, 44).Size(170, 70).Pin(Anchor::Right, -24, 4).Align(Anchor::Right);
    return row;
}

Ref<LeaderBoardController> AddLeaderboard(kit::Node area, float y, float height) {
    const auto card = kit::Card(area).Size(900, height).At(0, y).Hidden().PopIn();
    const auto board = card.Add<LeaderBoardController>();
    // Loaded before the fields below are set, so that the values given here, such as the spacing,
    // win over any in the file.
    Content::Load("leaderboard/Leaderboard.json", *board);
    const auto window = kit::Box(card, "window").Stretch(20, 30, 20, 40);
    // Clips the rows to the window, so that those scrolled beyond the card's edge do not show.
    window.Add<RectMask>();
    board->boardRect = window;
    board->container = kit::Box(window, "rows").Size(0);
    board->spacing = 12;
    // Gives the board a way to make opponents' rows itself, as many as it needs.
    board->itemPrefab = {"Opponent", [](Object& root) { return FillRankRow(root, kit::White); }};
    // A child of the card and not of the window, so the mask does not clip it, and made after the
    // window, so it lies over the other rows.
    board->playerItem = FillRankRow(kit::Box(card, "player"), kit::Gold);
    // The window's insets are 30 at the top and 40 at the bottom, so its centre lies 5 above the
    // card's. The player's row is raised by the same 5 to line up with it. Change one and the
    // other must follow.
    board->playerItem->rectTransform->SetAnchoredPosition({0, 5});
    // Keeps the player's own portrait in step with the worn head, while the icons listed below are
    // drawn once.
    const auto worn = board->playerItem->iconImage->object().Add<WornHeadPicture>();
    worn->image = board->playerItem->iconImage;
    worn->draw = Portrait;
    // One portrait for each head model, drawn each time a board is built, so the cost grows with
    // the number of heads.
    for (const std::string& head : Model::List("Customization/Head")) board->icons.push_back(Portrait(head));
    return board;
}

Ref<MultiplierMeter> AddMeter(kit::Node parent) {
    const auto node = kit::Panel(parent, kit::Ink, 40).Size(800, 124).At(0, -400).Blocking(false).PopIn();
    const auto meter = node.Add<MultiplierMeter>();
    const std::pair<const char*, uint32_t> bands[] = {
        {"x2", 0x45A8FF}, {"x3", 0xA66BFF}, {"x5", 0xFFB92E}, {"x3", 0xA66BFF}, {"x2", 0x45A8FF}};
    // Centres run -312, -156, 0, 156 and 312. With bands 148 wide that leaves gaps of 8, and the
    // outer ones end at 386, inside the panel's half width of 400. The labels are stored from left
    // to right, so an index in multipliers matches a place on the meter.
    for (float x = -312; const auto& [text, color] : bands) {
        meter->multipliers.push_back(
            kit::Text(kit::Panel(node, Color::Hex(color), 28).Size(148, 100).At(x, 0).Blocking(false), text, 58)
                .Stretch(6));
        x += 156;
    }
    meter->arrow = kit::Icon(node, "icons/arrow", 100).At(0, 86);
    return meter;
}

/// The button converts to its RVClaimButton. Parts: "video".
kit::Node AddClaimButton(kit::Node parent, kit::Hue hue = kit::Green) {
    const auto button = kit::Button(parent, hue).Size(660, 180).At(0, ButtonY).FontSize(66);
    button.Add<RVClaimButton>()->buttonText = button;
    // The name matters: AddResultFrame looks this part up as "video" to hand it to the screen.
    kit::Icon(button, "icons/video", 110).Name("video").CenterOn(Anchor::TopLeft, 24, -20).Tilt(12);
    return button;
}

// The dimmer and the confetti go on the screen itself, so they reach past the safe area. They are
// made first and so lie beneath what callers put into the returned area.
kit::Node AddBackdrop(Ref<LevelCompleteUi> screen) {
    screen->bg = kit::Dimmer(screen, 0.85f);
    screen->confetti = kit::Confetti(screen);
    screen->confetti->playOnEnable = false;
    return kit::SafeArea(screen);
}

// The node converts to a button and to its label, so one widget fills both fields.
kit::Node AddNoThanks(kit::Node parent, Ref<LevelCompleteUi> screen) {
    const auto button = kit::TextButton(parent, Localised("Generic.NoThanks")).At(0, ButtonY - 180);
    screen->noThanksButton = button.OnClick<&LevelCompleteUi::_OnNoThanksClicked>(screen);
    screen->noThanksText = button;
    return button;
}
} // namespace

kit::Node AddResultBanner(kit::Node area, kit::Caption caption) {
    return kit::Ribbon(area, kit::Green, std::move(caption)).Size(960, 250).At(0, 610).FontSize(80);
}

// Builds two sets of buttons: a single claim button, and a row with a home button beside a second
// claim button. Both claim buttons lead to the same handler and overlap on screen, so only one set
// should show at a time. The screen holds the first directly and reaches the second through
// menuButtonHandler.
kit::Node AddResultFrame(Ref<LevelCompleteUi> screen) {
    const auto area = AddBackdrop(screen);
    screen->rewardText = kit::Text(area, {}, 80).Size(960, 120).At(0, -190);
    screen->meter = AddMeter(area);
    const auto claim = AddClaimButton(area).OnClick<&LevelCompleteUi::_OnGreenButtonClicked>(screen);
    screen->button = claim;
    screen->adButtonContent = claim["video"];
    AddNoThanks(area, screen);

    // Has no size, so positions inside it count from the middle of the area, as they do for the
    // buttons outside the row.
    const auto row = kit::Box(area, "menuRow").Size(0);
    kit::RoundButton(row, kit::Blue, "icons/home", 170)
        .At(-350, ButtonY)
        .OnClick<&LevelCompleteUi::_OnMenuButtonClicked>(screen);
    // Shifted right to make room: the home button spans -435 to -265 and this one -220 to 440, so
    // the pair is nearly centred.
    const auto rowClaim = AddClaimButton(row).At(110, ButtonY).OnClick<&LevelCompleteUi::_OnGreenButtonClicked>(screen);
    screen->menuButtonHandler = row.Add<MenuButtonLayout>();
    screen->menuButtonHandler->_rvClaimButton = rowClaim;
    screen->menuButtonHandler->_rvAdContent = rowClaim["video"];
    return area;
}

Ref<CampaignModeLevelCompleteUi> BuildCampaignLevelComplete(Object& root) {
    const auto screen = AddScreen<CampaignModeLevelCompleteUi>(root);
    const auto area = AddResultFrame(screen);
    // The frame has been built already, so without Behind the character would be drawn over the
    // meter and the buttons.
    screen->bear = WornHero(area, "cheering", 560).At(0, 190).Behind();
    screen->regionProgress = BuildRegionProgress(area).At(0, 190);
    screen->banner = AddResultBanner(area);
    // The level is shown in the banner's own caption. The banner is wrapped in a node again
    // because that converts to the label.
    screen->levelText = kit::Node(screen->banner);
    return screen;
}

Ref<LeaderBoardModeLevelCompleteUi> BuildLeaderBoardLevelComplete(Object& root) {
    const auto screen = AddScreen<LeaderBoardModeLevelCompleteUi>(root);
    const auto area = AddResultFrame(screen);
    // Shares its place with the leaderboard, which is made later and starts hidden, so the board
    // covers the character once it pops in.
    screen->bear = WornHero(area, "cheering", 480).At(0, 190).Behind();
    screen->leaderboardController = AddLeaderboard(area, 190, 600);
    screen->banner = AddResultBanner(area);
    screen->levelText = kit::Node(screen->banner);
    return screen;
}

Ref<PiggyBankLevelCompleteUi> BuildPiggyBankLevelComplete(Object& root) {
    const auto screen = AddScreen<PiggyBankLevelCompleteUi>(root);
    // Takes only the backdrop and not the whole frame, since the buttons here have other handlers
    // and there is no menu row.
    const auto area = AddBackdrop(screen);
    const auto panel = kit::Box(area, "rewardPanel").Size(0).At(0, 100).PopIn();
    WornHero(panel, "cheering", 540).At(0, 120);
    screen->coinRewardText = kit::Pill(panel, "icons/coin").Size(300, 96).At(20, -250).Scale(1.5f)["label"];
    screen->rewardPanel = panel;
    screen->feedbackTextPrefab = FeedbackTextTemplate();
    screen->leaderBoardController = AddLeaderboard(area, -40, 980);
    screen->banner = AddResultBanner(area).Height(210);
    screen->levelText = kit::Node(screen->banner);

    const auto buttons = kit::Box(area, "buttons").Stretch();
    // One parent for the meter, both claim buttons and the refusal, so they can be shown or hidden
    // together. The home button and the piggy bank stay outside it.
    screen->buttonContainer = buttons;
    screen->meter = AddMeter(buttons);
    screen->button =
        AddClaimButton(buttons, kit::Yellow).OnClick<&PiggyBankLevelCompleteUi::_OnRvButtonClicked>(screen);
    // Has the same size and place as the video button above, so the two must not be visible
    // together.
    screen->claimButton = kit::Button(buttons, kit::Green, Localised("Generic.Claim"))
                              .Size(660, 180)
                              .At(0, ButtonY)
                              .FontSize(72)
                              .Pulse(0.03f)
                              .OnClick<&PiggyBankLevelCompleteUi::_OnClaimClicked>(screen);
    AddNoThanks(buttons, screen);
    kit::RoundButton(area, kit::Blue, "icons/home", 124)
        .CenterOn(Anchor::TopLeft, 96, -90)
        .OnClick<&LevelCompleteUi::_OnMenuButtonClicked>(screen);
    screen->piggyBankContainerUi = AddPiggyWidget(area, 440).At(0, -290);
    return screen;
}

// Returns the card without a button, so that the caller can add its own beneath the level text.
kit::Node AddGameOverCard(Ref<GameOverUi> screen) {
    const auto card = kit::Popup(screen, kit::Mood::Defeat);
    kit::Title(card, Localised("GameOver.Title"));
    // The icon starts empty, and WornBear supplies the beaten pose with the worn head.
    WornBear(kit::Icon(card, {}, 460), "beaten").Bob(8);
    screen->levelText = kit::Body(card, {}, 72);
    return card;
}

Ref<GameOverUi> BuildGameOver(Object& root) {
    const auto screen = AddScreen<GameOverUi>(root);
    const auto card = AddGameOverCard(screen);
    kit::Button(card, kit::Green, Localised("Generic.Continue")).OnClick<&GameOverUi::_OnContinueButtonClicked>(screen);
    return screen;
}

Ref<ExtraTimeController> BuildExtraTime(Object& root) {
    const auto screen = AddScreen<ExtraTimeController>(root);
    const auto card = kit::Popup(root, kit::Mood::Reward);
    kit::Title(card, Localised("ExtraTime.Title"));
    kit::Hero(card, "icons/clock");
    kit::Body(card, Localised("ExtraTime.Description"));

    // Both rows use the same text and differ in how they are paid for. Each has its own amount
    // label, so the screen can show different times for the video and the coins.
    const auto byVideo = AddOfferRow(card, "icons/clock", LocManager::Get("ExtraTime.Seconds"));
    screen->rvTimeText = byVideo["amount"];
    screen->rvButton = PlaceOfferButton(kit::VideoButton(byVideo, Localised("Generic.Free")).Name("rvButton"));
    const auto byCoins = AddOfferRow(card, "icons/clock", LocManager::Get("ExtraTime.Seconds"));
    screen->coinTimeText = byCoins["amount"];
    // The caption is a bare placeholder, and the label is kept as coinCostText for the price to be
    // filled in.
    const auto buy = PlaceOfferButton(kit::PriceButton(byCoins, kit::Green, "{0}").Name("coinButton"));
    screen->coinButton = buy;
    screen->coinCostText = buy;

    const auto giveUp =
        kit::Button(card, "giveUpButton", kit::Red, Localised("Generic.GiveUp")).Size(460, 130).FontSize(50);
    screen->giveUpButton = giveUp;
    // A child of the button, and the cost a child of the heart, so all three move together.
    screen->heartIcon = kit::Icon(giveUp, "icons/heart", 110).CenterOn(Anchor::TopRight, -10, -16);
    screen->giveUpCostText = kit::Text(screen->heartIcon, {}, 46).Size(90, 60);
    return screen;
}

Ref<LeaderboardUi> BuildLeaderboardScreen(Object& root) {
    const auto screen = AddScreen<LeaderboardUi>(root);
    kit::Backdrop(root, kit::Purple);
    const auto area = kit::SafeArea(root);
    kit::Icon(area, "icons/trophy", 220).At(0, 790);
    screen->leaderboardController = AddLeaderboard(area, 0, 1100);
    // Made after the board so as to lie over it: the card reaches up to 550, and the ribbon, 190
    // high at 620, starts at 525.
    kit::Ribbon(area, kit::Yellow, Localised("Leaderboard.Title")).Size(860, 190).At(0, 620);
    screen->continueButton = kit::Button(area, "continueButton", kit::Green, Localised("Generic.Continue")).At(0, -720);
    screen->confetti = kit::Confetti(root);
    screen->confetti->playOnEnable = false;
    return screen;
}
