/*
 * Checks the skin categories in a started game: which ids are owned and worn, what they cost, what
 * a random reward may draw and how an item takes a team's material. The state is reached through
 * the CustomizationManager singleton and kept in Preferences, so tests seed preferences, remote
 * values or currencies before StartAtMenu.
 */
#include <gtest/gtest.h>

#include "economy/CurrencyType.h"
#include "match/board/BuildingTeam.h"
#include "match/templates/TeamMaterials.h"
#include "meta/customization/CustomizationItem.h"
#include "meta/customization/CustomizationManager.h"
#include "tests/support/Playtest.h"

namespace {

// Looked up anew on each call, so it can still be used after a Boot.
Customization& Heads() { return *CustomizationManager::Instance()->HeadCustomization; }

TEST(Skins, WhatIsUnlockedAndWornOutlastsTheRun) {
    Playtest game;
    game.StartAtMenu();
    EXPECT_EQ(Heads().equippedId, "head_bear");
    // The default head is owned from the start, so unlocking it changes nothing and writes no
    // preference.
    Heads().Unlock("head_bear");
    EXPECT_FALSE(Preferences::HasKey("HeadOwnedCustomization"));

    Heads().Unlock("head_fox");
    Heads().Equip("head_fox");
    EXPECT_EQ(Preferences::GetString("HeadOwnedCustomization"), "head_bear head_fox");
    game.Boot();
    EXPECT_EQ(Heads().equippedId, "head_fox");
    EXPECT_EQ(Heads().ownedIds, (std::vector<std::string>{"head_bear", "head_fox"}));
}

TEST(Skins, AWornSkinThatNoLongerExistsGivesWayToTheDefault) {
    Playtest game;
    game.Preference("HeadCustomization", "head_dodo").StartAtMenu();
    EXPECT_EQ(Heads().equippedId, "head_bear");
}

TEST(Skins, RemotePricesReachOnlyTheEvenRows) {
    Playtest game;
    game.Remote("SkinPricesDatas", "pricesHeads", Json::NewArray({11, 22, 33})).StartAtMenu();
    // A second manager, on which the test calls no Init, supplies the authored prices. The remote
    // list is indexed by row: row 0 takes 11, row 2 takes 33, and the 22 for odd row 1 is passed
    // over. Row 4 is even but lies beyond the three values, so it keeps its own price.
    const CustomizationManager& authored = *Object::Create("Untouched").Add<CustomizationManager>();
    const std::vector<int> expected{11, authored.HeadsData[1].price, 33, authored.HeadsData[3].price,
                                    authored.HeadsData[4].price};
    for (size_t row = 0; row < expected.size(); ++row)
        EXPECT_EQ(Heads().GetPrice(Heads().allIds[row]), expected[row]) << row;
    EXPECT_EQ(CustomizationManager::Instance()->SwordsData[2].price, authored.SwordsData[2].price);
}

TEST(Skins, EachIsAffordedFromItsOwnCurrency) {
    Playtest game;
    game.Player("coins", 499).Player("crowns", 30).StartAtMenu();
    ASSERT_EQ(Heads().GetCurrencyType("head_unicorn"), CurrencyType::Crowns);
    EXPECT_TRUE(Heads().CanAfford("head_chicken"));
    EXPECT_FALSE(Heads().CanAfford("head_cat"));
    EXPECT_TRUE(Heads().CanAfford("head_lion"));
    EXPECT_FALSE(Heads().CanAfford("head_unicorn"));
    EXPECT_THROW(Heads().CanAfford("head_dodo"), std::out_of_range);
}

TEST(Skins, RandomRewardsRunOutAndNeverIncludeTheBody) {
    Playtest game;
    game.StartAtMenu();
    const auto skins = CustomizationManager::Instance();
    // One head is owned already, which leaves size - 1 to draw; once they are gone the answer is
    // an empty string.
    for (size_t left = Heads().allIds.size() - 1; left > 0; --left) {
        const std::string reward = Heads().GetRandomUnownedItem();
        ASSERT_FALSE(reward.empty() || Heads().Owns(reward));
        Heads().Unlock(reward);
        EXPECT_NE(skins->GetRandomCustomization()->customizationType, "Body");
    }
    EXPECT_EQ(Heads().GetRandomUnownedItem(), "");
    EXPECT_EQ(skins->GetCustomizationByType("Body"), nullptr);

    Object::Create("Second").Add<CustomizationManager>()->Init();
    EXPECT_EQ(CustomizationManager::Instance(), skins);
}

TEST(Skins, EveryRowCanBeWornInATeamsColoursAndInItsOwnAgain) {
    Playtest game;
    game.StartAtMenu();
    for (Customization* category : CustomizationManager::Instance()->AllCustomizations)
        for (const std::string& id : category->GetAllItems()) {
            const auto item = Instantiate(category->GetCustomizationItemResource(id));
            // Kept before any team is set, because SetTeam(NONE) must bring back this very
            // material.
            const MaterialPtr original = item->rend->sharedMaterial;
            item->SetTeam(BuildingTeam::RED);
            EXPECT_EQ(item->rend->sharedMaterial, TeamMaterials::Of(BuildingTeam::RED).light) << id;
            item->SetTeam(BuildingTeam::NONE);
            EXPECT_EQ(item->rend->sharedMaterial, original) << id;
        }
}

} // namespace
