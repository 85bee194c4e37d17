// A player who earns something and has the game killed in the very next moment finds it at the next launch. Each
// test plays up to that moment in a copy of itself, which then dies without a chance to save; the test launches again
// on what the copy left behind.

#include <gmock/gmock.h>

#include <csignal>

#include "meta/chests/LevelChestRegistry.h"
#include "meta/chests/UILevelChestView.h"
#include "tests/meta/RewardsPlaytest.h"
#include "tests/support/ChildProcess.h"

namespace {
/// Runs the steps in a copy of the game, which is killed as soon as they are done.
void KillRightAfter(const std::function<void()>& steps) {
    ChildProcess child([&] {
        steps();
        raise(SIGKILL);
    });
    ASSERT_EQ(child.ExitCode(), 128 + SIGKILL) << child.Output();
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
