/*
 * Builds the daily challenge popup in code. BuildDailyChallenge puts the screen component on the
 * given root, lays out a card from top to bottom, and stores the widgets in the component's
 * fields, through which they are filled and switched later. The boss picture and the trophy are
 * both made at once on the same stage, and the texts of the prize well overlap in the same way, so
 * one popup can serve before and after the win.
 */
#include "meta/daily/templates/DailyChallengeScreen.h"

#include "foundation/kit/Kit.h"
#include "meta/customization/templates/SkinTemplates.h"

namespace {

void AddFeatureImages(kit::Node card, DailyChallengeUi& screen) {
    const auto stage = kit::Box(card, "feature").Size(780, 300);
    const auto boss = kit::Box(stage, "boss").Stretch();
    kit::Sunburst(boss, 520, kit::FaceColor(kit::Purple));
    kit::Icon(boss, "icons/sword", 190).At(215, -20);
    kit::Icon(boss, "icons/shield", 180).At(-215, -20).Tilt(12);
    kit::Icon(boss, SkinIcon("Head", "head_dragon"), 320).Bob(8);
    // The field takes the whole boss box, with its rays and weapons, so one switch clears the
    // stage for the trophy.
    screen.challengeFeatureImage = boss;
    screen.winFeatureImage = kit::Hero(stage, "icons/trophy", 260);
}

void AddPrize(kit::Node card, DailyChallengeUi& screen) {
    const auto well = kit::Well(card).Size(780, 290);
    const auto tile = kit::Tile(well, Color::Hex(0xFFE08A)).Size(240).Pin(Anchor::Left, 26, 0);
    // Icon and text both start empty on the same tile, since a prize is either a skin or an amount
    // of coins.
    screen.customizationRewardIcon = kit::Icon(tile, {}, 200).At(0, 6);
    screen.textReward = kit::Text(tile, {}, 64).Size(210, 110);
    screen.checkMark = kit::Icon(tile, "icons/check", 96).CenterOn(Anchor::TopRight, -14, -14).PopIn(0.3f);

    screen.rewardDescriptionText = kit::Body(well, Localised("DailyChallenge.Description")).Stretch(290, 24, 28, 24);
    // The well is 290 high. This text stops 110 from one edge, which is 180 from the other, just
    // where the timer begins.
    screen.comeBackText = kit::Body(well, Localised("DailyChallenge.ComeBack"), 42).Stretch(290, 20, 28, 110);
    screen.timerText = kit::Text(well, {}, 60).Tint(kit::Gold).Stretch(290, 180, 28, 24);
}

} // namespace

Ref<DailyChallengeUi> BuildDailyChallenge(Object& root) {
    const auto screen = AddScreen<DailyChallengeUi>(root);
    const auto card = kit::Popup(root, kit::Mood::Special);
    // The title has two lines: the name and the day's number.
    screen->title = kit::Title(card).FontSize(60);
    kit::CloseButton(card).OnClick<&DailyChallengeUi::_OnBackButtonPressed>(screen);
    card["popupRibbon"].Height(230).At(0, 26);

    AddFeatureImages(card, *screen);
    AddPrize(card, *screen);

    screen->heartsContainer = kit::Row(card, 16).Size(780, 130);
    // A heart asks for a width of 10 and then grows, so the row shares its room among however many
    // are added.
    screen->heartPrefab = {"heart", [](Object& heart) {
                               kit::Node(heart).Size(10, 130).Grow();
                               kit::Icon(heart, "icons/heart", 130).Stretch();
                           }};
    screen->hearOff = {0.1f, 0.12f, 0.25f, 0.25f};
    // Leaves 780 - 260 = 520 for the hearts; three of them, with two gaps of 16, get about 163
    // each.
    kit::Node(screen->heartsContainer).Padding(130, 0, 130, 0);

    const auto play = kit::Button(card, kit::Green).WithIcon("icons/video");
    screen->playButton = play.OnClick<&DailyChallengeUi::_OnPlayButtonPressed>(screen).Pulse();
    // Label and icon are kept apart from the button, so that the video icon can go while the text
    // stays.
    screen->playButtonText = play["label"];
    screen->videoContainer = play["icon"];
    screen->okButton = kit::Button(card, "okButton", kit::Green, Localised("Generic.Ok"))
                           .OnClick(screen, &DailyChallengeUi::_OnBackButtonPressed);

    if (Application::IsDevelopmentBuild())
        kit::RoundButton(kit::SafeArea(root), kit::Grey, "icons/retry", 120)
            .CenterOn(Anchor::BottomLeft, 94, 94)
            .OnClick<&DailyChallengeUi::_OnDebugResetPressed>(screen);

    screen->confetti = kit::Confetti(root);
    // Otherwise the confetti would burst as soon as it was enabled, whether or not the challenge
    // was won.
    screen->confetti->playOnEnable = false;
    return screen;
}
