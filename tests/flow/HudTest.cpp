/*
 * Plays matches on small boards and checks the HUD: the share bar, the freeze offer, giving up and
 * the countdown before a video. MatchPlaytest starts the match straight away, so the tests press
 * HUD buttons or call HudUi directly and then let time pass. Giving up runs through the hub's
 * lives, the referee's GameFinished and the time scale, which stands at 0 while the question is
 * open.
 */
#include "engine/ui/Ui.h"
#include "flow/GameUi.h"
#include "flow/hud/HudUi.h"
#include "tests/support/MatchPlaytest.h"

TEST(Hud, TheBandsAddUpAndTheCrownSitsOverTheLeader) {
    MatchPlaytest game(Board().Blue(10).Red(20).Green(10).Yellow(10).Neutral(10).Still());
    const Ref<HudUi> hud = game.ui().hudUi();
    game.Run(1s);
    EXPECT_TRUE(game.Shows("Level 5"));
    // Fills are running totals without the neutral 10: of 50, blue ends at 10, red at 30, green at
    // 40 and yellow at 50.
    EXPECT_NEAR(hud->blueFill->fillAmount, 0.2f, 0.01f);
    EXPECT_NEAR(hud->redFill->fillAmount, 0.6f, 0.01f);
    EXPECT_NEAR(hud->greenFill->fillAmount, 0.8f, 0.01f);
    EXPECT_NEAR(hud->yellowFill->fillAmount, 1, 0.01f);
    EXPECT_FALSE(hud->battleModeCrown->object().activeSelf());

    game.hub().ChangeGameMode(EGameMode::BATTLE);
    game.Run(1s);
    // Red covers 0.2 to 0.6 of the bar; its middle, 0.4, lies 0.1 left of the bar's centre.
    EXPECT_NEAR(hud->battleModeCrown->anchoredPosition().x, -0.1f * hud->shareBar->width(), 1);
}

TEST(Hud, ABoardWithoutScoreFillsTheBarBlue) {
    MatchPlaytest game(Board().Blue(0).Red(0).Still());
    game.Run(1s);
    // With a total of 0 no share can be computed by division, so the bar needs a value of its own.
    EXPECT_EQ(game.ui().hudUi()->blueFill->fillAmount, 1);
}

TEST(Hud, EachFreezeOfferLastsItsOwnFifteenSeconds) {
    MatchPlaytest game(Board().Blue(5).Red(5).Still());
    const Ref<HudUi> hud = game.ui().hudUi();
    hud->ShowFreezeButton(true);
    game.Run(5s);
    hud->ShowFreezeButton(false);
    hud->ShowFreezeButton(true);
    // 19.5 seconds after the first offer, but 14.5 into the second: a timer left over from the
    // first would have closed it by now.
    game.Run(14.5s);
    EXPECT_TRUE(game.CanPress("_OnFreezeButtonPressed"));
    game.Run(1s);
    EXPECT_FALSE(hud->IsFreezeButtonShowing());
}

TEST(Hud, GivingUpAsksFirstWhenItCostsLives) {
    MatchPlaytest game(Board().Blue(5).Red(5).LifeSetting("enabled", true).LifeSetting("giveUpCost", 2));
    game.Press("_OnBackButtonPressed");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(game.Shows("lose 2 of your lives"));
    game.Press("cancelButton");
    // Both answers must start time again, or the game would stay frozen after the question.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.referee().GameFinished);

    game.Press("_OnBackButtonPressed");
    game.Press("confirmButton");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game.referee().GameFinished);
    EXPECT_EQ(game.hub().Lives(), 3);
}

TEST(Hud, GivingUpIsImmediateWithoutLivesAndDecidesADailyChallengeToo) {
    for (auto mode : {EGameMode::CAMPAIGN, EGameMode::DAILY_CHALLENGE}) {
        MatchPlaytest game(Board().Blue(5).Red(5));
        game.hub().ChangeGameMode(mode);
        game.Press("_OnBackButtonPressed");
        EXPECT_TRUE(game.referee().GameFinished);
    }
}

TEST(Hud, AWonLevelCannotBeGivenUp) {
    MatchPlaytest game(Board().Blue(5).Red(0).Still().LifeSetting("enabled", true).Setting("prolongedWin", true));
    game.Capture(1, 0);
    game.Press("_OnBackButtonPressed");
    EXPECT_FALSE(game.IsOpen("ConfirmQuitController"));
    // No button leads here any more, so the method is called directly: it must itself take no life
    // once the level is won.
    game.ui().hudUi()->ConfirmQuit();
    EXPECT_EQ(game.hub().Lives(), 5);
}

TEST(Hud, TheMovieCountdownCallsBackAfterThreeSeconds) {
    MatchPlaytest game(Board().Blue(5).Red(5).Still());
    const Ref<HudUi> hud = game.ui().hudUi();
    bool called = false;
    hud->StartMovieCountDown([&] { called = true; });
    game.Run(2.5s);
    // Half a second is left and shown as 1, so the countdown rounds up.
    EXPECT_EQ(hud->movieCountDown->text, "Movie break in:\n<size=200%>1");
    EXPECT_FALSE(called);
    game.Run(0.7s);
    EXPECT_TRUE(called);
    EXPECT_EQ(hud->movieCountDown->text, "");
}
