// A player who earns something and has the game killed in the very next moment finds it at the next launch. Each
// test plays up to that moment in a copy of itself, which then dies without a chance to save; the test launches again
// on what the copy left behind.

#include <gmock/gmock.h>

#include <csignal>

#include "economy/piggybank/PiggyBankRegistry.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/levels/LevelSets.h"
#include "meta/chests/LevelChestRegistry.h"
#include "meta/chests/UILevelChestView.h"
#include "tests/meta/RewardsPlaytest.h"
#include "tests/support/Autoplayer.h"
#include "tests/support/Board.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Gestures.h"
#include "tests/support/MatchPlaytest.h"
#include "town/TownInitializer.h"

namespace {
/// Runs the steps in a copy of the game, which is killed as soon as they are done.
void KillRightAfter(const std::function<void()>& steps) {
    ChildProcess child([&] {
        steps();
        raise(SIGKILL);
    });
    ASSERT_EQ(child.ExitCode(), 128 + SIGKILL) << child.Output();
}

/// Launches again, with nothing planted anew, and waits for the town, whatever it shows first.
void ComeBackToTheTown(Playtest& game) {
    game.Boot();
    ASSERT_TRUE(game.RunUntil([] {
        const auto boot = FindInScene<TownInitializer>();
        return !Scenes::IsLoadPending() && boot && boot->Initialized;
    }));
    game.Run(1s);
}
} // namespace

TEST(KilledRightAfter, ClaimingTheFreeChestWhichIsNotOfferedAgain) {
    RewardsPlaytest game;
    game.WriteFile("levelchest_save.json", R"({"currentProgress": 3})");
    game.Open();
    game.Run(2s);
    const int coins = game.player().Coins();

    KillRightAfter([&] {
        game.Press("chestButton");
        game.PressWhenThere("claimButton");
        game.PressWhenThere("skipButton");
    });

    game.Restart();
    EXPECT_EQ(game.player().Coins(), coins + 40);
    EXPECT_TRUE(game.CanPress("chestButton")) << "the chain is not over";
    game.Press("chestButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Rare chest"); }));

    // Refused, the chain ends, and the next launch finds the gauge empty.
    game.PressWhenThere("refuseButton");
    game.Restart();
    EXPECT_FALSE(game.CanPress("chestButton"));
    EXPECT_EQ(FindInScene<UILevelChestView>(true)->LevelChestRegistry()->Level(), 1);
    EXPECT_EQ(game.player().Coins(), coins + 40);
}

TEST(KilledRightAfter, WatchingAChestsVideoWhichPaysAtOnce) {
    struct Case {
        const char* chest;
        int chain, coins, crowns;
        /// What the next launch offers.
        const char* next;
    };
    for (const auto& [chest, chain, coins, crowns, next] :
         {Case{"Rare chest", 1, 100, 3, "Epic chest"}, Case{"Epic chest", 2, 200, 6, nullptr}}) {
        // The rewards are out one by one for seconds before the player can tap on; killed at once, or in between.
        for (const int frames : {0, 150}) {
            SCOPED_TRACE(fmt::format("{}, killed {} frames after its video", chest, frames));
            RewardsPlaytest game;
            game.WriteFile("levelchest_save.json", fmt::format(R"({{"currentProgress": 3, "nextChest": {}}})", chain));
            game.Open();
            game.Run(2s);
            const int coinsBefore = game.player().Coins(), crownsBefore = game.player().Crowns();
            game.Press("chestButton");
            ASSERT_TRUE(game.RunUntil([&] { return game.Shows(chest); }));

            KillRightAfter([&] {
                game.PressWhenThere("claimButton");
                game.PressWhenThere("finishAd");
                game.Step(frames);
            });

            game.Restart();
            EXPECT_EQ(game.player().Coins(), coinsBefore + coins);
            EXPECT_EQ(game.player().Crowns(), crownsBefore + crowns);
            if (!next) {
                EXPECT_FALSE(game.CanPress("chestButton")) << "the chain is over";
                continue;
            }
            game.Press("chestButton");
            EXPECT_TRUE(game.RunUntil([&] { return game.Shows(next); })) << "the chest paid for is not offered again";
        }
    }
}

TEST(KilledRightAfter, AWinWhichKeepsItsLevelAndAllThatItPays) {
    struct Case {
        const char* screen;
        const char* setting;
        int coins, bank;
    };
    // A reward of 60; the bank takes three times the reward; the prolonged win pays 5 for each of two buildings.
    for (const auto& [screen, setting, coins, bank] :
         {Case{"campaign", "", 60, 0}, Case{"leaderboard", "enableCampaignLeaderboard", 60, 0},
          Case{"piggy bank", "piggyBankEnabled", 60, 180}, Case{"prolonged win", "prolongedWin", 70, 0}}) {
        SCOPED_TRACE(screen);
        Playtest game;
        for (const char* bound : {"minimumCoinsEarned", "maximumCoinsEarned"}) game.Remote("WinRewardDatas", bound, 60);
        if (*setting) game.Remote(setting, true);
        game.StartMatch(12, Board().Blue(40).Neutral(0).Text()->text);
        game.Run(2s);

        KillRightAfter([&] {
            const auto referee = LevelManager::Instance();
            const Stroke stroke = Gestures::Connect(*referee->buildings[0], *referee->buildings[1]);
            game.Drag(stroke.from, stroke.to);
            game.RunUntil([&] { return referee->GameFinished; });
        });

        game.Boot();
        EXPECT_EQ(game.hub().LevelProgress, 13);
        EXPECT_EQ(game.hub().Coins(), coins);
        EXPECT_EQ(game.hub().PiggyBankRegistry()->CoinAmount(), bank);
    }
}

TEST(KilledRightAfter, TappingACrownOnTheBoardAfterAWin) {
    RandomGenerator dice(6);
    for (int round = 0; round < 3; ++round) {
        // Anywhere from the end of the tap's frame to three quarters of a second later.
        const int frames = dice.Range(0, 46);
        SCOPED_TRACE(fmt::format("killed {} frames after", frames));
        // The last building taken wears a crown.
        MatchPlaytest game(Board().Blue(5).Red(5).Setting("crownCollection", true).Still());
        game.Capture(1, 0);
        ASSERT_TRUE(game.building(1).HasCrownToCollect());
        const int level = game.hub().LevelProgress;

        KillRightAfter([&] {
            game.Tap(Gestures::OnScreen(game.building(1).position()));
            game.Step(frames);
        });

        game.Boot();
        EXPECT_EQ(game.hub().Crowns(), 1);
        EXPECT_EQ(game.hub().LevelProgress, level);
    }
}

TEST(KilledRightAfter, AWinOrClosedOnItsScreenTheTownStillGetsItsBuildingAndTheChestItsPoint) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed right after the win" : "closed on the result screen");
        RewardsPlaytest game;
        game.Open();
        ASSERT_TRUE(game.town().PendingBuildings().empty());
        game.Run(2s);
        const auto win = [&] {
            *LevelFile::Substitute = Board().Blue(40).Red(1).Still().Text();
            game.hub().LoadEnvironmentAndLevel();
            const Autoplayer player(game);
            game.RunUntil([] { return *GameManager::s_LevelSucceeded; }, 60s);
        };
        if (killed) {
            KillRightAfter(win);
        } else {
            win();
            ASSERT_TRUE(game.RunUntil([&] { return game.CanPress("_OnGreenButtonClicked"); }));
        }

        ComeBackToTheTown(game);
        EXPECT_EQ(game.hub().LevelProgress, 6);
        EXPECT_TRUE(game.Shows("1 / 3"));
        EXPECT_FALSE(game.town().PendingBuildings().empty());
        EXPECT_TRUE(game.IsOpen("UnlockPopUpController"));

        // Taken once: the next launch gives neither again.
        ComeBackToTheTown(game);
        EXPECT_TRUE(game.Shows("1 / 3"));
        EXPECT_EQ(game.town().PendingBuildings().size(), 1u);
    }
}

TEST(KilledRightAfter, OpeningOrMakingTheTownsChoiceWhichIsOfferedAgainUntilPlaced) {
    TownPlaytest game;
    game.Remote("choiceForBuilding", true);
    game.OpenTown(5);
    game.Run(2s);
    KillRightAfter([&] {
        *LevelFile::Substitute = Board().Blue(40).Red(1).Still().Text();
        game.hub().LoadEnvironmentAndLevel();
        const Autoplayer player(game);
        game.RunUntil([&] { return game.CanPress("_OnGreenButtonClicked"); }, 60s);
        game.Press("_OnGreenButtonClicked");
        game.RunUntil([&] { return game.CanPress("chooseButton"); });
    });

    // The choice comes again; made, and the game killed before the building is placed, the building comes.
    ComeBackToTheTown(game);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress("chooseButton"); }));
    // Whatever this copy still has to write is written now, and not over what the next one leaves.
    game.Run(2s);
    KillRightAfter([&] {
        game.Press("building2");
        game.Press("chooseButton");
        game.Run(1.5s);
    });
    const Json chosen = game.ReadJson("town_save.json")["unlockedBuildings"][0];
    ASSERT_FALSE(chosen["data"].AsString().empty());

    ComeBackToTheTown(game);
    EXPECT_EQ(game.hub().LevelProgress, 6);
    EXPECT_FALSE(game.CanPress("chooseButton")) << "one choice, made once";
    game.Press("buildButton");
    EXPECT_EQ(game.town().SelectedBuilding()->Data().Id(), chosen["data"].AsString());
    game.Press("confirmButton");
    ASSERT_EQ(game.Layout().count(chosen["achievementId"].AsString()), 1u);

    // The video for one more building: watched, and the game killed at once, the choice waits for the next launch.
    game.Run(2s);
    KillRightAfter([&] {
        game.Press("OnRvButtonClicked");
        game.RunUntil([&] { return game.CanPress("finishAd"); });
        game.Press("finishAd");
    });
    ComeBackToTheTown(game);
    EXPECT_EQ(game.Layout().count(chosen["achievementId"].AsString()), 1u);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress("chooseButton"); }));
    game.Press("chooseButton");
    game.Press("confirmButton");
    EXPECT_EQ(game.Layout().size(), 2u);

    game.Run(2s);
    ComeBackToTheTown(game);
    EXPECT_FALSE(game.CanPress("chooseButton"));
    EXPECT_FALSE(game.CanPress("buildButton"));
    EXPECT_EQ(game.Layout().size(), 2u);
}
