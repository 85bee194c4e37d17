/*
 * Covers the chest that level wins fill, and what the player meets on the way back to the town.
 * FullChest saves a gauge that is already full, so a test can open the free chest at once; the
 * rare and epic chests that follow are offered for a video each. Grants are compared with coins,
 * power-ups, fragments and the registry's levels, often after a restart so that the saved values
 * are the ones read. The last test compares the shipped tables with one another instead of
 * playing.
 */
#include <gtest/gtest.h>

#include "economy/CurrencyData.h"
#include "economy/shop/ShopUi.h"
#include "engine/ui/Ui.h"
#include "flow/GameUi.h"
#include "meta/chests/LevelChestRegistry.h"
#include "meta/chests/RewardDoobers.h"
#include "meta/chests/UILevelChestView.h"
#include "meta/collection/CollectionRegistry.h"
#include "tests/meta/RewardsPlaytest.h"

namespace {

using ZrkCollectionMeta::CollectionItemData;

struct FullChest : RewardsPlaytest {
    FullChest() { WriteFile("levelchest_save.json", R"({"currentProgress": 3})"); }

    UILevelChestView& chest() const { return *FindInScene<UILevelChestView>(true); }
    LevelChestRegistry& registry() const { return *chest().LevelChestRegistry(); }
    void OpenTheFreeChest() {
        Press("chestButton");
        PressWhenThere("claimButton");
        PressWhenThere("skipButton");
    }
};

int PowerUpsOwned() {
    int total = 0;
    for (const PowerUpData* power : PowerUpData::Power()) total += power->Quantity();
    return total;
}

/// Confirms whatever a win has brought, until the menu is back.
void PlaceNewBuildings(RewardsPlaytest& game) {
    // Each round presses whichever of the two buttons is due and stops once the menu can start a
    // level. The limit of 20 ends the loop even if the menu does not come back.
    for (int i = 0; i < 20; ++i) {
        game.Run(1s);
        if (game.CanPress("_OnPlayButtonPressed")) return;
        game.PressWhenThere(game.CanPress("confirmButton") ? "confirmButton" : "buildButton");
    }
}

TEST(LevelChest, WinsFillTheGaugeAcrossRestartsAndNeverPastItsEnd) {
    RewardsPlaytest game;
    game.Open();
    EXPECT_TRUE(game.Shows("0 / 3"));
    // The fourth win finds the gauge full and leaves it at 3.
    for (const int expected : {1, 2, 3, 3}) {
        game.WinALevel();
        PlaceNewBuildings(game);
        game.Restart();
        EXPECT_TRUE(game.Shows(Format("{0} / 3", expected))) << expected;
        EXPECT_EQ(game.CanPress("chestButton"), expected == 3);
    }
}

TEST(LevelChest, TheWholeChainGrantsThreeChestsAndIsKept) {
    FullChest game;
    game.Remote("puShopFeedback", true).Lives("enabled", true);
    game.Open();
    const int coins = game.player().Coins(), powerUps = PowerUpsOwned();
    int dropped = 0;
    // The test does not fix how many power-ups drop, so it adds up the amounts as they are granted
    // and compares the sum with the stock at the end. The handler must be in place before the
    // first chest opens.
    game.chest().OnRequestReward.Add(&game, [&](const LevelChestRewards& rewards) {
        for (const auto& reward : rewards) dropped += reward.As<PowerUpData>() ? reward.Amount : 0;
    });

    game.OpenTheFreeChest();
    EXPECT_FALSE(game.IsOpen("MainMenuUi"));
    for (const char* title : {"Rare chest", "Epic chest"}) {
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows(title); }));
        game.PressWhenThere("claimButton");
        game.PressWhenThere("finishAd");
    }
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("MainMenuUi"); }));
    // Three fragments, three lots each of coins and lives, and four power-ups; the crowns do not fly.
    EXPECT_EQ(FindAllInScene<RewardDooberItem>(true).size(), 13u);
    game.Run(4s);
    EXPECT_TRUE(FindAllInScene<RewardDooberItem>(true).empty());
    const auto claims = game.events.Named("chest_claimed");
    ASSERT_EQ(claims.size(), 3u);
    EXPECT_EQ(claims[2]["chest_name"], "Epic");

    game.Restart();
    // The coins of all three chests together; the free one accounts for 40 of them.
    EXPECT_EQ(game.player().Coins(), coins + 340);
    EXPECT_EQ(game.player().Crowns(), 10);
    EXPECT_EQ(game.player().Lives(), 9);
    EXPECT_GE(dropped, 4);
    EXPECT_EQ(PowerUpsOwned(), powerUps + dropped);
    EXPECT_EQ(game.hub().CollectionRegistry->GetItemFragmentCount("Chest", "TreeHouse"), 2);
    EXPECT_EQ(game.hub().CollectionRegistry->GetItemFragmentCount("Chest", "Pagoda"), 1);
    EXPECT_EQ(
        game.ReadJson("levelchest_save.json"),
        Json::Parse(
            R"({"currentProgress": 0, "level": 1, "rewardlevel": 3, "collectionRewardLevel": 3, "nextChest": 0})"));
    EXPECT_FALSE(game.CanPress("chestButton"));
}

TEST(LevelChest, ASkippedVideoKeepsTheOfferAndARefusalEndsTheChain) {
    FullChest game;
    game.Open();
    const int coins = game.player().Coins();
    game.OpenTheFreeChest();
    game.PressWhenThere("claimButton");
    game.PressWhenThere("skipAd");
    game.Run(8s);
    // The second event belongs to the press on the rare chest. It is sent although the video was
    // skipped, while the coins below show the 40 of the free chest and no more.
    EXPECT_EQ(game.events.Named("chest_claimed").size(), 2u);
    EXPECT_TRUE(game.CanPress("claimButton"));

    game.Press("refuseButton");
    EXPECT_TRUE(game.IsOpen("MainMenuUi"));
    EXPECT_FALSE(game.IsOpen("UILevelChestRewardView"));
    // Refusing gives up the remaining chests of this round: the gauge is back at 0 and the level
    // has moved on to 1, just as after the whole chain.
    game.Restart();
    EXPECT_EQ(game.player().Coins(), coins + 40);
    EXPECT_EQ(game.registry().Level(), 1);
    EXPECT_EQ(game.registry().CurrentProgress(), 0);
}

TEST(LevelChest, IsGrantedOnceHoweverButtonsAndAnimationInterleave) {
    FullChest game;
    game.Open();
    const int coins = game.player().Coins();
    const Ref<UILevelChestRewardView> view = game.chest()._uiCommonChestRewardView;
    game.Press("chestButton");
    // OnClick is called on the button itself, past the harness's Press, so that clicks can arrive
    // at moments when the button is not on offer.
    view->skipButton->OnClick();
    EXPECT_EQ(game.registry().RewardLevel(), 0) << "it is still shut";

    // Presses that come in the same frame, as two fingers' do, and a skip while the chest is already leaving.
    view->claimButton->OnClick();
    view->claimButton->OnClick();
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress("skipButton"); }));
    game.Run(2.2s);
    view->skipButton->OnClick();
    view->skipButton->OnClick();
    view->claimButton->OnClick();
    game.Run(10s);

    // Two claims, two skips and a late claim still come to one grant: one reward level, 40 coins,
    // one event. The refuseButton shows that the next chest is already being offered.
    EXPECT_EQ(game.registry().RewardLevel(), 1);
    EXPECT_EQ(game.player().Coins(), coins + 40);
    EXPECT_EQ(game.events.Named("chest_claimed").size(), 1u);
    EXPECT_TRUE(game.CanPress("refuseButton"));
}

TEST(LevelChest, HoldsOnlyWhatThePlayerHasUnlocked) {
    // The expected size is 2 for coins and crowns plus one for each part unlocked. Level 5 alone
    // adds a fragment, 2 + 1 = 3; level 2 with power-ups has a power-up but no fragment, again 3;
    // with everything it is 5.
    struct Case {
        int level;
        bool powerUps, lives;
        size_t rewards;
    };
    // Coins and crowns are always there; the collection opens at level 3.
    for (const auto [level, powerUps, lives, rewards] :
         {Case{5, false, false, 3}, Case{5, false, true, 4}, Case{2, true, false, 3}, Case{5, true, true, 5}}) {
        FullChest game;
        game.Remote("puShopFeedback", powerUps).Lives("enabled", lives);
        game.Open(level);
        const LevelChestRewards held = game.chest().GetAllRewards(ChestType::Common);
        ASSERT_EQ(held.size(), rewards);
        // Both ends of the list have a fixed place: a fragment comes first and a power-up last,
        // when the player has them unlocked.
        EXPECT_EQ(bool(held.front().As<CollectionItemData>()), level >= 3);
        EXPECT_EQ(bool(held.back().As<PowerUpData>()), powerUps);
        game.OpenTheFreeChest();
        EXPECT_EQ(game.registry().CollectionRewardLevel(), level >= 3);
    }

    RewardsPlaytest locked;
    locked.Open(2);
    EXPECT_FALSE(locked.IsOpen("UILevelChestView"));
    EXPECT_FALSE(locked.CanPress("_OnCollectionPressed"));
    // After quitting, a player who has reached neither feature must have no save file for either.
    locked.Quit();
    EXPECT_FALSE(locked.ReadFile("levelchest_save.json") || locked.ReadFile("collection_save.json"));
}

TEST(TownRewards, LeavingBuildModeIntroducesThePowerUpOfThatLevel) {
    for (const int level : {7, 8}) {
        RewardsPlaytest game;
        game.Remote("puShopFeedback", true);
        game.Open(level - 1);
        game.WinALevel();
        game.PressWhenThere("buildButton");
        EXPECT_FALSE(game.CanPress("chestButton") || game.IsOpen("BoosterIntroController"));
        game.PressWhenThere("confirmButton");
        game.Run(2s);
        // The expected level is read from the Meteorite's shop data. One round expects the
        // introduction and the other its absence, as long as that level is one of the two in the
        // loop.
        EXPECT_EQ(game.IsOpen("BoosterIntroController"),
                  level == PowerUpData::Find("Meteorite")->currentShopDatas.levelRequiredToUnlock);
    }
}

TEST(TownRewards, TheShopHoldsTheTownStill) {
    RewardsPlaytest game;
    game.Open();
    game.Press("_OnShopPressed");
    EXPECT_FALSE(game.town().AllowInput);
    game.ui().shopUi()->Show(false);
    EXPECT_TRUE(game.town().AllowInput);
}

TEST(LevelChest, TheTablesGiveEveryFragmentOfEveryItemOnceAndNameRealPowerUps) {
    RewardsPlaytest game;
    game.Open();
    const LevelChestDatabase& chests = LevelChestDatabase::Shipped();
    const auto& categories = ZrkCollectionMeta::CollectionDatabase::Shipped()._categoryDatas;
    std::map<std::string, int> given, needed;
    // Chests and rolls share one supply: a chest list gives reward.Amount fragments, and each
    // place in the roll order gives one. The sums must equal _maxFragments item by item, so a
    // change to either source has to be balanced in the other or in the item itself.
    for (const auto& list : chests.rewardProgression.rewards)
        for (const auto& reward : list.rewardElements) given[reward.As<CollectionItemData>()->Id()] += reward.Amount;
    for (const auto* item : categories[0]._itemsUnlockOrder) ++given[item->Id()];
    for (const auto& category : categories)
        for (const auto* item : category._itemDatas) needed[item->Id()] = item->_maxFragments;
    EXPECT_EQ(given, needed);

    for (const PowerUpTableData& table : chests.powerUpTables)
        for (const PowerUpRewardData& line : table.powerUpRewards) EXPECT_TRUE(line.PowerData()) << line.powerData;
    // Beyond their last entry the two tables behave differently: there are no more fragments to
    // give, but the last gauge length goes on applying.
    EXPECT_TRUE(chests.rewardProgression.GetRewards(1000).empty());
    EXPECT_EQ(chests.progression.GetMaxProgress(1000), chests.progression.maxProgressList.back());
}

} // namespace
