/*
 * Builds small interfaces with the kit and compares their screen rectangles with figures worked
 * out by hand. ExpectOnScreen compares in pixels, while sizes and offsets are given in canvas
 * units; on a 540 by 960 screen two units make one pixel. Where a resize, a hidden child or a new
 * text must take effect, the game is stepped before the check.
 */
#include <gtest/gtest.h>

#include "foundation/kit/Kit.h"
#include "tests/support/Harness.h"

namespace {

void ExpectOnScreen(const kit::Node& node, Rect expected) {
    const Rect actual = node.rect().screenRect();
    // Adding the distances of two opposite corners tests place and size at once: a box that starts
    // in the right spot but is a pixel too wide fails as well.
    EXPECT_LT(Distance(actual.min(), expected.min()) + Distance(actual.max(), expected.max()), 0.1f) << fmt::format(
        "{} is at {}, {}, {} by {}", node.object().name(), actual.x, actual.y, actual.width, actual.height);
}

TEST(UiLayout, AnchoredRectanglesFollowTheScreenAndItsSafeArea) {
    Sandbox game;
    Screen::Resize(540, 960);
    const auto area = kit::SafeArea(kit::Canvas("Canvas"));
    const auto corner = kit::Box(area).Size(200, 100).Pin(Anchor::TopRight, -20, -40);
    const auto band = kit::Box(area).Height(100).Pin(Anchor::Bottom).StretchX(40);
    // At half scale the right edge is 540 - 10 = 530 and the top 960 - 20 = 940; the box measures
    // 100 by 50 pixels.
    ExpectOnScreen(corner, {430, 890, 100, 50});

    Screen::Resize(1080, 2520, Rect{0, 60, 1080, 2360});
    game.Step();
    // At full scale the offsets count from the safe area, whose top is 60 + 2360 = 2420, so the
    // box starts at 2420 - 40 - 100 = 2280.
    ExpectOnScreen(corner, {860, 2280, 200, 100});
    ExpectOnScreen(band, {40, 60, 1000, 100});

    Screen::Resize(1600, 960);
    game.Step();
    // The scale is the smaller of 1600 / 1080 and 960 / 1920, so a wide screen is back at one
    // half.
    ExpectOnScreen(corner, {1490, 890, 100, 50});
}

TEST(UiLayout, ARectangleMovesWithItsObjectAndKeepsItsPlaceUnderANewParent) {
    Sandbox game;
    Screen::Resize(540, 960);
    const auto canvas = kit::Canvas("Canvas");
    const auto coin = kit::Box(canvas).CenterOn(Anchor::BottomLeft);
    Tweens::Move(coin.object(), {100, 200, 0}, 0.1f);
    game.Run(0.2s);
    EXPECT_LT(Distance(coin.rect().anchoredPosition(), Vec2(200, 400)), 0.01f);

    coin.object().SetParent(kit::Box(canvas).Size(300).At(50, 70).object());
    coin.rect().FollowParent();
    // The centre stays at pixel (100, 200), where the tween left it, whatever the new parent's own
    // offset.
    ExpectOnScreen(coin, {75, 175, 50, 50});
}

TEST(UiLayout, LinesShareTheirRoomAndCloseUpAroundHiddenChildren) {
    Sandbox game;
    Screen::Resize(1080, 1920);
    const auto column = kit::Column(kit::Canvas("Canvas"), 10).Width(500).Padding(20).Pin(Anchor::BottomLeft);
    const auto top = kit::Box(column);
    const auto row = kit::Row(column, 10);
    const auto fixed = kit::Box(row).Size(50), growing = kit::Box(row).Grow();
    const auto grid = kit::Grid(column, 2, {100, 40}, 10);
    kit::Box(grid), kit::Box(grid);
    const auto third = kit::Box(grid);
    game.Step();
    // Height is 20 + 100 + 10 + 100 + 10 + 90 + 20 = 350, the grid's three cells taking two rows
    // of 40 with a gap of 10.
    ExpectOnScreen(column, {0, 0, 500, 350});
    ExpectOnScreen(top, {200, 230, 100, 100});
    ExpectOnScreen(fixed, {20, 145, 50, 50});
    // The growing box gets what is left of the 460 inside the padding: 460 - 50 - 10 = 400.
    ExpectOnScreen(growing, {80, 120, 400, 100});
    ExpectOnScreen(third, {145, 20, 100, 40});

    row.Hidden();
    game.Step();
    // A hidden row gives up its gap too, so the column loses 110, not 100.
    ExpectOnScreen(top, {200, 120, 100, 100});
}

TEST(UiLayout, APopupGrowsWithItsTextAndShowsItInThePlayersLanguage) {
    Sandbox game({.language = SystemLanguage::French});
    const auto card = kit::Popup(kit::Canvas("Canvas"));
    const Ref<Label> body = kit::Body(card, "One line");
    kit::Button(card, kit::Green, Localised("Generic.Continue"));
    game.Step();
    EXPECT_TRUE(game.Shows("Continuer") || game.Shows("CONTINUER"));

    const float height = card.rect().height();
    body->text = "One\nTwo\nThree";
    game.Step();
    // Two more lines at 1.2 times the font size each; the next check shows that the card grew
    // instead of the text shrinking.
    EXPECT_NEAR(card.rect().height() - height, 2 * 1.2f * body->fontSize, 1);
    EXPECT_EQ(body->layout().fontSize, body->fontSize);
}

} // namespace
