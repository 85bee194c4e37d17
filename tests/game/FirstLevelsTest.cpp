/*
 * Plays the game as a new player would, from the first launch through level 20, by pressing
 * buttons and checking the hub's state. The test's loop wins one level at a time through a
 * SteadyPlayer and, after certain levels, calls the helpers that buy coins, fight a battle, take
 * the daily challenge or relaunch. The helpers press buttons of the main menu, so the player has
 * to be there before each of them.
 */
#include <gmock/gmock.h>

#include "flow/GameManager.h"
#include "tests/support/SteadyPlayer.h"
#include "tests/support/TownPlaytest.h"

namespace {
/// What a player would miss.
auto Progress(const Playtest& game) {
    const TownProfile& town = FindInScene<TownManager>()->TownRegistry().TownProfile();
    // The tuple holds copies, so one taken before a relaunch can still be compared afterwards. Its
    // order matters: the test reads the town's level as element 2.
    return std::tuple(game.hub().LevelProgress, game.hub().Coins(), town.Level(), town.Experience(),
                      town.VillagerCount());
}

void Restart(Playtest& game, SteadyPlayer& player) {
    const auto before = Progress(game);
    game.Relaunch();
    player.ReachTheMenu();
    EXPECT_EQ(Progress(game), before);
}

void BuyCoins(Playtest& game) {
    const int before = game.hub().Coins();
    game.Press("_OnShopPressed");
    game.Press("com.ferrowind.burgovia.coinpack1");
    game.Press("confirmPurchase");
    game.Press("_OnClose");
    EXPECT_GT(game.hub().Coins(), before);
}

void FightABattle(Playtest& game, SteadyPlayer& player) {
    const int level = game.hub().LevelProgress;
    game.Press("OnBattleModePressed");
    game.Press("OnPlayPressed");
    player.CarryOnUntil([&] { return game.IsOpen("HudUi"); });
    EXPECT_EQ(game.hub().GameMode(), EGameMode::BATTLE);
    player.CarryOnUntil([&] { return game.CanPress("OnCampaignModePressed"); });
    game.Press("OnCampaignModePressed");
    player.ReachTheMenu();
    // A battle must not count as a campaign win, or the loop would skip a level.
    EXPECT_EQ(game.hub().LevelProgress, level);
}

void TakeTheDailyChallenge(Playtest& game, SteadyPlayer& player) {
    const int level = game.hub().LevelProgress;
    game.Press("_OnDailyChallengeButtonpressed");
    // The main menu has a button of the same name that starts a campaign match, so the menu has to
    // be gone before the press.
    player.CarryOnUntil([&] { return !game.IsOpen("MainMenuUi") && game.CanPress("_OnPlayButtonPressed"); });
    game.Press("_OnPlayButtonPressed");
    player.CarryOnUntil([&] { return game.IsOpen("HudUi"); });
    EXPECT_EQ(game.hub().GameMode(), EGameMode::DAILY_CHALLENGE);
    player.ReachTheMenu();
    EXPECT_EQ(game.hub().LevelProgress, level);
}
} // namespace

// Nothing is planted: this is the game as it is shipped, from its first launch.
TEST(NewPlayer, GetsThroughTheFirstTwentyLevelsWithRestartsOnTheWay) {
    Playtest game(Edition::Release);
    SteadyPlayer player(game);
    game.Launch();
    player.ReachTheMenu();
    ASSERT_EQ(game.hub().LevelProgress, 1);

    int chests = 0;
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        if (level % 7 == 0) {
            // Closing the game in the middle of a match costs nothing but that match.
            game.Press("_OnPlayButtonPressed");
            player.CarryOnUntil([&] { return game.IsOpen("HudUi"); });
            game.Run(3s);
            game.Relaunch();
            player.ReachTheMenu();
        }

        const int coins = game.hub().Coins();
        // Stops at the first win: another match would already be the next level's, and the check
        // below would find the progress one too high.
        for (int attempt = 0; attempt < 3 && game.hub().LevelProgress == level; ++attempt) player.PlayAMatch();
        ASSERT_EQ(game.hub().LevelProgress, level + 1);
        EXPECT_GT(game.hub().Coins(), coins);

        if (game.CanPress("chestButton")) {
            game.Press("chestButton");
            player.ReachTheMenu();
            ++chests;
        }
        if (level == 8) BuyCoins(game);
        if (level == 11) FightABattle(game, player);
        if (level == 16) TakeTheDailyChallenge(game, player);
        // Comes last in the round, so that the restart after level 8 also covers the bought coins,
        // and the one after level 16 the daily challenge.
        if (level % 4 == 0) Restart(game, player);
    }

    EXPECT_GE(chests, 2);
    EXPECT_GT(std::get<2>(Progress(game)), 0) << "the town never grew";
    EXPECT_THAT(player.screensSeen, testing::IsSupersetOf({"TutorialUi", "PowerUpTutorialView", "UnlockPopUpController",
                                                           "UILevelChestRewardView", "CollectionUnlockedController",
                                                           "PiggyBankUnlockController", "SearchOpponentView"}));
    for (const auto& line : game.log()) EXPECT_NE(line.level, Log::Level::Error) << line.text;
}
