/*
 * Plays through the navbar sample by pressing its buttons and reading the texts on screen. It is
 * one continuous story: gold, lives and the open popup carry over from step to step, so the order
 * matters.
 */
#include "foundation/screens/frame/NavbarSample.h"

#include <gmock/gmock.h>

#include "tests/support/Harness.h"

using namespace Orbisk::UI::Navbar;

TEST(NavbarSample, TradesLivesAndGoldThroughItsTabsAndPopups) {
    Sandbox game;
    Instantiate(Template("Sample", BuildNavbarSample));
    // Waits before the first press and after each one, so that screens and popups can settle.
    const auto press = [&](std::initializer_list<const char*> buttons) {
        game.Run(0.5s);
        for (const char* button : buttons) game.Press(button), game.Run(0.5s);
    };

    press({"UI_Play"});
    EXPECT_TRUE(game.Shows("You played and got 100 gold"));
    EXPECT_FALSE(game.CanPress("Team"));
    press({"UI_Cancel"});
    EXPECT_TRUE(game.Shows("Gold: 1201") && game.Shows("Lives: 0"));
    EXPECT_FALSE(game.CanPress("UI_Play"));

    // Sets the gold just too low for buying lives.
    MainUIController::Data->Gold = 999;
    press({"UI_BuyLives"});
    EXPECT_TRUE(game.Shows("No Money"));
    EXPECT_FALSE(game.CanPress("UI_Cancel"));

    press({"UI_Confirm", "Team"});
    EXPECT_FALSE(game.CanPress("UI_BuyLives"));
    const auto badge = FindInScene<TeamController>()->ownerButton->_notifications;
    EXPECT_TRUE(badge->activeSelf());
    press({"UI_AddLives"});
    EXPECT_TRUE(game.Shows("Lives: 5"));
    EXPECT_FALSE(badge->activeSelf());

    press({"Area", "Play", "UI_SpecialOffer", "UI_Close", "UI_PlayHard", "UI_Confirm"});
    // From 999 gold and 5 lives, this round brought 150 gold and cost one life.
    EXPECT_TRUE(game.Shows("Gold: 1149") && game.Shows("Lives: 4"));
}
