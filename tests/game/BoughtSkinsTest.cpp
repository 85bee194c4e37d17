// A skin paid for with coins is kept in the preferences and in the player's save. Whichever the player loses, the
// skin shop of the next launch still has it owned and worn, and the coins spent.

#include <gtest/gtest.h>

#include "economy/CoinContainerUi.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "match/board/Avatar.h"
#include "meta/customization/CustomizationButton.h"
#include "meta/customization/CustomizationItem.h"
#include "meta/customization/CustomizationManager.h"
#include "meta/customization/CustomizationUi.h"
#include "tests/services/SaveRig.h"
#include "tests/support/Playtest.h"

namespace {
constexpr const char* Bought = "head_cat";

/// With 600 coins, buys the cat's head for 500 in the skin shop, and leaves the game.
void Buy(Playtest& game) {
    game.Player("coins", 600).StartAtMenu(12);
    game.Press("_OnCustomizationClicked");
    game.Press(Bought);
    ASSERT_EQ(game.hub().Coins(), 100);
    ASSERT_EQ(CustomizationManager::Instance()->HeadCustomization->equippedId, Bought);
    game.Quit();
}

/// Once the menu is up, opens the skin shop, and checks that it shows the head bought and worn, and 100 coins.
void ExpectTheSkinKept(Playtest& game) {
    game.Press("_OnCustomizationClicked");
    ASSERT_TRUE(game.IsOpen("CustomizationUi"));
    const auto& cells = game.ui().customizationUi()->buttons;
    const auto cell = std::ranges::find(cells, Bought, [](const auto& button) { return button->id; });
    ASSERT_NE(cell, cells.end());
    EXPECT_EQ((*cell)->label->text, "") << "no price on it";
    EXPECT_TRUE((*cell)->selectedVisualContainer->activeInHierarchy()) << "worn";
    EXPECT_TRUE(FindInScene<Avatar>()->head->object().name().ends_with(Bought));
    EXPECT_EQ(game.ui().coinContainerUi()->coinText->text, "100");

    // Pressing it again puts it on, and costs nothing.
    game.Press(Bought);
    EXPECT_FALSE(game.IsOpen("NotEnoughCurrencyUi"));
    EXPECT_EQ(game.hub().Coins(), 100);
}

std::string WithHeadsDamaged(const std::string& text) {
    Json json = Json::Parse(text);
    json.Set("HeadOwnedCustomization", 17);
    json.Set("HeadCustomization", Json::NewArray({Bought}));
    return json.Dump(2);
}
} // namespace

TEST(BoughtSkins, OutlastPreferencesThatAreLostOrDamaged) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> damage;
    };
    const Case cases[] = {
        {"lost", [](const std::string&) { return std::string(R"({"GDPR": 1})"); }},
        {"damaged values", WithHeadsDamaged},
        {"not JSON at all", [](const std::string&) { return std::string("\x01\x02 not a file of ours"); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        Playtest game;
        Buy(game);
        game.WriteFile("preferences.json", damage(*game.ReadFile("preferences.json")));

        game.Launch();
        // Without the preferences, consent is asked for again.
        game.RunUntil([&] { return game.CanPress("_OnAcceptClicked") || game.IsOpen("MainMenuUi"); }, 10s);
        if (game.CanPress("_OnAcceptClicked")) game.Press("_OnAcceptClicked");
        ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("MainMenuUi"); }, 10s))
            << Scenes::ActiveName() << " " << Join(VisibleScreens(), " ");
        ExpectTheSkinKept(game);

        // The preferences have it again, so that a save lost later cannot take it.
        game.Quit();
        EXPECT_EQ(game.ReadJson("preferences.json")["HeadOwnedCustomization"], "head_bear head_cat");
        EXPECT_EQ(game.ReadJson("preferences.json")["HeadCustomization"], Bought);
    }
}

TEST(BoughtSkins, OutlastAPlayersSaveThatLostThem) {
    Playtest game;
    Buy(game);
    Json save = game.ReadJson("player_save.json");
    save.Set("ownedSkins", "head_cat");
    save.Set("equippedSkins", 5);
    game.WriteFile("player_save.json", save.Dump());

    game.Boot();
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("MainMenuUi"); }, 10s));
    ExpectTheSkinKept(game);
    game.Quit();
    const Json kept = game.ReadJson("player_save.json");
    EXPECT_EQ(kept["ownedSkins"],
              Json::NewArray({"head_bear", "head_cat", "body_plain", "sword_simple", "shield_wood"}));
    EXPECT_EQ(kept["equippedSkins"], Json::NewArray({Bought, "body_plain", "sword_simple", "shield_wood"}));
}

// The skin is bought on one device, whose progress reaches the server; another device, which has never seen it, links
// the same Facebook account and takes the cloud's progress.
TEST(BoughtSkins, ComeBackWithTheProgressFromTheServerOnAnotherDevice) {
    TestServer server;
    const std::string user = server.AddAccount("the-first-device", TestServer::FacebookToken);
    Playtest first;
    Connect(first, server);
    first.Preference(NakamaServer::LOGIN_STATE_KEY,
                     Json::NewObject({{"_isDeviceLinked", true}, {"_deviceID", "the-first-device"}}).Dump());
    Buy(first);
    const auto cloud = [&] { return Json::Parse(server.Stored(user, "player_save").value_or("{}")); };
    ASSERT_EQ(cloud()["coins"], 100);

    Playtest second;
    Connect(second, server);
    second.Player("coins", 7).StartAtMenu(5);
    ASSERT_TRUE(second.RunPacedUntil(
        [] { return FindInScene<NakamaServerInitialization>()->NakamaServer().IsUserAuthenticated(); }));
    EXPECT_NE(CustomizationManager::Instance()->HeadCustomization->equippedId, Bought);
    second.Press("_OnSettingsPressed");
    second.Press("_OnLinkToFacebookPressed");
    ASSERT_TRUE(second.RunPacedUntil([&] { return second.IsOpen("UIAccountMergeView"); }));
    second.Press("onlineButton");
    const Ref<GameManager> oldHub = second.hub();
    second.Press("confirmWarningButton");
    ASSERT_TRUE(second.RunPacedUntil([&] { return !oldHub && second.IsOpen("MainMenuUi"); }));
    ASSERT_EQ(second.hub().LevelProgress, 12);

    second.Boot();
    ASSERT_TRUE(second.RunUntil([&] { return second.IsOpen("MainMenuUi"); }, 10s));
    ExpectTheSkinKept(second);
}
