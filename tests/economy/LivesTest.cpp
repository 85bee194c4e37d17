/*
 * Plays the lives economy through the real screens: a save is planted, the game starts at the
 * menu, the test's clock is moved, and buttons are pressed by name. Saves and settings have to be
 * in place before StartAtMenu. Boot restarts the game with what it has stored, which shows what
 * outlasts a restart.
 */
#include <gmock/gmock.h>

#include "economy/lives/LifeScreens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "tests/support/EveryLanguage.h"
#include "tests/support/Playtest.h"

namespace {
// The time goes in as text, so a test can plant one that cannot be read.
void PlantLives(Playtest& game, int lives, const std::string& since) {
    const Json refillable = Json::NewObject({{"id", "life"}, {"lastRefillTimestamp", since}});
    game.Lives("enabled", true).Player("lives", lives).Player("refillables", Json::NewArray({refillable}));
}

// Moving the clock does nothing by itself; the frames after it let the game notice.
void Pass(Playtest& game, double minutes) {
    game.clock.now = game.clock.now + TimeSpan::FromMinutes(minutes);
    game.Step(3);
}
} // namespace

TEST(Lives, ComeBackForAnAbsenceAndKeepTheIntervalUnderWay) {
    Playtest game;
    // From 08:00 to 16:30 is 8.5 hours. At three hours a life, that is two lives, from 1 to 3,
    // with 2.5 hours of the next interval gone and half an hour to wait.
    game.clock.now = DateTime(2026, 1, 31, 16, 30);
    PlantLives(game, 1, "01/31/2026 08:00:00");
    game.StartAtMenu();
    game.Step(2);
    EXPECT_EQ(game.hub().Lives(), 3);
    // Leaves out the last digit, because a few frames have already been counted down from 30:00.
    EXPECT_TRUE(game.Shows("29:5"));

    Pass(game, 30);
    EXPECT_EQ(game.ui().lifeContainerUi()->lifeText->text, "4");
    // Enough time for 55 more lives, yet the count has to stop at 5.
    Pass(game, 10'000);
    game.Quit();
    const Json save = game.ReadJson("player_save.json");
    EXPECT_EQ(save["lives"].AsInt(), 5);
    EXPECT_EQ(save["refillables"][0]["lastRefillTimestamp"].AsString(), "");
}

TEST(Lives, RefillDespiteADamagedTimestampOrAnIntervalOfZero) {
    // The interval is in minutes. With 180, the 181 minutes below bring exactly one life, counted
    // from the start of the game since "yesterday" is no time. With 0 or less the lives are simply
    // full, and nothing may divide by the interval or loop on it.
    for (const int interval : {180, 0, -5}) {
        Playtest game;
        PlantLives(game, 0, "yesterday");
        game.Lives("freeLivesInterval", interval).StartAtMenu();
        Pass(game, 181);
        game.Run(1s);
        EXPECT_EQ(game.hub().Lives(), interval > 0 ? 1 : 5) << interval;
    }
}

TEST(Lives, AreSoldToAPlayerWhoHasNone) {
    Playtest game;
    PlantLives(game, 0, "01/31/2026 12:00:00");
    // 400 coins are too few. With 200 more the purchase leaves 100, so three lives cost 500.
    game.Player("coins", 400).StartAtMenu();
    game.Press("_OnPlayButtonPressed");
    game.Press("coinButton");
    EXPECT_TRUE(game.IsOpen("NotEnoughCurrencyUi"));
    game.Press("_OnClose");

    game.hub().ChangeCoinBalance(200);
    game.Press("coinButton");
    EXPECT_EQ(game.hub().Coins(), 100);
    EXPECT_EQ(game.hub().Lives(), 3);
    game.Press("_OnPlayButtonPressed");
    EXPECT_TRUE(game.RunUntil([&] { return game.IsOpen("HudUi"); }, 1s));
}

TEST(Lives, AreUnlimitedForTheHoursBoughtThroughTheStoreAcrossARestart) {
    Playtest game;
    game.clock.now = DateTime(2026, 1, 31, 12, 0);
    PlantLives(game, 0, "01/31/2026 12:00:00");
    game.Lives("infiniteLivesTime", 2.5).StartAtMenu();
    game.Press("_OnPlayButtonPressed");
    EXPECT_TRUE(game.Shows("2:30:00"));
    EXPECT_TRUE(game.Shows("$1.99"));
    // Cancelled first: the popup has to stay open and usable, and nothing may be granted.
    game.Press("com.ferrowind.burgovia.infinitelives");
    game.Press("cancelPurchase");
    game.Step(2);
    EXPECT_TRUE(game.IsOpen("LifeRefillController"));
    EXPECT_TRUE(game.CanPress("backButton"));
    EXPECT_FALSE(game.hub().HasUnlimitedLives());

    game.Press("com.ferrowind.burgovia.infinitelives");
    game.Press("confirmPurchase");
    game.Step(2);
    EXPECT_FALSE(game.IsOpen("LifeRefillController"));
    // Less than ten seconds of the 2:30:00 have run, so the last digit is left out again.
    EXPECT_TRUE(game.Shows("2:29:5"));

    // Losing costs nothing while they last, and giving up is not even asked about.
    game.Boot();
    game.Press("_OnPlayButtonPressed");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("HudUi"); }, 2s));
    game.Press("_OnBackButtonPressed");
    EXPECT_FALSE(game.IsOpen("ConfirmQuitController"));
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress("_OnContinueButtonClicked"); }, 5s));
    game.Press("_OnContinueButtonClicked");
    game.Run(1s);
    // The match was lost with 0 lives planted, and the count is still 0: unlimited time neither
    // takes lives nor adds any.
    EXPECT_EQ(game.hub().Lives(), 0);

    // The clock now stands at about 14:30. The unlimited time is over, but the first life since
    // 12:00 is not due for another half hour, so the counter shows 0 and playing asks for a
    // refill.
    game.clock.now = game.clock.now + TimeSpan::FromHours(2.5);
    game.Boot();
    EXPECT_EQ(game.ui().lifeContainerUi()->lifeText->text, "0");
    game.Press("_OnPlayButtonPressed");
    EXPECT_TRUE(game.IsOpen("LifeRefillController"));
}

TEST(NextMatchAtOnce, LeadsToTheMenuWhenThePlayerBacksOut) {
    // Giving up costs a life. From 1 that leaves none, and the way out is the back button; from 5
    // it leaves 4, and the way out is the close button. Both must end at the menu.
    for (const auto& [lives, wayOut] : {std::pair{1, "backButton"}, {5, "closeButton"}}) {
        Playtest game;
        game.Cohort("auto_start")
            .Lives("enabled", true)
            .Remote("puShopFeedback", true)
            .Player("lives", lives)
            .StartMatch();
        // The order matters, as each button belongs to a screen that the press before it brought
        // up.
        for (const char* button : {"_OnBackButtonPressed", "confirmButton", "_OnContinueButtonClicked", wayOut})
            game.Press(button);
        game.Run(1s);
        EXPECT_TRUE(game.CanPress("_OnPlayButtonPressed")) << wayOut;
        EXPECT_EQ(game.hub().Lives(), lives - 1);
    }
}

// A video, coins and the store each sell lives: their captions read at one size in every language and shape, however
// long the word for "Free", and the name of the unlimited lives reads like the popup's other texts.
TEST(Lives, TheirOffersReadAtOneSizeInEveryLanguage) {
    ForEachLanguageAndShape([](Playtest& game) {
        PlantLives(game, 0, "01/31/2026 12:00:00");
        game.Player("coins", 400).StartAtMenu();
        game.Press("_OnPlayButtonPressed");
        game.Run(1s);
        const auto refill = game.ui().LifeRefillController();
        const auto captionOf = [](const Ref<Button>& button) { return button->object().GetInChildren<Label>(); };
        // The limits work one way: this caption may be larger than the others but not below nine
        // tenths of them. Against a size of 40 it needs at least 36.
        const float free = captionOf(refill->rvButton)->layout().fontSize;
        EXPECT_GE(free, 0.9f * captionOf(refill->coinButton)->layout().fontSize);
        EXPECT_GE(free, 0.9f * refill->priceText->layout().fontSize);
        const TextLayout& unlimited = refill->inAppOffer->title->layout();
        // A floor on the size alone could be met by wrapping onto more lines, so the lines are
        // limited as well.
        EXPECT_GE(unlimited.fontSize, 40) << refill->inAppOffer->title->text;
        EXPECT_LE(unlimited.lineCount, 2) << refill->inAppOffer->title->text;
    });
}
