/*
 * Works the debug tools in a running game by keys, buttons and direct calls, then checks the texts
 * shown, the state behind them, the files written and the messages logged. Each test starts its
 * own game. An action called where its object is missing is expected to log that and change
 * nothing else, so several tests count messages instead of results.
 */
#include "economy/piggybank/PiggyBankRegistry.h"
#include "engine/effects/Ribbon.h"
#include "flow/GameUi.h"
#include "match/board/DebugGameSettings.h"
#include "match/board/GameCamera.h"
#include "meta/chests/LevelChestData.h"
#include "meta/chests/LevelChestRegistry.h"
#include "meta/customization/CustomizationManager.h"
#include "services/publisher/Pelloq.h"
#include "tests/support/MatchPlaytest.h"
#include "tests/support/TownPlaytest.h"
#include "tools/debug/AuthoringAids.h"
#include "tools/debug/DebugOptions.h"
#include "tools/debug/DebugScreenUi.h"
#include "tools/debug/DebugTools.h"

namespace {

using Phase = PointerEvent::Phase;

TEST(DebugTools, NoneIsWithinReachInTheReleaseBuild) {
    Playtest game(Edition::Release);
    game.StartAtMenu();
    // F1 and F2 open the bar and the options panel in the tests below; here they must do nothing.
    game.PressKey("F1");
    game.PressKey("F2");
    game.Run(1s);
    EXPECT_FALSE(game.Shows("PAUSE") || game.Shows("Debug options"));
    EXPECT_FALSE(game.ui().debugUi());
    EXPECT_FALSE(Scenes::CanLoad("LevelEditor"));
}

TEST(DebugOptions, ThePanelChangesLevelAndMoney) {
    Playtest game;
    game.StartAtMenu();
    game.PressKey("F2");
    game.Press("CurrentLevel");
    // The expected level is 12, so the 2 is added after a 1 that the field already holds.
    game.Type("2");
    for (const char* action : {"ChangeLevel", "Add500Coins", "Remove100Coins", "Add500ToPiggyBank"}) game.Press(action);
    EXPECT_TRUE(game.Shows("Level 12"));
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 12);
    // 500 added and 100 removed leave 400; the piggy bank is counted apart.
    EXPECT_EQ(game.hub().Coins(), 400);
    EXPECT_EQ(game.hub().PiggyBankRegistry()->CoinAmount(), 500);

    game.Press("ReloadScene");
    game.Press("SucceedLevel");
    game.Step();
    EXPECT_EQ(Scenes::ActiveName(), "TownScene");
    // The save is read after quitting. Winning level 12 has moved it on to 13.
    game.Quit();
    EXPECT_EQ(game.ReadJson("player_save.json")["currentLevel"], 13);
}

TEST(DebugOptions, AMatchIsDecidedOnlyOnce) {
    for (const bool win : {true, false}) {
        MatchPlaytest game(Board().Blue(20).Red(7).Still());
        const int level = game.hub().LevelProgress;
        DebugOptions& options = DebugOptions::Current();
        win ? options.SucceedLevel() : options.FailLevel();
        // The first call decided the match. These two must each be refused with a message, which
        // gives the count of 2 below, and must neither open the other screen nor move the level
        // again. `level + win` adds 1 for a win and 0 for a loss.
        options.SucceedLevel();
        options.FailLevel();
        EXPECT_EQ(game.IsOpen("CampaignModeLevelCompleteUi"), win);
        EXPECT_EQ(game.IsOpen("GameOverUi"), !win);
        EXPECT_EQ(game.hub().LevelProgress, level + win);
        EXPECT_EQ(game.Logged("there is no running match"), 2);
    }
}

TEST(DebugOptions, TheTownsActionsWorkInTheTownAndOnlyThere) {
    TownPlaytest game;
    game.Remote("puShopFeedback", true);
    game.OpenTown(20);
    DebugOptions& options = DebugOptions::Current();
    const size_t before = game.Layout().size();
    options.AmountOfBuildings = 5;
    options.PlaceBuildings();
    options.FillChest();
    game.Run(1s);
    EXPECT_GT(game.Layout().size(), before);
    // An assertion that stops the test, because the next line goes through this pointer.
    ASSERT_TRUE(options.LevelChestRegistry);
    EXPECT_EQ(options.LevelChestRegistry->CurrentProgress(), options.LevelChestDatabase->progression.GetMaxProgress(0));

    // Leaves the town for a match, where both actions find nothing to act on and log once each.
    game.hub().LoadEnvironmentAndLevel();
    game.Step(3);
    options.PlaceBuildings();
    options.FillChest();
    EXPECT_EQ(game.Logged("to act on"), 2);
}

TEST(DebugOptions, BeforeTheGameHasBootedEveryActionOnlySaysSo) {
    Playtest game;
    game.Launch();
    game.Step();
    for (const auto& entry : DebugOptions::Current().Entries()) {
        // Entries whose target is not an Action give null here and are passed over. Each remaining
        // one is run once and must log its own name once.
        const Action* action = std::get_if<Action>(&entry.target);
        if (!action || entry.name == "ShowPelloqDebugger") continue;
        (*action)();
        EXPECT_EQ(game.Logged(entry.name + ": there is no"), 1) << entry.name;
    }
}

TEST(DebugScreen, EveryControlActs) {
    Playtest game;
    game.StartAtMenu();
    game.Press("_OnGameDebugPressed");
    DebugScreenUi& screen = *game.ui().debugUi();
    EXPECT_EQ(game.hub().LevelProgress, 5) << "opening it overrides nothing";
    // A press lands in the middle of the slider, hence half of all levels, give or take one for
    // rounding.
    game.Press("levelOverrideSlider");
    EXPECT_NEAR(game.hub().LevelProgress, game.hub().CalculateTotalLevels() / 2, 1);

    // The override is five times the slider: 0.3 gives 1.5 and 1 gives 5. At 0 it is switched off,
    // which is stored as -1.
    for (const auto& [value, text, scale] : {std::tuple(0.3f, "x1.5", 1.5f), {1.f, "x5", 5.f}, {0.f, "none", -1.f}}) {
        screen.avatarScaleSlider->SetValue(value);
        EXPECT_EQ(screen.avatarScaleText->text, std::string("Avatar Scale Override: ") + text);
        EXPECT_FLOAT_EQ(*DebugGameSettings::AvatarSizeOverride, scale);
    }
    // The second pass turns both settings off again, so they end as they must have begun.
    for (const bool on : {true, false}) {
        game.Press("_DebugToggleGreenScreen");
        game.Press("_DebugTogglePremium");
        EXPECT_TRUE(game.Shows(on ? "Green Screen: ON" : "Green Screen: OFF"));
        EXPECT_EQ(*DebugGameSettings::GreenScreen, on);
        EXPECT_EQ(Pelloq::IsPremium(), on);
    }
    for (const char* button : {"_GiveCoinsDebug", "_GiveCrownsDebug", "_DebugUnlockAllSkins", "_PlaceBuildings",
                               "_DeletePrefs", "_OnBackPressed"})
        game.Press(button);
    EXPECT_EQ(game.hub().Coins(), 1000);
    EXPECT_EQ(game.hub().Crowns(), 100);
    for (const Customization* kind : CustomizationManager::Instance()->AllCustomizations)
        EXPECT_EQ(kind->GetRandomUnownedItem(), "");
    // Comes from `_PlaceBuildings`, pressed above while the menu was up and no town was loaded.
    EXPECT_EQ(game.Logged("there is no town"), 1);
    EXPECT_FALSE(Preferences::HasKey("GDPR"));
    EXPECT_FALSE(screen.IsVisible());
}

TEST(DebugTools, TheBarPausesAndFreesTheCamera) {
    MatchPlaytest game(Board().Blue(20).Red(7).Still());
    game.PressKey("F1");
    game.Run(2s);
    EXPECT_TRUE(game.Shows("16.7 ms (60 fps)"));
    game.Press("_OnPausePressed");
    EXPECT_TRUE(Time::Scale() == 0 && game.Shows("UNPAUSE"));
    // Changes the scale while the game is paused. The next press must restore exactly 1, not keep
    // 0.05 and not pause again.
    Time::SetScale(0.05f);
    game.Press("_OnPausePressed");
    EXPECT_EQ(Time::Scale(), 1);

    Object& camera = game.referee().gameCamera->object();
    game.Press("_OnCameraMovementPressed");
    EXPECT_TRUE(game.Shows("CAMERA MOVEMENT\non"));
    // A tenth of the screen's width is a unit and a half.
    Vec3 expected = camera.position() - camera.right() * 1.5f;
    // The drag covers 354 - 300 = 54 pixels, that tenth of a 540 pixel wide screen. The camera
    // goes left as the finger goes right, as if the scene were pulled along.
    game.Drag({300, 500}, {354, 500});
    EXPECT_LT(Distance(camera.position(), expected), 0.01f);

    // With two fingers down, moving one by 54 pixels goes forward instead of sideways and turns
    // the camera slightly. The forward direction is read before the gesture, since the turn
    // changes it.
    expected += camera.forward() * 1.5f;
    const Quat before = camera.rotation();
    game.Pointer(Phase::Down, {300, 500}, 0);
    game.Pointer(Phase::Down, {400, 500}, 1);
    game.Pointer(Phase::Move, {454, 500}, 1);
    // The finger left over stands at x 454 while the lifted one was at 300. Taking that gap for a
    // drag would throw the camera more than four units aside.
    game.Pointer(Phase::Up, {300, 500}, 0);
    game.Step(2);
    game.Pointer(Phase::Up, {454, 500}, 1);
    EXPECT_LT(Distance(camera.position(), expected), 0.01f) << "lifting a finger makes no jump";
    EXPECT_NEAR(Angle(before, camera.rotation()), 0.75f, 0.1f);

    game.Press("_OnCameraMovementPressed");
    game.Drag({300, 500}, {400, 500});
    EXPECT_LT(Distance(camera.position(), expected), 0.01f);
}

TEST(AuthoringAids, CrossingLinesTurnBlueAndAFontReachesHiddenLabels) {
    Sandbox game;
    Object& root = Object::Create("Aids");
    const auto test = root.Add<AuthoringAids::Test>();
    (test->line1 = root.Add<LineRenderer>())->positions = {{-1, 0, 0}, {1, 0, 0}};
    test->line2 = root.Add<LineRenderer>();
    // The second line runs along z five units above the first, which spans x from -1 to 1. Seen
    // from above they cross at x = 0 but not at x = 2, so height plays no part, and the colour
    // must also change back.
    for (const auto& [x, blue] : {std::pair(0.f, 1.f), {2.f, 0.f}}) {
        test->line2->positions = {{x, 5, -1}, {x, 5, 1}};
        game.Step();
        EXPECT_EQ(test->line1->startColor.b, blue);
    }

    // The label's object is inactive, so a search over active objects alone would miss it.
    const auto label = root.Child("Hidden").SetActive(false).Add<Label>();
    const auto replacer = root.Add<AuthoringAids::FontReplacer>();
    replacer->font = Font::Russian();
    replacer->Apply();
    EXPECT_EQ(label->font, Font::Russian());
}

} // namespace
