/*
 * Opens the main menu at chosen levels and with chosen remote settings, and checks its offers, the
 * region shop, the landscape, the logo's battle badge and the fit of its labels. The tests press
 * buttons by handler name and read the widgets through MainMenuUi, GameLogo and RegionsManager.
 * Some go on into a match and back, because the landscape and the logo have to come through those
 * scene changes in the right state.
 */
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/menu/MainMenuUi.h"
#include "flow/menu/MenuWidgets.h"
#include "flow/menu/Peeps.h"
#include "tests/support/Playtest.h"
#include "tests/support/ScreenReader.h"
#include "tests/support/SdkEvents.h"
#include "world/regions/RegionsManager.h"

TEST(MainMenu, OffersComeWithTheLevels) {
    struct Case {
        int level;
        bool powerStart, locked, daily;
    };
    for (auto [level, powerStart, locked, daily] :
         {Case{2, false, false, false}, {14, true, true, false}, {15, true, false, true}}) {
        SCOPED_TRACE(level);
        Playtest game;
        game.Remote("dailyChallenge", true).StartAtMenu(level);
        const Ref<MainMenuUi> menu = game.ui().mainMenuUi();
        EXPECT_TRUE(game.Shows("Level " + std::to_string(level)));
        EXPECT_TRUE(game.CanPress("_OnPlayButtonPressed"));
        EXPECT_EQ(game.CanPress("_OnStartWithPowerPressed"), powerStart);
        EXPECT_EQ(menu->dailyChallengeLockButton->activeSelf(), locked);
        EXPECT_EQ(game.CanPress("_OnDailyChallengeButtonpressed"), daily);
        // The pip draws attention to the challenge, so it must not show while that is locked.
        EXPECT_EQ(menu->dailyChallengePip->peepImage->activeInHierarchy(), daily);
    }
}

TEST(MainMenu, ARegionIsSoldOnlyForItsFullPrice) {
    Playtest game;
    game.Player("coins", 999).StartAtMenu();
    // Listening starts before the purchase, so the single event at the end also shows that the
    // refused press reported no sale.
    SdkEvents events;
    events.Listen();
    const Ref<MainMenuUi> menu = game.ui().mainMenuUi();
    EXPECT_EQ(menu->newRegionCostText->text, "<sprite=0> 1,000");
    // One coin short, the button is half transparent and a press must cost nothing.
    EXPECT_EQ(menu->regionButton->alpha, 0.5f);
    game.Press("_OnNewRegionClicked");
    EXPECT_EQ(game.hub().Coins(), 999);

    // With exactly 1,000 coins the price is met; the purchase takes them all and puts the new
    // region into the scene.
    game.hub().ChangeCoinBalance(1);
    EXPECT_EQ(menu->regionButton->alpha, 1);
    game.Press("_OnNewRegionClicked");
    game.Step();
    EXPECT_EQ(game.hub().Coins(), 0);
    EXPECT_TRUE(SceneRoot().Find("beach"));
    EXPECT_EQ(events.Named("new_region_bought").size(), 1u);
}

TEST(MainMenu, WithMapProgressionTheMatchKeepsTheLandscapeOfItsLevel) {
    Playtest game;
    game.Remote("mapProgression", true).StartAtMenu(31);
    // With map progression the level decides the region, level 31 lying in the ice, so there is
    // nothing to buy.
    EXPECT_FALSE(game.CanPress("_OnNewRegionClicked"));
    EXPECT_EQ(RegionsManager::Instance()->CurrentRegion, RegionsManager::ICE);
    // The object is remembered from the menu: the match has to keep this very landscape, not build
    // another one like it.
    const Ref<Object> landscape = RegionsManager::Instance()->regionGmo;

    game.Press("_OnPlayButtonPressed");
    game.Step(3);
    EXPECT_EQ(Scenes::ActiveName(), "JSONLevels");
    EXPECT_TRUE(landscape->activeInHierarchy());
}

TEST(MainMenu, WithMapProgressionTheLandscapeIsBackAfterAResultScreensMenuButton) {
    Playtest game;
    game.Remote("mapProgression", true).StartAtMenu(31);
    game.Press("_OnPlayButtonPressed");
    game.Run(1s);
    // Leaves the match through the hub, as a result screen's menu button does.
    GameManager::Instance()->OnMenuButtonPressed();
    game.Run(1s);
    EXPECT_EQ(RegionsManager::Instance()->CurrentRegion, RegionsManager::ICE);
    EXPECT_TRUE(RegionsManager::Instance()->regionGmo);
}

TEST(MainMenu, TheBattleBadgeIsGoneAfterADailyChallenge) {
    Playtest game;
    // Level 16 lies past level 15, where the daily challenge opens.
    game.StartAtMenu(16);
    const Ref<GameManager> hub = GameManager::Instance();
    const Ref<GameLogo> logo = FindInScene<GameLogo>();
    hub->ChangeGameMode(EGameMode::BATTLE);
    game.Run(1s);
    EXPECT_TRUE(logo->_battleModeImage->activeInHierarchy());

    // Loading the challenge replaces the battle mode, so the badge must not return with the menu.
    // The logo found at the start is read again there and therefore has to outlive both scene
    // changes.
    hub->LoadMatch(EGameMode::DAILY_CHALLENGE);
    game.Run(1s);
    hub->OnContinueButtonPressed();
    game.Run(1s);
    EXPECT_TRUE(game.CanPress("_OnPlayButtonPressed"));
    EXPECT_FALSE(logo->_battleModeImage->activeInHierarchy());
}

TEST(MainMenu, TheLogoMakesRoomBeforeItsBattleBadgeAppears) {
    Playtest game;
    game.StartAtMenu();
    const Ref<GameLogo> logo = FindInScene<GameLogo>();
    const float home = logo->_transform->anchoredPosition().y;

    game.hub().ChangeGameMode(EGameMode::BATTLE);
    // The badge waits for the logo to move up by 70 units. It would otherwise appear before there
    // is room for it.
    EXPECT_FALSE(logo->_battleModeImage->activeSelf());
    game.Run(0.4s);
    EXPECT_TRUE(logo->_battleModeImage->activeSelf());
    EXPECT_NEAR(logo->_transform->anchoredPosition().y, home + 70, 0.01f);

    game.hub().ChangeGameMode(EGameMode::CAMPAIGN);
    // On the way out there is no waiting: the badge goes at once, before the logo moves back.
    EXPECT_FALSE(logo->_battleModeImage->activeSelf());
}

TEST(MainMenu, DebugButtonsAreForDevelopmentBuildsOnly) {
    // The edition is fixed when the game is created, so each one needs a game of its own.
    for (Edition edition : {Edition::Release, Edition::Development}) {
        Playtest game(edition);
        game.StartAtMenu();
        EXPECT_EQ(game.CanPress("_OnGameDebugPressed"), edition == Edition::Development);
    }
}

TEST(MainMenu, EveryLabelFitsInEveryLanguage) {
    // Walks the enumeration by number, so it covers the languages whose values lie from English to
    // Korean; one added outside that range would not be tested.
    for (int language = int(SystemLanguage::English); language <= int(SystemLanguage::Korean); ++language) {
        Playtest game;
        game.setup.language = SystemLanguage(language);
        // Level 120 gives the level label three digits, which need more room than the levels used
        // above.
        game.Remote("dailyChallenge", true).StartAtMenu(120);
        // This button is switched on by hand so that its label is measured too; the step
        // afterwards lets the layout take it in.
        game.ui().mainMenuUi()->collectionMetaButton->SetActive(true);
        game.Step();
        for (const ShownText& label : ShownTexts()) {
            EXPECT_FALSE(label.overflows || label.leavesSafeArea)
                << label.text << " in " << EnumName(game.setup.language);
            // A label can fit and still lack characters, so missing glyphs are checked separately.
            EXPECT_EQ(label.missingGlyphs, 0) << label.text;
        }
    }
}
