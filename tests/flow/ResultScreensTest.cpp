/*
 * Wins or loses real matches and follows the screens that come afterwards: level complete with and
 * without the piggy bank, leaderboard, extra time and game over. Win fixes the reward and wins by
 * a drag, PressWhenItComes waits out the animations before a button, and ReachesTheMenu waits for
 * the play button. Coins are paid at the moment of the win, and the screens then count them up, so
 * the tests compare the balance, the shown counter and the reported events. Starting the game
 * again with Boot shows what was saved.
 */
#include <gmock/gmock.h>

#include "economy/CoinContainerUi.h"
#include "economy/piggybank/PiggyBankRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/results/MultiplierMeter.h"
#include "flow/results/WornHeadPicture.h"
#include "foundation/localisation/LocManager.h"
#include "match/LevelManager.h"
#include "meta/customization/CustomizationManager.h"
#include "modes/battle/leaderboard/LeaderBoardController.h"
#include "tests/support/Board.h"
#include "tests/support/Gestures.h"
#include "tests/support/Playtest.h"
#include "tests/support/SdkEvents.h"

using OrbiskZrk::LeaderBoard::LeaderBoardController;

namespace {
/// Wins a level by a real drag, for that reward.
void Win(Playtest& game, int reward, int level = 12) {
    // With the lower and the upper bound equal, the reward is an exact number that the tests can
    // calculate with.
    for (const char* bound : {"minimumCoinsEarned", "maximumCoinsEarned"}) game.Remote("WinRewardDatas", bound, reward);
    game.StartMatch(level, Board().Blue(40).Neutral(0).Text()->text);
    game.Run(1s);
    const auto referee = LevelManager::Instance();
    // The buildings follow the board's order: 0 is the blue one with 40, 1 the empty neutral one,
    // whose capture wins the level.
    const Stroke stroke = Gestures::Connect(*referee->buildings[0], *referee->buildings[1]);
    game.Drag(stroke.from, stroke.to);
    // A failed ASSERT leaves just this helper, not the calling test, which runs on with the
    // failure recorded.
    ASSERT_TRUE(game.RunUntil([&] { return referee->GameFinished; }));
}

void PressWhenItComes(Playtest& game, const std::string& button) {
    // Result screens show their buttons after a while; the name in the message tells which one
    // never came.
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress(button); })) << button;
    game.Press(button);
}

bool ReachesTheMenu(Playtest& game) {
    return game.RunUntil([&] { return game.CanPress("_OnPlayButtonPressed"); });
}
} // namespace

TEST(LevelComplete, PaysASmallRewardAndContinuesToTheMenu) {
    Playtest game;
    Win(game, 49);
    PressWhenItComes(game, "_OnGreenButtonClicked");
    EXPECT_TRUE(ReachesTheMenu(game));
    // A new start reads the save, so both the coins and the step from level 12 to 13 have been
    // stored.
    game.Boot();
    EXPECT_EQ(game.hub().Coins(), 49);
    EXPECT_EQ(game.hub().LevelProgress, 13);
}

TEST(LevelComplete, CountsUpWhatTheWinHasPaidAlready) {
    for (const bool piggy : {false, true}) {
        SCOPED_TRACE(piggy ? "piggy bank" : "campaign");
        Playtest game;
        game.Player("coins", 100).Player("currentLevel", 12);
        Win(game.Remote("piggyBankEnabled", piggy), 49);
        EXPECT_EQ(game.hub().Coins(), 149) << "paid with the win";
        const int bank = game.hub().PiggyBankRegistry()->CoinAmount();
        // The bank receives three times the reward: 3 * 49 = 147.
        EXPECT_EQ(bank, piggy ? 147 : 0);

        // The reference stays in use until the count is over, so the loop below reads the text as
        // it changes.
        const Label& counter = *game.ui().coinContainerUi()->coinText;
        if (piggy) PressWhenItComes(game, "_OnClaimClicked");
        ASSERT_TRUE(game.RunUntil([&] { return game.ui().coinContainerUi()->IsVisible(); }));
        // The balance is 149 by now, but the counter starts at the old amount so that the player
        // sees it rise.
        EXPECT_EQ(counter.text, "100");
        ASSERT_TRUE(game.RunUntil([&] { return counter.text == "149"; }, 5s));
        if (piggy)
            ASSERT_TRUE(game.RunUntil([&] { return game.Shows("+147"); }, 5s)) << "the bank fills";
        else
            PressWhenItComes(game, "_OnGreenButtonClicked");
        ASSERT_TRUE(ReachesTheMenu(game));
        // Neither the counting nor the way to the menu may pay a second time, into the purse or
        // the bank.
        EXPECT_EQ(game.hub().Coins(), 149) << "and nothing more";
        EXPECT_EQ(game.hub().PiggyBankRegistry()->CoinAmount(), bank);
    }
}

TEST(LevelComplete, ShowsThePlayersCharacterInTheHeadThePlayerWears) {
    for (const bool piggy : {false, true}) {
        Playtest game;
        // The head is worn and owned according to preferences, which must be set before the match
        // starts.
        game.Preference("HeadCustomization", "head_cat").Preference("HeadOwnedCustomization", "head_bear head_cat");
        Win(game.Remote("piggyBankEnabled", piggy), 60);
        game.Run(4s);
        // Collects the sprites of the pictures that are visible at this moment. The lists are
        // compared by position below.
        const auto shown = [] {
            std::vector<Sprite> pictures;
            for (const Ref<WornHeadPicture>& picture : FindAllInScene<WornHeadPicture>())
                if (picture->image->object().activeInHierarchy()) pictures.push_back(picture->image->sprite);
            return pictures;
        };
        const auto inCat = shown();
        // An empty list would let the comparisons below pass without having compared anything.
        ASSERT_FALSE(inCat.empty()) << piggy;
        EXPECT_EQ(WornHeadPicture::WornHead(), "Customization/Head#head_cat");

        // Back in the bear's head, every picture is drawn again, and then once more in the cat's.
        CustomizationManager::Instance()->HeadCustomization->Equip("head_bear");
        game.Step();
        const auto inBear = shown();
        ASSERT_EQ(inBear.size(), inCat.size());
        for (size_t i = 0; i < inCat.size(); ++i) EXPECT_NE(inBear[i], inCat[i]) << piggy;
        CustomizationManager::Instance()->HeadCustomization->Equip("head_cat");
        game.Step();
        // Putting the cat's head back on must give the same sprites as before, so a picture
        // depends on the head and not on how often it was drawn.
        EXPECT_EQ(shown(), inCat) << piggy;
    }
}

TEST(LevelComplete, MultipliesTheRewardOnlyForAWatchedVideo) {
    for (const bool piggy : {false, true}) {
        for (const bool watches : {false, true}) {
            Playtest game;
            Win(game.Remote("piggyBankEnabled", piggy), 60);
            SdkEvents events;
            events.Listen();
            PressWhenItComes(game, piggy ? "_OnRvButtonClicked" : "_OnGreenButtonClicked");
            // Read after the press: the meter has to stand still from then on, since the payment
            // below is compared with this number.
            const int promised = FindInScene<MultiplierMeter>()->Multiply(60);
            // The meter's lowest factor is 2, and 2 * 60 = 120.
            ASSERT_GE(promised, 120);
            PressWhenItComes(game, watches ? "finishAd" : "skipAd");
            ASSERT_TRUE(ReachesTheMenu(game));
            // An abandoned video leaves the plain reward that the win has paid; a watched one
            // raises the total to the promised amount instead of adding that on top.
            EXPECT_EQ(game.hub().Coins(), watches ? promised : 60) << piggy;
            EXPECT_TRUE(game.Shows(LocManager::Count(game.hub().Coins())));

            EXPECT_EQ(events.Named("finish_menu").size(), 1u) << piggy << watches;
            EXPECT_EQ(events.Named(watches ? "rv_completed" : "rv_failed").size(), 1u);
            const auto multiplied = events.Named("rv_coins_multiplier");
            ASSERT_EQ(multiplied.size(), watches ? 1u : 0u);
            // The two screens report differently: for a promised 210 the piggy bank screen sends
            // 210, the other one the extra 150.
            if (watches) EXPECT_EQ(multiplied[0]["coins_earned"].AsInt(), piggy ? promised : promised - 60);
        }
    }
}

TEST(MultiplierMeter, PaysFiveOnlyInItsMiddleFifth) {
    Sandbox game;
    const auto meter = Object::Create("Meter").Add<MultiplierMeter>();
    // Up to the middle fifth the factor fits 2 + 6t: 3.5 at 0.25 gives 210 and 4.25 at 0.375 gives
    // 255. At 0.42 it has jumped to 5, and at the far end it is back at 2.
    for (auto [t, coins] : {std::pair{0.f, 120}, {0.25f, 210}, {0.375f, 255}, {0.42f, 300}, {1.f, 120}}) {
        meter->t = t;
        EXPECT_EQ(meter->Multiply(60), coins) << t;
    }
}

TEST(PiggyBankLevelComplete, PaysOnceOnEveryWayOut) {
    // The third way presses both buttons in turn, which must not pay twice. The empty one presses
    // nothing, so the game is started again while the screen is still open.
    const std::vector<std::string> ways[] = {
        {"_OnNoThanksClicked"}, {"_OnMenuButtonClicked"}, {"_OnNoThanksClicked", "_OnMenuButtonClicked"}, {}};
    for (const auto& buttons : ways) {
        Playtest game;
        game.WriteFile("piggy_bank_save.json", R"({"currentCoinAmount": 2990})");
        Win(game.Remote("piggyBankEnabled", true), 60);
        for (const std::string& button : buttons) PressWhenItComes(game, button);
        if (!buttons.empty()) {
            ASSERT_TRUE(ReachesTheMenu(game));
            EXPECT_FALSE(game.IsOpen("PiggyBankLevelCompleteUi"));
            // Ten more seconds give any payment still under way the time to show up in the numbers
            // below.
            game.Run(10s);
        }
        game.Boot();
        EXPECT_EQ(game.hub().Coins(), 60) << Join(buttons, ", ");
        // The bank had 2990 and would get 3 * 60 = 180, but it is full at 3000.
        EXPECT_EQ(game.hub().PiggyBankRegistry()->CoinAmount(), 3000);
    }
}

TEST(Leaderboard, ClimbsAfterAWinButNeverAboveFirstPlace) {
    for (const char* flag : {"enableCampaignLeaderboard", "enableStandaloneLeaderboard"}) {
        Playtest game;
        Win(game.Preference(LeaderBoardController::playerRankPrefKey, 4).Remote(flag, true), 30);
        // Compared as a std::string, because == on two character pointers would compare addresses.
        const bool standalone = flag == std::string("enableStandaloneLeaderboard");
        // The standalone board comes after the level complete screen, so that has to be left
        // first; the campaign board needs no press.
        if (standalone) PressWhenItComes(game, "_OnGreenButtonClicked");
        ASSERT_TRUE(game.RunUntil(
            [] { return FindInScene<LeaderBoardController>() && FindInScene<LeaderBoardController>()->IsComplete; }));
        // From rank 4 the win leads to rank 1, which is the top: no "#0" may appear above it.
        EXPECT_EQ(Preferences::GetInt(LeaderBoardController::playerRankPrefKey), 1);
        EXPECT_GE(Preferences::GetInt(LeaderBoardController::playerScorePrefKey), 100);
        EXPECT_TRUE(game.Shows("#1") && game.Shows("#2") && !game.Shows("#0"));

        const auto board = FindInScene<LeaderBoardController>();
        // Without any rank settings the climb must still come to its end, or the player would be
        // stuck on this screen.
        board->rankConfig.clear();
        board->StartRoutine(board->Climb(100, 1000));
        EXPECT_TRUE(game.RunUntil([&] { return board->IsComplete; }));
        PressWhenItComes(game, standalone ? "continueButton" : "_OnGreenButtonClicked");
        EXPECT_TRUE(ReachesTheMenu(game));
    }
}

TEST(ExtraTime, CanBePaidWithCoinsBoughtWhileTheMatchIsPaused) {
    Playtest game;
    // A hundredth of the usual time lets the match run out soon, which brings up the offer.
    game.Remote("timerEnabled", true).Lives("timeGlobalMultiplier", 0.01);
    game.StartMatch(12, Board().Blue(5).Red(5).Text()->text);
    PressWhenItComes(game, "currentButton");
    game.Press("com.ferrowind.burgovia.coinpack1");
    game.Press("confirmPurchase");
    // The counter has to reach the new balance although the match is paused.
    game.Run(2s);
    EXPECT_EQ(game.ui().coinContainerUi()->coinText->text, LocManager::Count(game.hub().Coins()));

    game.Press("_OnClose");
    // Closing the shop returns to the offer, not to the match: time starts again when the extra
    // time is paid for.
    ASSERT_EQ(Time::Scale(), 0);
    game.Press("coinButton");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(ExtraTime, IsOfferedOnceAndThenTheLevelIsLost) {
    Playtest game;
    game.Remote("timerEnabled", true).Lives("timeGlobalMultiplier", 0.01).Lives("enabled", true).Player("coins", 500);
    game.StartMatch(12, Board().Blue(5).Red(5).Text()->text);
    PressWhenItComes(game, "rvButton");
    game.Press("skipAd");
    // A skipped video buys nothing, so the offer stays open and the match stands still.
    EXPECT_EQ(Time::Scale(), 0);
    // The offer's coin and life counters stand where the match's title is, which makes way for them.
    EXPECT_TRUE(game.IsOpen("CoinContainerUi") && game.IsOpen("LifeContainerUi"));
    EXPECT_FALSE(game.Shows(LocManager::LevelName(12)));

    game.Press("coinButton");
    // The offer costs all 500 coins.
    EXPECT_EQ(game.hub().Coins(), 0);
    game.Run(1s);
    EXPECT_TRUE(game.Shows(LocManager::LevelName(12)));
    game.Run(59s);
    // 60 seconds after the payment the match still runs, so the 0.01 multiplier does not shorten
    // the extra time.
    EXPECT_FALSE(LevelManager::Instance()->GameFinished);
    game.Run(2s);
    // When the extra time runs out there is no second offer: the level is lost, one life of five
    // goes and the level stays at 12.
    EXPECT_TRUE(game.IsOpen("GameOverUi") && !game.IsOpen("ExtraTimeController"));
    EXPECT_EQ(game.hub().Lives(), 4);
    game.Press("_OnContinueButtonClicked");
    EXPECT_TRUE(ReachesTheMenu(game));
    EXPECT_EQ(game.hub().LevelProgress, 12);
}

// The title goes on from "Level 12" as one sentence, and the marks that the screen adds are set as each language does.
TEST(LevelComplete, WritesItsTitleAndItsRewardAsEachLanguageDoes) {
    struct Case {
        SystemLanguage language;
        std::string title, reward;
    };
    for (const auto& [language, title, reward] : {
             // Languages differ in more than words: French puts a no-break space before the
             // exclamation mark and the colon, Spanish opens the sentence with a mark of its own,
             // and Japanese and Chinese use full-width marks.
             Case{SystemLanguage::English, "Level 12\nComplete!", "Reward: "},
             Case{SystemLanguage::German, "Level 12\ngeschafft!", "Belohnung: "},
             Case{SystemLanguage::French, "Niveau 12\nterminé\u00A0!", "Récompense\u00A0: "},
             Case{SystemLanguage::Spanish, "¡Nivel 12\ncompletado!", "Recompensa: "},
             Case{SystemLanguage::Russian, "Уровень 12\nпройден!", "Награда: "},
             Case{SystemLanguage::Japanese, "レベル 12\nクリア！", "報酬： "},
             Case{SystemLanguage::ChineseTraditional, "關卡 12\n完成！", "獎勵： "},
         }) {
        SCOPED_TRACE(EnumName(language));
        Playtest game;
        game.setup.language = language;
        Win(game, 49);
        // Title and reward have to be visible together, not one after the other.
        EXPECT_TRUE(game.RunUntil([&] { return game.Shows(title) && game.Shows(reward); }, 5s));
    }
}
