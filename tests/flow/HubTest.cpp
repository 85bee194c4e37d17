/*
 * Runs the game from its start through consent, menu, match and back, and checks which scene and
 * which screens each step leads to. A Playtest is first given its remote settings, preferences,
 * save values and files, because they have to be in place when Launch, Boot, StartAtMenu or
 * StartMatch starts the game. The tests then press buttons by handler name or call the hub, let
 * time pass, and read the active scene, the open screens and the hub's numbers. Starting the same
 * Playtest again shows what was saved.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "flow/GameUi.h"
#include "flow/boot/MemoryCard.h"
#include "flow/player/PlayerRegistry.h"
#include "tests/support/MatchPlaytest.h"
#include "tests/support/SdkEvents.h"

using enum BuildingTeam;

namespace {
bool Reaches(Playtest& game, const std::string& scene) {
    // Returns as soon as the scene is active, or false once six seconds are over.
    return game.RunUntil([&] { return Scenes::ActiveName() == scene; }, 6s);
}
} // namespace

TEST(Boot, ConsentIsAskedOnceAndANewPlayerGoesStraightIntoTheFirstLevel) {
    Playtest game;
    game.Launch();
    // The question is not up after 3.9 seconds. Once it is, the splash scene waits for an answer,
    // however long that takes.
    game.Run(3.9s);
    EXPECT_FALSE(game.CanPress("_OnAcceptClicked"));
    game.Run(5s);
    EXPECT_EQ(Scenes::ActiveName(), "Splash");
    EXPECT_FALSE(game.CanPress("_OnPrivacyPolicyClicked")) << "there is no address";

    game.Press("_OnAcceptClicked");
    ASSERT_TRUE(Reaches(game, "Level_0"));
    game.Run(1.5s);
    EXPECT_TRUE(game.IsOpen("HudUi"));
    EXPECT_FALSE(game.IsOpen("MainMenuUi"));
    EXPECT_EQ(game.ReadJson("player_save.json")["lives"], 5);

    // Nobody presses accept this time, so reaching the level proves that the answer was kept.
    game.Relaunch();
    EXPECT_TRUE(Reaches(game, "Level_0"));
}

TEST(Boot, ThePrivacyButtonOpensThePolicyAndLeavesTheQuestionOpen) {
    // Stands in for the device and records the address instead of opening it. It is declared
    // before the game, so it is destroyed after it and the pointer in the setup stays valid.
    struct Browser : Device {
        std::string url;
        void OpenUrl(const std::string& opened) override { url = opened; }
    } browser;
    Playtest game;
    game.setup.device = &browser;
    game.WriteFile("deployment.json", R"({"privacyPolicyUrl": "https://example.org/privacy"})");
    game.Launch();
    game.Run(5s);
    game.Press("_OnPrivacyPolicyClicked");
    EXPECT_EQ(browser.url, "https://example.org/privacy");
    EXPECT_TRUE(game.CanPress("_OnAcceptClicked"));
}

TEST(Boot, OldPreferencesFillAFreshSaveOnly) {
    Playtest game;
    // The old preferences count because there is no save yet: level 12, 300 coins and a finished
    // onboarding, which leads to the menu instead of the first level.
    game.Remote("MetaMode", 2)
        .Preference("CurrentLevel", 12)
        .Preference("Coins", 300)
        .Preference("ONBOARDING_ENDED", 1)
        .Boot();
    EXPECT_EQ(Scenes::ActiveName(), "Scene");
    EXPECT_TRUE(game.hub().OnboardingEnded());
    game.Run(1.5s);
    game.Quit();

    // Now a save exists, so the changed preference is ignored and the coins stay at 300, not 9.
    game.Preference("Coins", 9).Boot();
    EXPECT_EQ(game.hub().LevelProgress, 12);
    EXPECT_EQ(game.hub().Coins(), 300);
}

TEST(MemoryCard, KeepsARecordUntilItIsDeleted) {
    Sandbox game;
    MemoryCard::Save(PowerUpSave_0_1{"Freeze", 2}, "stock");
    // A missing record loads as an empty optional, on which value() would throw and fail the test
    // here.
    EXPECT_EQ(MemoryCard::Load<PowerUpSave_0_1>("stock").value().quantity, 2);
    MemoryCard::DeleteSaveFile("stock");
    EXPECT_FALSE(MemoryCard::Load<PowerUpSave_0_1>("stock"));
}

TEST(Hub, TheMetaModeChoosesTheMenuScene) {
    // The mode is a remote setting read at the start, hence a new game for each value. Tests below
    // that set no mode find the menu in "Scene".
    for (auto [mode, scene] : {std::pair{0, "TownScene"}, {1, "HexMapScene"}, {2, "Scene"}}) {
        Playtest game;
        game.Remote("MetaMode", mode).StartAtMenu();
        EXPECT_EQ(Scenes::ActiveName(), scene);
    }
}

TEST(Hub, ASecondHubRemovesItselfAndLeavesTheFirstAlone) {
    Playtest game;
    game.StartAtMenu();
    const Ref<GameManager> first = game.hub();
    int changes = 0;
    // Counting starts before the second hub exists, so a mode change announced by that hub would
    // be counted as well.
    GameManager::EventOnGameModeChanged->Add(&game, [&] { ++changes; });

    // Loading "Main" again brings in another hub and another GameUi; after three steps just the
    // first of each may remain.
    Scenes::Load("Main");
    game.Step(3);
    EXPECT_THAT(FindAllInScene<GameManager>(true), testing::ElementsAre(first));
    EXPECT_EQ(FindAllInScene<GameUi>(true).size(), 1u);
    first->ChangeGameMode(EGameMode::CAMPAIGN);
    first->ChangeGameMode(EGameMode::BATTLE);
    // The game is in campaign mode already, so the first call changes nothing and announces
    // nothing; the switch to battle is the one change.
    EXPECT_EQ(changes, 1);
}

TEST(Hub, OnlyACampaignWinAdvancesAndItIsSaved) {
    Playtest game;
    game.Player("highestLevelProgress", 6).StartAtMenu(5);
    game.hub().ChangeGameMode(EGameMode::BATTLE);
    game.hub().OnLevelCompleted();
    EXPECT_EQ(game.hub().LevelProgress, 5);

    game.hub().ChangeGameMode(EGameMode::CAMPAIGN);
    // The first win takes the level from 5 to 6, which only equals the highest level so far; the
    // second passes it and raises both to 7.
    for (int highest : {6, 7}) {
        game.hub().OnLevelCompleted();
        EXPECT_EQ(game.hub().HighestLevelProgress, highest);
    }
    game.Run(1.5s);
    game.Boot();
    EXPECT_EQ(game.hub().LevelProgress, 7);
    EXPECT_EQ(game.hub().HighestLevelProgress, 7);
}

TEST(Hub, PlayNeedsLivesAndMayGoThroughThePowerShop) {
    struct Case {
        int lives;
        bool shop;
        const char* scene;
    };
    // Without lives the press leads nowhere, with or without the shop. With one life the shop
    // opens over the menu scene if it is switched on, and otherwise the match loads.
    for (auto [lives, shop, scene] :
         {Case{0, false, "Scene"}, {0, true, "Scene"}, {1, true, "Scene"}, {1, false, "JSONLevels"}}) {
        Playtest game;
        game.Lives("enabled", true).Remote("puShopFeedback", shop).Player("lives", lives).StartAtMenu();
        game.Press("_OnPlayButtonPressed");
        game.Step(3);
        EXPECT_EQ(Scenes::ActiveName(), scene) << lives << shop;
        EXPECT_EQ(game.IsOpen("PowerShopUi"), shop && lives > 0) << lives << shop;
    }
}

TEST(Hub, ThePowerShopComesBeforeACampaignLevelAndNotBeforeABattle) {
    Playtest game;
    game.Remote("puShopFeedback", true)
        .Player("_tutorials", ToJson(std::vector<std::string>{"BATTLE_MODE"}))
        .StartAtMenu(12);
    game.hub().ChangeGameMode(EGameMode::BATTLE);
    game.Press("_OnPlayButtonPressed");
    game.Run(1s);
    EXPECT_FALSE(game.IsOpen("PowerShopUi"));
    EXPECT_TRUE(game.IsOpen("SearchOpponentView"));
}

TEST(Hub, ContinuingLeadsToTheMenuUnlessTheCohortStartsByItself) {
    // The cohort decides what follows a finished match: "control" returns to the menu,
    // "auto_start" loads the next match at once.
    for (auto [cohort, scene] : {std::pair{"control", "Scene"}, {"auto_start", "JSONLevels"}}) {
        Playtest game;
        game.Cohort(cohort).StartMatch();
        const Ref<LevelManager> lastMatch = LevelManager::Instance();
        game.hub().OnContinueButtonPressed();
        game.Step(3);
        // A Ref turns false when its object is destroyed, so the old match is really gone and not
        // just hidden.
        EXPECT_FALSE(lastMatch);
        EXPECT_EQ(Scenes::ActiveName(), scene);
        // Exactly one of menu and HUD is open, and the canvas is active together with the HUD.
        EXPECT_NE(game.IsOpen("MainMenuUi"), game.IsOpen("HudUi"));
        EXPECT_EQ(game.ui().canvasRect->object().activeSelf(), game.IsOpen("HudUi"));
    }
}

TEST(Hub, BackingOutOfAStartOverAFinishedMatchLoadsTheMenu) {
    Playtest game;
    game.Cohort("auto_start").Remote("puShopFeedback", true).StartMatch();
    game.hub().OnContinueButtonPressed();
    game.Run(1s);
    ASSERT_TRUE(game.IsOpen("PowerShopUi"));
    // The shop lies over a finished match here, not over the menu, so closing it is not enough:
    // the menu scene has to be loaded.
    game.hub().OnStartCancelled();
    EXPECT_TRUE(Reaches(game, "Scene"));
}

TEST(Hub, DescribesTheTeamsWithThePlayerFirst) {
    MatchPlaytest game(Board().Neutral(1).Red(1).Red(1).Yellow(1).Blue(1));
    // Red appears twice on the board but once in the list, neutral buildings make no team, and
    // blue moves from last place to first.
    EXPECT_THAT(game.hub().CurrentLevelDescription().teamInvolved, testing::ElementsAre(BLUE, RED, YELLOW));
    EXPECT_EQ(game.hub().CurrentLevelDescription().playerCount, 3);
}

TEST(ScreenRegistry, ReportsOpeningsAndProjectsOntoTheCanvas) {
    MatchPlaytest game(Board().Blue(5).Red(5).Level(8));
    SdkEvents events;
    events.Listen();
    GameUi::Show({game.ui().hudUi()}, true);
    const Json opened = events.Named("ui_open").at(0);
    EXPECT_EQ(opened["ui_view"], "HudUi");
    EXPECT_EQ(opened["level_number"], 8);

    const Vec2 corner = game.ui().WorldToCanvas(game.ui().cam->ViewportToWorldPoint({0, 0, 20}));
    // The canvas has its origin in the middle, so the lower left corner of a 1080 by 1920 canvas
    // is (-540, -960).
    EXPECT_LT(Distance(corner, Vec2(-540, -960)), 1);
}

TEST(Hub, APlayerMovedToALongerOnboardingAfterFinishingTheirsStillGetsALevel) {
    Playtest game;
    // The finished onboarding comes from the save, while the remote setting switches on a
    // different one. Level 3 must still load a board with buildings for the player.
    game.Remote("OnboardingButtonPopup", true).Player("onboardingEnded", true).StartMatch(3);
    EXPECT_EQ(Scenes::ActiveName(), "JSONLevels");
    EXPECT_TRUE(LevelManager::Instance()->HasBuildings(BLUE));
}
