/*
 * Builds the match HUD and the popup that asks before quitting. Each builder adds its screen
 * component to the given root, lays out the widgets and stores in the component's fields the ones
 * it must reach later. Texts that depend on the match are created empty. Offers and banners that
 * belong to a certain moment start hidden, so that building them shows nothing yet.
 */
#include "flow/hud/ConfirmQuitController.h"
#include "flow/hud/HudUi.h"
#include "flow/templates/FlowTemplates.h"
#include "foundation/kit/Kit.h"
#include "foundation/localisation/LocManager.h"
#include "match/powerups/PowerBar.h"
#include "match/templates/PowerUpTemplates.h"

namespace {

// Stacks a grey base and four coloured bands, all stretched over the whole bar. Later bands are
// drawn over earlier ones, so until their extents are changed only blue is seen. The order of the
// band calls decides which colour covers which.
void AddShareBar(kit::Node area, HudUi& hud) {
    const auto bar = kit::Box(area, "shareBar").Size(560, 40).CenterOn(Anchor::Top, 0, -140);
    // The negative inset makes the panel larger than the bar by 8 on each side, 576 by 56 around
    // 560 by 40, which shows as a dark rim.
    kit::Panel(bar, kit::Ink, 28).Stretch(-8).Blocking(false);
    const auto band = [&](uint32_t rgb) -> Ref<Image> {
        const Ref<Image> image = kit::Box(bar, "band").Stretch().Add<Image>();
        image->sprite = "kit/fill";
        image->color = Color::Hex(rgb);
        // Lets touches pass through the bar to whatever lies beneath it.
        image->raycastTarget = false;
        return image;
    };
    band(0xD5D9E2);
    hud.yellowFill = band(0xFFD234);
    hud.greenFill = band(0x3FCF6B);
    hud.redFill = band(0xFF5252);
    hud.blueFill = band(0x3D9BFF);
    hud.battleModeCrown = kit::Icon(bar, "icons/crown", 84).At(0, 54);
    hud.shareBar = bar;
}

// Three circles share one centre: ink at 196, the timer at 184 and the button at 156. That leaves
// an outer rim of 6 and a timer ring of 14 in view, provided they are made in this order.
void AddFreezeOffer(kit::Node area, Ref<HudUi> hud) {
    const auto offer = kit::Box(area, "freezeOffer").Size(190).CenterOn(Anchor::TopRight, -125, -330).PopIn().Hidden();
    kit::Icon(offer, "kit/circle", 196).Tint(kit::Ink);
    hud->freezeTimer = kit::Icon(offer, "kit/circle", 184);
    hud->freezeTimer->fillMethod = FillMethod::Radial;
    kit::RoundButton(offer, kit::Blue, "icons/snowflake", 156).OnClick<&HudUi::_OnFreezeButtonPressed>(hud);
    kit::Icon(offer, "icons/video", 84).CenterOn(Anchor::TopLeft, 22, -22).Tilt(12);
    kit::Text(offer, Localised("Hud.Freeze"), 38).Size(240, 56).CenterOn(Anchor::Bottom, 0, -18);
    hud->freezeButton = offer;
}

} // namespace

Ref<HudUi> BuildHud(Object& root) {
    const auto hud = AddScreen<HudUi>(root);
    const auto area = kit::SafeArea(root);

    kit::RoundButton(area, kit::Blue, "icons/back", 124)
        .CenterOn(Anchor::TopLeft, 96, -100)
        .OnClick<&HudUi::_OnBackButtonPressed>(hud);
    // The title, the share of the board and the clock, which an offer over the paused match sets aside.
    const auto header = kit::Box(area, "header").Stretch();
    hud->header = header;
    hud->levelText = kit::Text(header, {}, 66).Size(560, 90).CenterOn(Anchor::Top, 0, -64);
    AddShareBar(header, *hud);

    const auto timer =
        kit::Pill(header, "icons/clock").Size(200, 72).CenterOn(Anchor::TopRight, -116, -100).Blocking(false).Hidden();
    timer["icon"].Size(84).CenterOn(Anchor::Left, 12, 0);
    // The left inset of 54 clears the icon: it is 84 wide and centred 12 in from the edge, so it
    // reaches 12 + 42 = 54.
    hud->timerText = timer["label"].FontSize(42).Stretch(54, 4, 14, 4);
    hud->timeContainer = timer;

    AddFreezeOffer(area, hud);
    hud->powerUpBar = AddPowerBar(area);

    const auto instruction =
        kit::Line(kit::Card(area).Width(900), 24, 40).Pin(Anchor::Top, 0, -140).Blocking(false).PopIn().Hidden();
    kit::Icon(instruction, "icons/crown", 110);
    kit::Body(instruction, Localised("Hud.CollectCrowns")).Size(660, 120);
    hud->collectCrownsInstructionContainer = instruction;

    hud->movieCountDown = kit::Text(area, {}, 64).Size(900, 320).At(0, 300);

    const auto banner = kit::Box(area, "victory").At(0, 240).Hidden();
    kit::Sunburst(banner, 1100, kit::Gold.WithAlpha(0.7f));
    kit::Icon(banner, "icons/crown", 240).At(0, 170);
    kit::Ribbon(banner, kit::Green, Localised("Hud.Victory")).Size(860, 210).FontSize(100);
    hud->centeredLevelComplete = banner;

    hud->confetti = kit::Confetti(root);
    // Otherwise the confetti would burst as soon as the HUD is enabled.
    hud->confetti->playOnEnable = false;
    return hud;
}

Ref<ConfirmQuitController> BuildConfirmQuit(Object& root) {
    const auto screen = AddScreen<ConfirmQuitController>(root);
    const auto card = kit::Popup(root, kit::Mood::Defeat);
    kit::Title(card, Localised("Quit.Title"));

    const auto heart = kit::Icon(card, "icons/heart_broken", 300);
    // A child of the heart, so the count keeps its place on it wherever the card's layout puts the
    // heart.
    screen->lifeCountText = kit::Text(heart, {}, 100).Size(220, 130).CenterOn(Anchor::BottomRight, -10, 60);
    screen->descriptionText = kit::Body(card);
    LocManager::SetText(screen->descriptionText, LocManager::Get("Quit.Description"));

    // Unlike the HUD's buttons, these two get no click handler here, only a name and a field on
    // the controller.
    screen->cancelButton = kit::Button(card, "cancelButton", kit::Green, Localised("Quit.KeepPlaying")).Width(640);
    screen->confirmButton =
        kit::Button(card, "confirmButton", kit::Red, Localised("Generic.GiveUp")).Size(460, 130).FontSize(50);
    return screen;
}
