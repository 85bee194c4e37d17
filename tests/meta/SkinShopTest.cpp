/*
 * Plays the skin shop through its buttons and checks what a purchase does to the coins or crowns,
 * to the skin that is worn and to the logged events. OpenShop takes a configured game from the
 * menu into the shop, and Choose presses a control and lets half a second pass before the next
 * check. Results are read back from the hub, from the CustomizationManager instance and from the
 * avatar in the scene.
 */
#include <gtest/gtest.h>

#include "flow/GameUi.h"
#include "match/board/Avatar.h"
#include "meta/customization/CustomizationButton.h"
#include "meta/customization/CustomizationItem.h"
#include "meta/customization/CustomizationManager.h"
#include "meta/customization/CustomizationUi.h"
#include "tests/support/MatchPlaytest.h"
#include "tests/support/SdkEvents.h"

namespace {

void Choose(Playtest& game, std::string_view control) {
    game.Press(control);
    game.Run(0.5s);
}

void OpenShop(Playtest& game) {
    game.StartAtMenu();
    Choose(game, "_OnCustomizationClicked");
}

// Waits until the video offers the given control before pressing it. A failed ASSERT leaves this
// helper, not the test that called it.
void CloseVideo(Playtest& game, std::string_view how) {
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress(how); }));
    Choose(game, how);
}

Customization& Heads() { return *CustomizationManager::Instance()->HeadCustomization; }

// Compares the end of the object's name, so whatever precedes the skin id does not matter.
bool Wears(const Avatar& unit, std::string_view head) { return unit.head->object().name().ends_with(head); }

std::vector<std::string> VideoOffers(Playtest& game) {
    std::vector<std::string> ids;
    for (const auto& cell : game.ui().customizationUi()->buttons)
        if (cell->CanGetByVideoReward) ids.push_back(cell->id);
    return ids;
}

} // namespace

// The cat costs 500: 600 coins leave 100 here, and the 499 of the next test are one short.
TEST(SkinShop, ABoughtSkinIsWornAtOnceAndInTheNextMatchAfterARestart) {
    Playtest game;
    OpenShop(game.Player("coins", 600));
    SdkEvents events;
    events.Listen();

    Choose(game, "head_cat");
    EXPECT_EQ(game.hub().Coins(), 100);
    EXPECT_TRUE(Wears(*FindInScene<Avatar>(), "head_cat"));
    const Json purchase = events.Named("skin_purchase").at(0);
    EXPECT_EQ(purchase["previous_skin"], "head_bear");
    EXPECT_EQ(purchase["current_coins"], 100);
    EXPECT_EQ(purchase["rv_watched"], false);
    EXPECT_EQ(events.Named("new_customization_by_coins").at(0)["Head"], "head_cat");

    // Changing between owned skins is free.
    Choose(game, "head_bear");
    EXPECT_TRUE(Wears(*FindInScene<Avatar>(), "head_bear"));
    Choose(game, "head_cat");
    // Buying put the skin on without a skin_select event. The two counted here are the change to
    // the bear and the change back.
    EXPECT_EQ(events.Named("skin_select").size(), 2u);
    Choose(game, "_OnBackButtonPressed");
    EXPECT_TRUE(game.IsOpen("MainMenuUi"));

    game.Boot();
    game.Run(1s);
    EXPECT_EQ(game.hub().Coins(), 100);
    Choose(game, "_OnPlayButtonPressed");
    const Autoplayer player(game);
    Ref<Avatar> own;
    ASSERT_TRUE(game.RunUntil([&] {
        for (const auto& unit : UnitsInFlight())
            if (unit->team == BuildingTeam::BLUE) own = unit;
        return bool(own);
    }));
    EXPECT_TRUE(Wears(*own, "head_cat"));
}

TEST(SkinShop, ASkinThatCostsTooMuchIsNotSold) {
    Playtest game;
    OpenShop(game.Player("coins", 499));
    Choose(game, "head_cat");
    EXPECT_TRUE(game.IsOpen("NotEnoughCurrencyUi"));
    EXPECT_FALSE(Heads().Owns("head_cat"));
    EXPECT_EQ(game.hub().Coins(), 499);
}

// The first pass skips both videos and must leave the bear, the 1000 coins and the same offer. The
// second watches both: one gives the chicken, the other 50 coins, hence 1050.
TEST(SkinShop, OnlyAVideoWatchedToTheEndPaysAndTheOfferThenMovesOn) {
    Playtest game;
    OpenShop(game.Player("coins", 1000));
    for (const bool watched : {false, true}) {
        EXPECT_EQ(VideoOffers(game), std::vector<std::string>{"head_chicken"});
        for (const char* offer : {"head_chicken", "_OnFreeCoinsPressed"}) {
            game.Press(offer);
            CloseVideo(game, watched ? "finishAd" : "skipAd");
        }
        EXPECT_EQ(Heads().equippedId, watched ? "head_chicken" : "head_bear");
        EXPECT_EQ(game.hub().Coins(), watched ? 1050 : 1000);
    }
    EXPECT_EQ(VideoOffers(game), std::vector<std::string>{"head_mouse"});
}

TEST(SkinShop, SellsForCrownsOnlyWhereCrownsAreCollected) {
    for (const bool crowns : {false, true}) {
        Playtest game;
        OpenShop(game.Remote("crownCollection", crowns).Player("crowns", 30).Player("coins", 70));
        Choose(game, "sword");
        ASSERT_EQ(game.CanPress("sword_crystal"), crowns);
        if (!crowns) continue;
        // The price is 25 crowns, so 30 become 5 and the 70 coins stay.
        Choose(game, "sword_crystal");
        EXPECT_EQ(CustomizationManager::Instance()->SwordCustomization->equippedId, "sword_crystal");
        EXPECT_EQ(game.hub().Crowns(), 5);
        EXPECT_EQ(game.hub().Coins(), 70);
    }
}
