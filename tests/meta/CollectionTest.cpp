/*
 * Plays the town's collection through its buttons and checks what the player sees against the
 * registry, the coins and the save. A Collector puts coins and an optional save in place, opens
 * the game and enters the collection view, so a test starts with its first press. Rolls add
 * fragments, a complete item is collected and then placed as a building, and a restart in between
 * shows which steps were kept. The last test drives a bare registry with a clock set by hand.
 */
#include <gtest/gtest.h>

#include "flow/GameUi.h"
#include "flow/menu/MainMenuUi.h"
#include "meta/collection/CollectionRegistry.h"
#include "meta/collection/UIRouletteView.h"
#include "tests/meta/RewardsPlaytest.h"
#include "town/data/BuildingData.h"
#include "town/view/ZoomPanController.h"

namespace {

using namespace ZrkCollectionMeta;

struct Collector : RewardsPlaytest {
    explicit Collector(int coins, std::string_view save = {}) {
        Player("coins", coins);
        if (!save.empty()) WriteFile("collection_save.json", save);
        Open();
        Press("_OnCollectionPressed");
    }

    CollectionRegistry& registry() const { return *hub().CollectionRegistry; }
    bool Stands(std::string_view building) const {
        return std::ranges::any_of(town().Grid().Buildings(),
                                   [&](const auto& each) { return each && each->Data().Id() == building; });
    }
};

TEST(Collection, RollsCompleteAnItemThatThenStandsInTheTownAcrossRestarts) {
    Collector game(500);
    EXPECT_FALSE(game.town().AllowInput || game.town().CamController()->IsActive);
    // Five rolls at 100 coins each use up the 500: two here, the second cut short by the restart,
    // and three after it.
    game.Press("purchaseButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress("buyButton"); }));
    EXPECT_TRUE(game.Shows("New!") && game.Shows("1 / 3"));
    game.Press("buyButton");

    // In the middle of a spin.
    game.Restart();
    game.Press("_OnCollectionPressed");
    EXPECT_FALSE(game.CanPress("IceCream"));
    game.Press("purchaseButton");
    game.PressWhenThere("buyButton");
    game.PressWhenThere("buyButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress("noThanksButton"); }));
    EXPECT_FALSE(game.CanPress("buyButton") || game.Shows("New!"));
    EXPECT_EQ(game.player().Coins(), 0);
    game.Press("noThanksButton");

    game.PressWhenThere("IceCream");
    EXPECT_TRUE(game.Shows("Ice Cream Parlour"));
    game.Press("continueButton");
    EXPECT_TRUE(game.town().AllowInput && game.town().CamController()->IsActive);
    EXPECT_FALSE(game.IsOpen("UILevelChestView") || game.IsOpen("MainMenuUi"));
    game.Press("confirmButton");
    game.Run(1s);
    EXPECT_TRUE(game.IsOpen("UILevelChestView"));

    game.Restart();
    EXPECT_TRUE(game.Stands("CollectionIceCream"));
    game.Press("_OnCollectionPressed");
    EXPECT_TRUE(game.registry().IsItemCollected("Coin", "IceCream"));
    EXPECT_FALSE(game.CanPress("IceCream"));
}

TEST(Collection, ABuildingThatWasCollectedButNeverPlacedCanBeCollectedAgain) {
    Collector game(0, R"({"categories": [{"name": "Chest", "items": [{"id": "Pagoda", "fragmentCount": 4}]}]})");
    const auto collect = [&] {
        game.Press("ChestTab");
        game.Press("Pagoda");
        game.Press("continueButton");
    };
    collect();
    const auto sent = game.events.Named("collection_item_collected");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["collection_category"], "Chest");
    EXPECT_EQ(sent[0]["collection_item_id"], "Pagoda");

    // The restart comes before confirmButton, so the building is collected but not placed. It has
    // to be offered again, or the player would lose it.
    game.Restart();
    EXPECT_FALSE(game.Stands("CollectionPagoda"));
    game.Press("_OnCollectionPressed");
    collect();
    game.Press("confirmButton");
    game.Restart();
    EXPECT_TRUE(game.Stands("CollectionPagoda"));
    EXPECT_FALSE(game.registry().CanCollectItem());
    EXPECT_EQ(game.town().GetTotalPopulation(), BuildingData::Load("CollectionPagoda").experience);
    EXPECT_EQ(game.profile().VillagerCount(), 0) << "its villagers come once";
}

TEST(Collection, AFreeRollStartsTheCooldownWhichTheRoulettesOwnButtonIgnores) {
    Collector game(0);
    game.Press("rvButton");
    game.PressWhenThere("skipAd");
    EXPECT_EQ(game.registry().GetRollCount("Coin"), 0);
    // The first pass rolls from the collection view and starts the cooldown. The second presses
    // the roulette's own rvButton, which is offered while that cooldown runs.
    for (int roll = 0; roll < 2; ++roll) {
        game.PressWhenThere("rvButton");
        game.PressWhenThere("finishAd");
    }
    game.PressWhenThere("noThanksButton");
    EXPECT_TRUE(game.events.Named("collection_coin_roll").empty());

    game.Restart();
    game.Press("_OnCollectionPressed");
    EXPECT_EQ(game.registry().GetRollCount("Coin"), 2);
    EXPECT_FALSE(game.CanPress("rvButton"));
    // A little under five minutes remain, so the countdown begins with 04. Moving the clock by the
    // full 5 minutes ends the wait however much has already elapsed.
    EXPECT_TRUE(game.Shows("04:"));
    game.clock.now = game.clock.now + TimeSpan::FromMinutes(5);
    game.Step(2);
    EXPECT_TRUE(game.CanPress("rvButton"));
}

TEST(Collection, ARollThatCannotBePaidOrHasNoCellTakesNothing) {
    Collector game(99);
    game.Press("purchaseButton");
    EXPECT_TRUE(game.IsOpen("NotEnoughCurrencyUi"));
    EXPECT_EQ(game.player().Coins(), 99);
    EXPECT_EQ(game.registry().GetRollCount("Coin"), 0);

    game.Restart();
    game.player().AddCoins(1);
    // The order now names an item that no category lists, so a roll finds no cell for it. The item
    // is static because its address goes into a table that outlives this scope.
    static const CollectionItemData stranger;
    CollectionDatabase::Shipped()._categoryDatas[0]._itemsUnlockOrder = {&stranger};
    game.Press("_OnCollectionPressed");
    game.Press("purchaseButton");
    game.Press("rvButton");
    EXPECT_EQ(game.Logged("Unlocked item data is not in the found in the item list"), 2);
    EXPECT_EQ(game.player().Coins(), 100);
    EXPECT_EQ(game.registry().CollectionProfile().FreeRewardCount(), 0);
    EXPECT_FALSE(game.IsOpen("UIRouletteView"));
}

TEST(Collection, TheRouletteSpinsOnlyAmongThreeOrMoreItemsAndTheOrderStartsOver) {
    // The saved fragments add up to 3 + 3 + 5 + 6 + 20 = 37, and 200 coins pay for two more rolls.
    // That makes the 39 of the last check, so Retired's 20 count as rolls too.
    Collector game(200, R"({"categories": [{"name": "Coin", "items": [
        {"id": "IceCream", "fragmentCount": 3}, {"id": "Carousel", "fragmentCount": 3},
        {"id": "Balloon", "fragmentCount": 5}, {"id": "Circus", "fragmentCount": 6},
        {"id": "Retired", "fragmentCount": 20}]}]})");
    int steps = 0;
    // Subscribed before the first roll so that no step is missed. The counter is not reset between
    // the two rolls, so 15 is their total.
    FindInScene<UIRouletteView>(true)->OnRouletteInterval.Add(&game, [&] { ++steps; });
    game.Press("purchaseButton");
    game.PressWhenThere("buyButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress("noThanksButton"); }));
    EXPECT_EQ(steps, 15);
    EXPECT_EQ(game.registry().GetItemFragmentCount("Coin", "Carousel"), 4);
    EXPECT_EQ(game.registry().GetItemFragmentCount("Coin", "IceCream"), 4);
    EXPECT_EQ(game.events.Named("collection_coin_roll").at(1)["collection_coin_roll_count"], 39);
}

TEST(Collection, IsAnnouncedAtItsLevelAndStillAnswersTheMenuAfterTheTownHasGone) {
    RewardsPlaytest game;
    game.Player("coins", 0);
    game.Open(3);
    game.Press("openCollectionButton");
    game.Press("_OnCollectionPressed");
    game.Press("closeCollection");
    EXPECT_TRUE(game.CanPress("_OnPlayButtonPressed") && game.town().AllowInput);

    const Ref<Object> badge = game.ui().mainMenuUi()->collectionMetaBadge;
    EXPECT_FALSE(badge->activeSelf());
    game.hub().LoadEnvironmentAndLevel();
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("HudUi"); }));
    game.player().AddCoins(100);
    EXPECT_TRUE(badge->activeSelf());
}

TEST(CollectionRegistry, FreeRollsKeepToTheirCooldownAndTheirAllowance) {
    Sandbox game;
    const CollectionDatabase database{
        ._freeRewardIntervalInHour = 24, ._cooldownIntervalInMinutes = 30, ._maxFreeRewardPerInterval = 3};
    CollectionRegistry registry({}, database);
    const DateTime start = game.clock.now;
    // Sets the clock to this many minutes after the start and returns the minutes left to wait, or
    // -1 for none. The clock stays there, so a ConsumeFreeReward that follows happens at that
    // time.
    const auto waitAt = [&](double minutes) {
        game.clock.now = start + TimeSpan::FromMinutes(minutes);
        TimeSpan remaining;
        return registry.TryGetRewardCooldown(remaining) ? remaining.totalMinutes() : -1;
    };

    EXPECT_EQ(waitAt(0), -1);
    registry.ConsumeFreeReward();
    EXPECT_EQ(waitAt(10), 20);
    EXPECT_EQ(waitAt(30), -1);
    registry.ConsumeFreeReward();
    EXPECT_EQ(waitAt(60), -1);
    registry.ConsumeFreeReward();
    // The third roll uses up the allowance of 3, so the 24-hour interval now decides. It runs from
    // the first roll at minute 0: 1440 - 120 = 1320 minutes, or 22 hours.
    EXPECT_EQ(waitAt(120), 22 * 60);
    EXPECT_EQ(waitAt(24 * 60), -1);
    EXPECT_EQ(registry.CollectionProfile().FreeRewardCount(), 0);

    registry.CollectionProfile().FreeRewardCount() = 3;
    // An unreadable timestamp counts as none, and the 3 used rolls are forgotten with it: after
    // one more roll the wait is the 30-minute cooldown, not the interval.
    registry.CollectionProfile().FreeRewardTimestamp() = "damaged";
    EXPECT_EQ(waitAt(25 * 60), -1);

    // The clock set back by a day or a year makes neither wait longer than its own length.
    registry.ConsumeFreeReward();
    // That roll was made at minute 1500, so at minute 60 the wait would be 1440 + 30 minutes if it
    // were not capped at 30.
    EXPECT_EQ(waitAt(60), 30);
    // These two bring the count to 3, so a year earlier the cap is the whole interval.
    registry.ConsumeFreeReward();
    registry.ConsumeFreeReward();
    EXPECT_EQ(waitAt(60 - 365 * 24 * 60), 24 * 60);
}

} // namespace
