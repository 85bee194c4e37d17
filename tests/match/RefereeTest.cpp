/*
 * Plays matches to their end and checks who wins, what the player gains or pays, and what
 * interrupts the game on the way. Most boards are Still and the tests decide them with Capture, so
 * that a result hangs on one known event; a few are played by gestures, bots or the Autoplayer.
 * Tests of the power start begin in the menu, because the choice is made there before the match
 * loads. Videos appear as an SdkCard, which a test closes as accepted or dismissed.
 */
#include "economy/CoinContainerUi.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "flow/GameUi.h"
#include "flow/hud/HudUi.h"
#include "foundation/audio/AudioManager.h"
#include "match/board/Avatar.h"
#include "modes/onboarding/TutorialStep.h"
#include "services/publisher/SdkCard.h"
#include "tests/support/MatchPlaytest.h"
#include "tests/support/SdkEvents.h"

using enum BuildingTeam;

namespace {
/// Everything that can be seen of the match, twice a second, until it is decided.
std::vector<std::string> Film(MatchPlaytest& game) {
    std::vector<std::string> frames;
    // The Autoplayer acts simply by being there, so it has to live as long as the loop.
    const Autoplayer player(game);
    // Each call plays half a second and tells whether the match is decided. The limit of 120
    // frames ends the film after a minute if it never is.
    while (!game.RunToTheEnd(0.5s) && frames.size() < 120) {
        std::string& frame = frames.emplace_back();
        for (const auto& building : game.referee().buildings)
            frame += fmt::format("{} {} {}, ", int(building->team), building->Score, building->ConnectionCount());
        for (const auto& unit : game.units())
            frame += fmt::format("({} {}) ", unit->object().position().x, unit->object().position().z);
    }
    return frames;
}

float MusicHeard() { return AudioManager::Instance()->musicSource->volume; }

// Gives up after 10 seconds and returns false, which lets a test check that no video comes as
// well.
bool AwaitAd(MatchPlaytest& game) {
    return game.RunUntil([] { return bool(FindInScene<SdkCard>()); }, 10s);
}
} // namespace

TEST(Referee, ALevelIsWonByDraggingAndReported) {
    MatchPlaytest game(Board().Blue(15).Red(0).Max(2).Neutral(9).Setting("timerEnabled", true));
    SdkEvents events;
    events.Listen();
    game.Connect(0, 1);
    ASSERT_TRUE(game.RunUntil([&] { return game.building(1).team == BLUE; }));
    EXPECT_FALSE(game.referee().GameFinished) << "a neutral building is left";
    // The line to the captured building is cut first, which is the one cut that the report below
    // has to show, next to two connections.
    game.Cut(0, 1);
    game.Connect(0, 2);
    ASSERT_TRUE(game.RunToTheEnd());
    // The match is played at level 5, so a win moves the progress to 6.
    EXPECT_EQ(game.hub().LevelProgress, 6);
    EXPECT_FALSE(game.building(0).CanUpdate);

    const Json report = events.Named("game_finished").at(0);
    EXPECT_EQ(report["level_number"], "5");
    EXPECT_EQ(report["level_succeeded"], true);
    EXPECT_EQ(report["connections_count"], 2);
    EXPECT_EQ(report["cuts_count"], 1);
    EXPECT_EQ(report["time_up"], true);
    // Only the pause between the first two gestures, less its first three seconds.
    EXPECT_NEAR(report["inactivity_time"].AsFloat(), 2.2, 1);
}

TEST(Referee, AnIdlePlayerLosesToEitherKindOfBotAndPaysOneLife) {
    for (Board board : {Board().Script(RED, {{Bot::ActionType::CONNECT, 1, 1, 0}}), Board().Brain(RED, 20, 20)}) {
        MatchPlaytest game(board.Blue(1).Max(3).Red(60).LifeSetting("enabled", true));
        ASSERT_TRUE(game.RunToTheEnd(60s));
        // The match is already lost. Failing it once more must not cost a second life, so 4 of the
        // 5 remain.
        game.referee().FailLevel();
        EXPECT_EQ(game.hub().LevelProgress, 5);
        EXPECT_EQ(game.hub().Lives(), 4);
    }
}

TEST(Referee, ABattleIsWonWithNeutralsLeftAndOnlyOnACapture) {
    MatchPlaytest game(Board().Blue(5).Red(5).Neutral(5).Neutral(5).Mode(EGameMode::BATTLE).Still());
    // The last enemy is gone, but no one captured it, so the battle goes on. The capture below
    // makes the referee look again, and it finds a win with neutral buildings still standing.
    game.building(1).SetTeam(NONE);
    game.Run(1s);
    EXPECT_FALSE(game.referee().GameFinished);
    game.Capture(2, 0);
    EXPECT_TRUE(game.referee().GameFinished);
    // A battle does not count towards the campaign, so the progress stays where it was.
    EXPECT_EQ(game.hub().LevelProgress, 5);
}

TEST(Referee, NothingDecidesAMatchTwice) {
    const Board board = Board().Blue(5).Red(5).Setting("prolongedWin", true).Still();
    {
        MatchPlaytest game(Board(board).LifeSetting("enabled", true));
        game.Capture(1, 0);
        // The prolonged win keeps the HUD open after the match is decided, so quitting is still
        // possible. It must neither take a life nor log the end a second time.
        game.ui().hudUi()->ConfirmQuit();
        EXPECT_EQ(game.hub().Lives(), 5);
        EXPECT_EQ(game.Logged("Level Duration : "), 1);
    }
    MatchPlaytest game(board);
    game.Press("_OnBackButtonPressed");
    // The other way round: the match was given up first, so a capture that would have won it
    // brings no progress.
    game.Capture(1, 0);
    EXPECT_EQ(game.hub().LevelProgress, 5);
}

TEST(Referee, TheSameLevelAndInputGiveTheSameMatch) {
    const auto play = [](int64_t decorationSeed) {
        MatchPlaytest game(Board::Campaign(15));
        // Decoration draws from a generator of its own. The two plays differ only in its seed, so
        // any difference in the film means that decoration has leaked into the match.
        Random::Decoration().Seed(decorationSeed);
        return Film(game);
    };
    const auto first = play(1);
    // More than 40 frames are over 20 seconds of play. Two films that ended at once would be equal
    // without proving anything.
    EXPECT_GT(first.size(), 40u);
    EXPECT_EQ(first, play(2));
}

TEST(Referee, TheTimerRunsOnGameTimeAndEndsPlay) {
    MatchPlaytest game(
        Board().Blue(5).Red(5).Setting("timerEnabled", true).LifeSetting("timeGlobalMultiplier", 0.02).Still());
    // A time scale of 0 counts as over here, so this is asked only after Resume.
    const auto isOver = [&] { return game.referee().GameFinished || Time::Scale() == 0; };
    game.referee().Pause();
    // The pause is longer than the 15 seconds in which the timer must run out below, so a timer
    // that went on during the pause would be over by the first check.
    game.Run(20s);
    game.referee().Resume();
    game.Run(0.5s);
    EXPECT_FALSE(isOver());
    EXPECT_TRUE(game.RunUntil(isOver, 15s));
}

TEST(Referee, TheProlongedWinPaysFiveCoinsABuilding) {
    MatchPlaytest game(Board().Blue(20).Red(5).Blue(5).Setting("prolongedWin", true).Still());
    game.Connect(0, 2);
    // One unit of the winner and one of the loser are on their way when the match is decided. The
    // first must still be alive at the end, and the second must not.
    const auto dancer = game.Send(0, 2), enemy = game.Send(1, 0);
    game.Capture(1, 0);
    game.Run(2s);
    // The wallet holds the result screen's reward too, since the win; the counter shows the buildings' coins coming.
    EXPECT_EQ(game.ui().coinContainerUi()->coinText->text, "15");
    // Three buildings at five coins each, and at least 25 for the result.
    EXPECT_GE(game.hub().Coins(), 15 + 25);
    EXPECT_EQ(game.building(0).ConnectionCount(), 0);
    EXPECT_TRUE(game.IsOpen("HudUi"));
    // The HUD is still open 2 seconds after the win and has closed by 4.5, when the result takes
    // over.
    game.Run(2.5s);
    EXPECT_FALSE(game.IsOpen("HudUi"));
    EXPECT_TRUE(dancer->isLive());
    EXPECT_FALSE(enemy->isLive());
}

TEST(Referee, CrownsWaitTenSecondsToBeTapped) {
    for (const bool tapsAll : {true, false}) {
        MatchPlaytest game(
            Board().Blue(5).Red(5).Blue(5).Setting("crownCollection", true).Setting("prolongedWin", true).Still());
        game.building(2).TopUp();
        game.Capture(1, 0);
        // Building 1 is tapped twice, since a crown may be collected only once. These three taps
        // bring one crown in all, and building 2 holds the other.
        for (const int id : {0, 1, 1}) game.Tap(Gestures::OnScreen(game.building(id).position()));
        if (tapsAll) game.Tap(Gestures::OnScreen(game.building(2).position()));
        game.Run(1s);
        EXPECT_EQ(game.hub().Crowns(), tapsAll ? 2 : 1);
        // With all crowns taken there is nothing to wait for and the HUD closes within the second.
        // With one left it stays until the 10 seconds are up.
        EXPECT_EQ(game.IsOpen("HudUi"), !tapsAll);
        game.Run(9s);
        EXPECT_FALSE(game.IsOpen("HudUi"));
    }
}

TEST(Referee, ThePowerStartLastsOnlyIfItsVideoIsWatched) {
    for (const bool watches : {true, false}) {
        MatchPlaytest game(Board().Blue(5).Red(5).Neutral(5).Still(), MatchPlaytest::Start::InTheMenu);
        game.hub().OnStartWithPowerUpButtonPressed();
        game.AwaitMatch();
        game.Run(1.2s);
        // Building 2 is taken before the video has been watched, so it shares the power on credit.
        // A dismissed video must take the power back from it as well, not only from the building
        // that began with it.
        game.Capture(2, 0);
        EXPECT_EQ(game.building(0).powerUpMultiplier, 2);
        ASSERT_TRUE(AwaitAd(game));
        EXPECT_EQ(MusicHeard(), 0);

        FindInScene<SdkCard>()->Close(watches ? SdkCard::Accepted : SdkCard::Dismissed);
        game.Run(0.5s);
        // The music is silent while the video plays and comes back whichever way the video is
        // closed.
        EXPECT_EQ(MusicHeard(), 0.5f);
        for (const int id : {0, 2}) EXPECT_EQ(game.building(id).powerUpMultiplier, watches ? 2 : 1);
    }
}

TEST(Referee, QuittingDuringAVideoDoesNotLeaveTheMusicOff) {
    MatchPlaytest game(Board().Blue(5).Red(5).Still(), MatchPlaytest::Start::InTheMenu);
    // A volume other than the usual 0.5 shows that the player's own setting is restored and not a
    // default.
    AudioManager::SetMusicVolume(0.25f);
    game.hub().OnStartWithPowerUpButtonPressed();
    game.AwaitMatch();
    game.Run(1.2s);
    ASSERT_TRUE(AwaitAd(game));
    ASSERT_EQ(MusicHeard(), 0);

    // The game restarts with the video still open, so closing it can't be what turns the music on
    // again.
    game.Boot();
    EXPECT_EQ(MusicHeard(), 0.25f);
}

TEST(Referee, TheFreezeIsOfferedOnceToAPlayerFarBehindAfterHalfAMinute) {
    MatchPlaytest game(Board().Blue(10).Red(30).Neutral(5).Green(5).Still());
    HudUi& hud = *game.ui().hudUi();
    game.Capture(2, 1);
    // The player is far behind already, but the first half minute is not over.
    EXPECT_FALSE(hud.IsFreezeButtonShowing());
    game.Run(30s);
    // The half minute alone does not bring the offer up here; a capture follows it, even one
    // between two other teams.
    game.Capture(2, 3);
    ASSERT_TRUE(hud.IsFreezeButtonShowing());
    game.Run(1s);
    game.Press("_OnFreezeButtonPressed");
    EXPECT_EQ(game.building(0).Score, 65);
    EXPECT_TRUE(game.building(1).Frozen);

    // The button raised the building to 65. Taking 60 away puts the player far behind again, so
    // only the rule of one offer a match can keep the button hidden below.
    game.building(0).IncreaseScore(-60);
    game.Step();
    game.Capture(2, 0);
    EXPECT_FALSE(game.building(2).Frozen);
    EXPECT_FALSE(hud.IsFreezeButtonShowing());
}

TEST(Referee, ACaptureInterstitialPausesOnlyAnOpenMatch) {
    // 5 points against 45 is nearly decided and gets no interstitial; 45 against 45 is open and
    // gets one.
    for (const auto& [blue, shows] : {std::pair{5, false}, {45, true}}) {
        MatchPlaytest game(
            Board().Blue(blue).Red(45).Neutral(5).Setting("disableFS", false).Setting("FSinterval", 0).Still());
        // The SDK shows a new player none, and leaves time between two.
        for (int i = 0; i < 10; ++i) Pelloq::OnGameFinished(true, 0, "1", {});
        // An interstitial must be ready before the captures, or the case that expects none would
        // pass for the wrong reason.
        ASSERT_TRUE(game.RunUntil(Pelloq::IsInterstitialAvailable, 300s));
        game.Capture(2, 0);
        game.Capture(2, 1);
        ASSERT_EQ(AwaitAd(game), shows);
        if (!shows) continue;
        // The match stands still behind the video. Closing it has to bring back both the time and
        // the music.
        EXPECT_EQ(Time::Scale(), 0);
        FindInScene<SdkCard>()->Close(SdkCard::Accepted);
        game.Run(0.5s);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(MusicHeard(), 0.5f);
    }
}

TEST(Autoplayer, WinsTheFirstLevelsWithAtMostAGestureASecond) {
    for (const int level : {1, 4, 9, 13}) {
        MatchPlaytest game(Board::Campaign(level));
        const Autoplayer player(game);
        const double start = Time::Now();
        // RunToTheEnd is true for a lost match as well, so the victory is asked for separately.
        EXPECT_TRUE(game.RunToTheEnd(180s) && game.referee().CheckVictory()) << "level " << level;
        // The start is read after the match has loaded, so loading time doesn't add to the
        // gestures allowed.
        EXPECT_LE(player.gestureCount(), Time::Now() - start);
    }
}

TEST(Referee, ReportsThePowerStartThatTheMatchBeganWithAfterABuildingTutorial) {
    Json seen = Json::NewArray();
    // All steps but ATTACK are marked as seen, so the window that opens can only be the one for
    // that building. Going up to COUNT takes in steps that are added later.
    for (int step = 1; step < int(TutorialStep::COUNT); ++step)
        if (TutorialStep(step) != TutorialStep::ATTACK) seen.Append(EnumName(TutorialStep(step)));

    for (const bool powered : {true, false}) {
        SCOPED_TRACE(powered ? "with the power-up" : "without");
        MatchPlaytest game(Board().Blue(15).Kind(BuildingType::ATTACK).Red(0).Max(2).Saved("_tutorials", seen),
                           MatchPlaytest::Start::InTheMenu);
        SdkEvents events;
        events.Listen();
        powered ? game.hub().OnStartWithPowerUpButtonPressed() : game.hub().OnStartButtonPressed();
        game.AwaitMatch();
        ASSERT_TRUE(game.IsOpen("TutorialUi"));
        game.Press("OnOkButtonClicked");
        // The tutorial stands between the menu and the start of play. The start must be reported
        // once after it closes, and still with the choice made in the menu.
        ASSERT_EQ(events.Named("game_started").size(), 1u);
        EXPECT_EQ(events.Named("game_started")[0]["rv_power_building"], powered);

        if (powered) {
            // The video comes only after the start has been reported, so the flag tells what the
            // match began with and doesn't wait for the video's outcome.
            ASSERT_TRUE(AwaitAd(game));
            FindInScene<SdkCard>()->Close(SdkCard::Accepted);
        }
        game.Run(0.5s);
        game.Connect(0, 1);
        ASSERT_TRUE(game.RunToTheEnd());
        EXPECT_EQ(events.Named("game_finished").at(0)["rv_power_building"], powered);
    }
}
