/*
 * Plays the town as a player would, with taps, drags and button presses on the real screens, and
 * checks what the profile, the grid and the save hold afterwards. Each test makes a TownPlaytest,
 * plants a save and remote values where it needs them, and only then opens the town, which reads
 * them. Most go through build mode, where a building is selected, dragged and confirmed. Some open
 * the town again to prove that the layout was kept. Others look at the order of popups, the camera
 * or where things stand on the screen.
 */
#include <gtest/gtest.h>

#include "economy/CoinContainerUi.h"
#include "economy/shop/ShopUi.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameUi.h"
#include "flow/menu/MainScene.h"
#include "foundation/localisation/LocalizerText.h"
#include "match/board/Avatar.h"
#include "tests/support/SdkEvents.h"
#include "tests/support/TownPlaytest.h"
#include "town/life/NPCEmojiHandler.h"
#include "town/life/Walkers.h"
#include "town/screens/TownBuilderController.h"
#include "town/screens/TownWidgets.h"
#include "town/view/PlacementIndicator.h"
#include "town/view/ZoomPanController.h"

namespace {

using Phase = PointerEvent::Phase;

BuildingSave_0_1 Cottage(std::string id, int x, int z) { return {std::move(id), "Cottage", x, z, 1}; }

/// The first row of the game-level table, waiting to be placed.
BuildingSave_0_1 Waiting() { return {"Cottage_1", "", 0, 0, 1}; }

/// One more housed villager takes it to the next level.
TownSave_0_1 AlmostLevelledUp() {
    // Seven cottages stand in a row at x 22 to 28 and z 29, the far edge of an area of radius 4.
    // Tests that start from here count them in their totals.
    TownSave_0_1 save;
    save.experience = 7;
    save.villagerCount = 1;
    for (int i = 0; i < 7; ++i) save.placedBuildings.push_back(Cottage(Format("old_{0}", i), 22 + i, 29));
    return save;
}

/// Selects a building, picks it up with the move button, and puts it down elsewhere.
void MoveByHand(TownPlaytest& game, Ref<ZrkTown::Building> building, Vec3i cell) {
    // The tap goes to where the camera shows the building now, so it must be on the screen and not
    // covered. The ASSERT below leaves only this helper, and the calling test goes on.
    game.Tap(game.OnScreen(building->VisualCenter()));
    ASSERT_EQ(game.town().SelectedBuilding(), building);
    game.Press("moveButton");
    game.DragTo(cell);
    game.Press("confirmButton");
    EXPECT_EQ(building->Position(), cell);
}

void ExpectTheSameTownAfterARestart(TownPlaytest& game) {
    // Copied before the town is opened again, because the second Layout call reads the reloaded
    // town.
    const auto layout = game.Layout();
    game.OpenTown();
    EXPECT_EQ(game.Layout(), layout);
}

TEST(TownPlay, AWinBringsABuildingThatCanBePlacedAndMoved) {
    TownPlaytest game;
    game.OpenTown(5);
    EXPECT_FALSE(game.IsOpen("UnlockPopUpController"));
    SdkEvents events;
    // Listening starts after the town has opened, so the events counted below come from the win
    // and what follows it.
    events.Listen();

    game.WinALevel();
    EXPECT_GT(game.profile().VillagerCount(), 0);
    game.Press("buildButton");
    EXPECT_FALSE(game.IsOpen("MainMenuUi"));
    // Kept from here on, because the confirm ends build mode and its selection, while the checks
    // still need the building.
    const auto building = game.town().SelectedBuilding();
    game.DragTo({21, 0, 21});
    game.Press("confirmButton");
    EXPECT_TRUE(game.IsOpen("MainMenuUi"));
    EXPECT_EQ(building->Position(), Vec3i(21, 0, 21));
    EXPECT_EQ(game.profile().Experience(), building->Data().experience);
    // True is expected here because the building was dragged before it was confirmed.
    EXPECT_EQ(events.Named("town_new_building_placed").at(0)["town_has_moved_building"], true);

    MoveByHand(game, building, {24, 0, 21});
    // A later move is an event of its own kind, and exactly one comes from one confirmed move.
    EXPECT_EQ(events.Named("town_building_moved").size(), 1u);
    ExpectTheSameTownAfterARestart(game);
    EXPECT_EQ(game.Layout().size(), 1u);
    EXPECT_TRUE(FindAllInScene<TownRoam>().empty());
}

TEST(TownPlay, InChoiceModeAWinOffersThreeAndAVideoOneMore) {
    TownPlaytest game;
    game.Remote("choiceForBuilding", true);
    game.OpenTown(5);
    game.WinALevel();
    game.Press("building2");
    game.Press("chooseButton");
    const auto building = game.town().SelectedBuilding();
    // The ending shows that the card that was pressed came into build mode, and not a default one.
    EXPECT_TRUE(building->Achievement()->Id.ends_with("_2"));
    game.DragTo({21, 0, 21});
    game.Press("confirmButton");

    game.Press("OnRvButtonClicked");
    // The button that ends the video can be pressed only after a while, so the test waits for it
    // instead of a fixed time.
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress("finishAd"); }));
    game.Press("finishAd");
    game.Press("chooseButton");
    game.DragTo({27, 0, 24});
    game.Press("confirmButton");
    EXPECT_FALSE(game.IsOpen("RvBuildingController"));
    EXPECT_TRUE(game.IsOpen("MainMenuUi"));

    // The collection hides the builder screen and shows it again, which must not be worth another building.
    const auto builder = FindInScene<TownBuilderController>();
    builder->Hide();
    builder->Show();
    EXPECT_FALSE(game.IsOpen("BuildingChoiceController"));

    // Placing the second building may have moved the view, and MoveByHand needs the first one on
    // the screen.
    game.Press("recenterButton");
    MoveByHand(game, building, {24, 0, 21});
    ExpectTheSameTownAfterARestart(game);
    // One building from the win and one from the video. A third would mean that hiding and showing
    // the builder had paid out again.
    EXPECT_EQ(game.Layout().size(), 2u);
}

TEST(TownPlay, LevelsUpWithAGiftInBothFlows) {
    // Each pass has a new TownPlaytest, so the level reached in one flow is not carried into the
    // other.
    for (const bool choice : {false, true}) {
        TownPlaytest game;
        game.PlantTown(AlmostLevelledUp());
        game.Remote("choiceForBuilding", choice);
        game.OpenTown();
        // Read before the win, since the jingle later pulls it down to -50. The last check
        // compares with this value and not with a fixed number.
        const float music = AudioMixer::Main().GetFloat("MusicVolume");
        game.WinALevel();
        game.Press(choice ? "chooseButton" : "buildButton");
        game.Press("confirmButton");
        EXPECT_EQ(game.profile().Level(), 1);
        EXPECT_TRUE(game.Shows("Outpost"));
        // The gift for the new level comes first, so the offer of a video must not be in its way.
        EXPECT_FALSE(game.IsOpen("RvBuildingController"));

        game.Press("buildButton");
        EXPECT_EQ(game.town().SelectedBuilding()->Achievement()->AchievementCategory,
                  BuildingAchievement::Category::TownLevel);
        game.Press("confirmButton");
        // Seven from the save, one from the win and one for the new level.
        EXPECT_EQ(game.Layout().size(), 9u);

        // Leaving in the middle of the jingle must not leave the music ducked.
        EXPECT_EQ(AudioMixer::Main().GetFloat("MusicVolume"), -50);
        game.Revisit();
        // The volume gets four seconds to come back after the scene has changed.
        game.Run(4s);
        EXPECT_EQ(AudioMixer::Main().GetFloat("MusicVolume"), music);
    }
}

TEST(TownPlay, InChoiceModeAGiftThatWasNotPlacedBeforeQuittingIsPlacedOnTheNextVisit) {
    TownSave_0_1 save = AlmostLevelledUp();
    save.unlockedBuildings = {Waiting()};
    TownPlaytest game;
    game.PlantTown(save);
    game.Remote("choiceForBuilding", true);
    game.OpenTown();
    // Placing it raises the level, so a second popup must lead to a second building in the same visit.
    for (int building = 0; building < 2; ++building) {
        game.Press("buildButton");
        game.Press("confirmButton");
    }
    // Seven old cottages, the one that waited in the save and the gift for the level it brought.
    EXPECT_EQ(game.Layout().size(), 9u);
    EXPECT_TRUE(game.profile().UnlockedBuildings().empty());
}

TEST(TownPlay, ClosingTheUnlockPopUpOverABuildingBeingPlacedBringsNoSecondOne) {
    TownSave_0_1 save;
    save.unlockedBuildings = {Waiting()};
    TownPlaytest game;
    game.PlantTown(save);
    game.OpenTown();
    // As when an item is collected while a building waits.
    game.town().EnterBuildMode({"collected", game.town().TownProgressionData().GetBuildingData("CollectionPagoda"),
                                BuildingAchievement::Category::CollectionCoin, true});
    // The popup for the waiting cottage is still open over the collected building. Its button must
    // not bring the cottage in while that building is being placed.
    game.Press("buildButton");
    // A building counts in the layout before it is confirmed, so this one is the collected
    // building.
    EXPECT_EQ(game.Layout().size(), 1u);
    // The first confirm settles the collected building, and the second the cottage that waited for
    // its turn.
    for (int building = 0; building < 2; ++building) game.Press("confirmButton");
    ExpectTheSameTownAfterARestart(game);
    EXPECT_EQ(game.Layout().size(), 2u);
}

TEST(TownPlay, TheChoiceWaitsUnderANoticeOrTheShopAndKeepsTheTownStill) {
    TownPlaytest game;
    game.Remote("choiceForBuilding", true).Remote("puShopFeedback", true);
    game.OpenTown(7);
    game.WinALevel();
    game.Run(1s);
    // An ASSERT, because without the notice the check that the choice can't be pressed would say
    // nothing about waiting.
    ASSERT_TRUE(game.IsOpen("BoosterPackReminderController"));
    EXPECT_FALSE(game.CanPress("chooseButton"));
    game.Press("closeButton");
    EXPECT_TRUE(game.CanPress("chooseButton"));

    // This opens the shop from the coin counter. The choice stays behind it and must be usable
    // again once the shop is closed.
    game.Press("currentButton");
    game.Run(1s);
    EXPECT_FALSE(game.CanPress("chooseButton"));
    game.ui().shopUi()->Show(false);
    game.Run(1s);
    // The choice is back but not yet answered, so the town below must not take drags or taps.
    // Choosing gives the input back.
    EXPECT_FALSE(game.town().AllowInput);
    game.Press("chooseButton");
    EXPECT_TRUE(game.town().AllowInput);
}

TEST(TownPlay, ANoticeWaitsForTheOfferOfOneMoreBuildingAndComesAgainAtEachEndOfBuildMode) {
    TownSave_0_1 save;
    save.unlockedBuildings = {Waiting()};
    TownPlaytest game;
    game.PlantTown(save);
    game.Remote("choiceForBuilding", true).Remote("puShopFeedback", true);
    game.OpenTown(8);
    game.Run(1s);
    EXPECT_FALSE(game.IsOpen("BoosterPackReminderController"));
    // Build mode ends three times: once by placing the waiting building and twice by moving it.
    // Each end must bring the notice again.
    for (int exit = 0; exit < 3; ++exit) {
        SCOPED_TRACE(exit);
        game.Press(exit == 0 ? "buildButton" : "moveButton");
        game.Press("confirmButton");
        // Popups that follow build mode do not have to open in the same frame, so they get a
        // second before the checks.
        game.Run(1s);
        // The offer comes once a visit, and before the notice.
        EXPECT_EQ(game.IsOpen("RvBuildingController"), exit == 0);
        if (exit == 0) {
            EXPECT_FALSE(game.IsOpen("BoosterPackReminderController"));
            game.Press("OnCloseButtonClicked");
            game.Run(1s);
        }
        EXPECT_TRUE(game.IsOpen("BoosterPackReminderController"));
        game.Press("closeButton");
        game.Run(1s);
        EXPECT_FALSE(game.IsOpen("BoosterPackReminderController"));
        // Selects the building again, so that the next pass finds its move button. The layout
        // holds only this one, as the offer of a second was closed.
        game.Tap(
            game.OnScreen(game.town()
                              .Grid()
                              .GetBuilding(game.Layout().begin()->second.first, game.Layout().begin()->second.second)
                              ->VisualCenter()));
    }
}

TEST(TownPlay, TheBattleNameIsAskedOnceTheWaitingBuildingIsPlacedAndOnlyOnce) {
    TownSave_0_1 save;
    save.unlockedBuildings = {Waiting()};
    TownPlaytest game;
    game.PlantTown(save);
    // With an empty list no tutorial counts as done, so the battle name is still to be asked.
    game.Remote("fakeMultiplayer", true).Player("_tutorials", Json::NewArray());
    game.OpenTown(10);
    game.Run(1s);
    EXPECT_FALSE(game.IsOpen("BattleModeTutorialUi"));
    // The first two buttons place the waiting building. The third answers the question for the
    // name, which must have opened by then.
    for (const char* button : {"buildButton", "confirmButton", "OnOkButtonClicked"}) game.Press(button);
    game.Run(1s);
    EXPECT_FALSE(game.IsOpen("BattleModeTutorialUi"));
    game.Press("OnBattleModePressed");
}

TEST(TownPlay, AtTheLevelOfTheirUnlockTheTownsNoticesComeBeforeTheBattleNameAndItsHand) {
    TownPlaytest game;
    game.Remote("fakeMultiplayer", true).Remote("piggyBankEnabled", true).Player("_tutorials", Json::NewArray());
    game.OpenTown(10);
    game.Run(2s);
    ASSERT_TRUE(game.IsOpen("PiggyBankUnlockController"));
    EXPECT_FALSE(game.IsOpen("BattleModeTutorialUi"));
    // One popup at a time: closing the first lets the next one in the order open.
    game.Press("closeButton");
    game.Run(1s);
    EXPECT_TRUE(game.IsOpen("BattleModeTutorialUi"));
    EXPECT_FALSE(game.IsOpen("PiggyBankUnlockController"));
}

TEST(TownPlay, BattleModeShowsItsArenaToACameraThatDraws) {
    TownPlaytest game;
    // The tutorial is marked as done, so that its popup does not stand in the way of the battle
    // button.
    game.Remote("fakeMultiplayer", true).Player("_tutorials", ToJson(std::vector<std::string>{"BATTLE_MODE"}));
    game.OpenTown(12);
    const auto seen = [] {
        // Being active is not enough for the avatar to be seen. Some enabled camera must also draw
        // its layer and have it in front and inside the screen. The first camera that does so
        // decides.
        const Ref<MainScene> menu = FindInScene<MainScene>();
        const Object& unit = menu->avatar->object();
        for (const Ref<Camera>& camera : FindAllInScene<Camera>()) {
            if (!camera->enabled() || !camera->object().activeInHierarchy() ||
                !(camera->cullingMask & MaskOf(unit.layer())))
                continue;
            // A point behind the camera can still land inside the screen's rectangle, so its depth
            // z has to be above 0 as well.
            const Vec3 point = camera->WorldToScreenPoint(unit.position());
            if (point.z > 0 && Rect{0, 0, float(Screen::Width()), float(Screen::Height())}.Contains(Vec2(point)))
                return unit.activeInHierarchy();
        }
        return false;
    };
    EXPECT_FALSE(seen());
    game.Press("OnBattleModePressed");
    game.Run(1s);
    EXPECT_TRUE(seen());
    EXPECT_TRUE(game.CanPress("OnPlayPressed"));
    // The town's camera buttons would turn a town that is not there.
    EXPECT_FALSE(game.CanPress("recenterButton") || game.CanPress("RotateView"));
    game.Press("OnCampaignModePressed");
    game.Run(1s);
    EXPECT_FALSE(seen());
    // Going back must turn the town's own camera on again, and its buttons with it.
    EXPECT_TRUE(game.camera().enabled());
    EXPECT_TRUE(game.CanPress("recenterButton"));
}

// Radius 4 gives cells 21 to 29, and any three cells in a row there hold exactly one of 22, 25 and
// 28. So every square of three by three covers one of the nine crossings. Seven get a cottage, the
// middle is left out for the town centre, and 22, 22 stays free because 22 + 22 is not above 44.
TEST(TownPlay, GrowsWhenTheLargestBuildingWouldNotFit) {
    TownSave_0_1 save;
    save.unlockedBuildings = {Waiting()};
    // These leave room for three by three only in the nearest corner.
    for (const int x : {22, 25, 28})
        for (const int z : {22, 25, 28})
            if ((x != 25 || z != 25) && x + z > 44)
                save.placedBuildings.push_back(Cottage(Format("{0}_{1}", x, z), x, z));
    TownPlaytest game;
    game.PlantTown(save);
    game.OpenTown();
    // The cottages block the area only at this radius, so a different one would make the rest of
    // the test meaningless.
    ASSERT_EQ(game.profile().Radius(), 4);
    game.Press("buildButton");
    // The middle of cell 22, 22. A cottage there takes the last room for three by three, and the
    // radius goes from 4 to 5.
    game.Tap(game.OnScreen({22.5f, 0, 22.5f}));
    game.Press("confirmButton");
    EXPECT_EQ(game.profile().Radius(), 5);
}

TEST(TownPlay, PansZoomsAndTurns) {
    TownPlaytest game;
    game.OpenTown();
    const Vec2 middle = game.OnScreen(game.town().TownCenter()->VisualCenter());
    // The ground must follow the finger, so the town centre ends as far from its old place as the
    // pointer went, within 2 pixels. Starting on a building must not select it.
    game.Drag(middle, middle + Vec2(-90, 60));
    EXPECT_LT(Distance(game.OnScreen(game.town().TownCenter()->VisualCenter()), middle + Vec2(-90, 60)), 2);
    EXPECT_FALSE(game.town().SelectedBuilding());
    game.Press("townInfoButton");
    EXPECT_LT(Distance(game.OnScreen(game.town().TownCenter()->VisualCenter()), middle), 2);

    game.Pointer(Phase::Move, middle);
    // A scroll far beyond the range, so the size stops at its upper limit of 10.
    game.Send(ScrollEvent{-50});
    EXPECT_EQ(game.camera().orthographicSize, 10);

    // Two fingers go from 20 to 300 pixels apart, fifteen times as far. From size 10 that would
    // lead well below 5, so the lower limit is what holds. Both fingers are lifted again, or they
    // would disturb the presses that follow.
    game.Pointer(Phase::Down, middle, 0);
    game.Pointer(Phase::Down, middle + Vec2(0, 20), 1);
    game.Pointer(Phase::Move, middle + Vec2(0, 300), 1);
    game.Pointer(Phase::Up, middle + Vec2(0, 300), 1);
    game.Pointer(Phase::Up, middle, 0);
    EXPECT_EQ(game.camera().orthographicSize, 5);
    EXPECT_FALSE(game.town().SelectedBuilding());

    // All three presses come before the run, which gives the camera time to settle near 270
    // degrees.
    for (int turn = 0; turn < 3; ++turn) game.Press("RotateView");
    game.Run(2s);
    EXPECT_NEAR(game.camera().object().eulerAngles().y, 270, 0.5f);
}

TEST(TownPlay, TheCameraPansOverTheTownAsItIsNowAndALittleWater) {
    for (const int radius : {4, 9}) {
        TownSave_0_1 save;
        save.level = radius == 4 ? 0 : 9;
        save.radius = radius;
        TownPlaytest game;
        game.PlantTown(save);
        game.OpenTown();
        // Half of the grid is 25, and the extra 0.5 leads to the middle of the centre cell, at
        // 25.5.
        const Vec3 middle = Vec3(game.town().Grid().Size()) * 0.5f + Vec3(0.5f, 0, 0.5f);
        const Object& rig = game.town().CamController()->object();
        const Vec2 centre = Vec2(Screen::Size()) * 0.5f;
        for (const Vec2& way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            // Six long drags one way are meant to run into the limit. The largest distance is
            // kept, measured half a second after each drag, when the rig has had time to settle.
            float farthest = 0;
            for (int drag = 0; drag < 6; ++drag) {
                game.Drag(centre - way * 200.f, centre + way * 200.f);
                game.Run(0.5s);
                const Vec3 away = rig.position() - middle;
                farthest = std::max({farthest, std::abs(away.x), std::abs(away.z)});
            }
            // For radius 4 the rig may get between 4 and 6.01 away from the middle. Less would
            // hide the edge of the town, and more would show too much water.
            EXPECT_LE(farthest, float(radius) + 2.01f) << radius;
            EXPECT_GE(farthest, float(radius)) << radius;
        }
    }
}

TEST(TownPlay, TheCrownCounterStandsClearOfTheTownsNameAndOfTheCoins) {
    TownPlaytest game;
    game.Cohort("crown_collection");
    game.Player("crowns", 14);
    game.OpenTown(22);
    game.Run(1s);
    ASSERT_TRUE(game.IsOpen("CoinContainerUi"));
    // The text's parent is measured and not the text, because the background around the number
    // must not touch anything either.
    const auto pillOf = [](const CoinContainerUi& counter) {
        return counter.coinText->object().parent()->Get<RectTransform>()->screenRect();
    };
    const Rect crowns = pillOf(*game.ui().crownContainerUi()), coins = pillOf(*game.ui().coinContainerUi());
    // A hidden counter would have a rectangle too, and the checks below could pass without
    // anything on the screen.
    ASSERT_TRUE(game.ui().crownContainerUi()->object().activeInHierarchy());
    const auto overlaps = [](const Rect& a, const Rect& b) {
        // Strict comparisons, so two rectangles that only share an edge do not overlap.
        return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
    };
    EXPECT_FALSE(overlaps(crowns, coins));
    // Goes through all graphics of the town's info, so the crowns must keep clear of its pictures
    // as well as its name.
    for (const Ref<Graphic>& part : FindInScene<TownInfoController>()->object().GetAllInChildren<Graphic>())
        EXPECT_FALSE(overlaps(crowns, part->Get<RectTransform>()->screenRect())) << part->name();
}

TEST(TownPlay, KeepsBuildingsItDoesNotKnowAndLoadsTheRest) {
    TownSave_0_1 save;
    save.placedBuildings = {
        Cottage("kept", 21, 21), {"lost", "NoSuchBuilding", 22, 22, 1}, {"Cottage_1", "", 28, 28, 3}};
    save.unlockedBuildings = {{"NoSuchRow", "", 0, 0, 1}};
    TownPlaytest game;
    game.PlantTown(save);
    game.OpenTown();
    // One for the placed building with unknown data and one for the waiting row that does not
    // exist.
    EXPECT_EQ(game.Logged("is unknown"), 2);

    // The one whose size has changed is offered again.
    EXPECT_EQ(game.Layout().size(), 1u);
    game.Press("buildButton");
    game.Press("confirmButton");
    EXPECT_TRUE(game.IsOpen("MainMenuUi"));
    game.Quit();
    const Json saved = game.ReadJson("town_save.json");
    // The kept cottage, the unknown building and Cottage_1, which has just been placed again. An
    // entry that can't be loaded must still be written back, or it would be lost for good.
    EXPECT_EQ(saved["placedBuildings"].AsArray().size(), 3u);
    EXPECT_EQ(saved["unlockedBuildings"][0]["achievementId"], "NoSuchRow");
}

TEST(TownPlay, ABuildingStaysOnItsCellWhenNothingFitsNearTheNewOne) {
    TownPlaytest game;
    game.PlantTown(AlmostLevelledUp());
    game.OpenTown();
    const auto building = game.town().Grid().GetBuilding(22, 29);
    // The cell is so far outside the grid that the search finds no place near it. Both the grid
    // entry and the object must then stay at 22, 29.
    game.town().MoveBuilding(building, {-200, 0, -200});
    EXPECT_EQ(game.town().Grid().GetBuilding(22, 29), building);
    EXPECT_EQ(building->object().position(), Vec3(22, 0, 29));
}

TEST(TownPlay, ALargeBuildingsFootprintStaysUnderItWhileItIsDragged) {
    TownSave_0_1 save;
    save.level = 9;
    save.radius = 9;
    save.placedBuildings = {{"bank", "Bank", 19, 29, 1}, {"barn", "Barn", 29, 21, 1}};
    TownPlaytest game;
    game.PlantTown(save);
    game.OpenTown();
    const auto indicator = game.town().placementIndicator;
    for (const auto& [x, z] : {std::pair{19, 29}, {29, 21}}) {
        const auto building = game.town().Grid().GetBuilding(x, z);
        ASSERT_TRUE(building);
        game.Tap(game.OnScreen(building->VisualCenter()));
        game.Press("moveButton");

        // Slowly, so that the footprint catches up with the finger at each stop.
        const Vec3 start = building->VisualCenter();
        game.Pointer(Phase::Down, game.OnScreen(start));
        for (const Vec3& step : {Vec3(-1.2f, 0, 0.4f), Vec3(-2.6f, 0, -1.3f), Vec3(-3.1f, 0, -2.8f)}) {
            game.Pointer(Phase::Move, game.OnScreen(start + step));
            game.Run(1s);
            // The position is a corner cell, so the offset to the centre is added before
            // comparing. The footprint sits on whole cells while the building follows the finger,
            // so they may differ by up to half a cell.
            const Vec3 footprintMiddle = indicator->Position() + building->CenterOffset();
            EXPECT_LE(std::abs(footprintMiddle.x - building->WorldVisualCenter().x), 0.5f) << building->Data().Id();
            EXPECT_LE(std::abs(footprintMiddle.z - building->WorldVisualCenter().z), 0.5f) << building->Data().Id();
        }
        // Read before the finger is lifted: the building must land on the cells the player was
        // last shown, not on a newly searched place.
        const Vec3 shown = indicator->Position();
        game.Pointer(Phase::Up, game.OnScreen(start + Vec3(-3.1f, 0, -2.8f)));
        game.Step();
        EXPECT_EQ(Vec3(building->Position()), shown) << building->Data().Id();
        game.Press("confirmButton");
    }
    ExpectTheSameTownAfterARestart(game);
}

TEST(TownPlay, ACancelledBuildingWaitsForTheNextVisit) {
    TownSave_0_1 save;
    save.unlockedBuildings = {Waiting()};
    save.villagerCount = 20;
    TownPlaytest game;
    game.PlantTown(save);
    game.OpenTown();
    // Counts the villagers who are not inside a building, by counting the value false of
    // InBuilding.
    const auto crowd = [] {
        return std::ranges::count(FindAllInScene<NPCEmojiHandler>(), false,
                                  [](auto& each) { return each->InBuilding; });
    };
    // Twenty villagers have no home yet, but only 15 of them are shown walking about.
    EXPECT_EQ(crowd(), 15);

    game.Press("buildButton");
    // Leaves build mode without a confirm. The building goes out of the layout but stays unlocked,
    // so the next visit offers it again.
    FindInScene<TownBuilderController>()->Unfocus();
    EXPECT_TRUE(game.Layout().empty());
    game.Revisit();
    // Leaves 5 villagers, below the number shown at most. The cottage then takes one in, and 4 are
    // left both in the crowd and on the label.
    game.town().TownRegistry().AddVillagers(-15);
    game.Press("buildButton");
    game.Press("confirmButton");
    game.Step();
    EXPECT_EQ(crowd(), 4);
    EXPECT_TRUE(game.Shows("Homes needed: 4"));
}

TEST(TownPlay, RisesALevelEveryFewWins) {
    TownPlaytest game;
    game.OpenTown();
    int lastRise = 0;
    for (int level = 1; level <= 45; ++level) {
        const int before = game.profile().Level();
        game.town().UnlockGameLevel(level);
        // Also has to deal with the gifts that a new town level unlocks, or the check for an empty
        // list below fails.
        game.town().PlaceAllBuildings();
        game.Step(3);
        if (game.profile().Level() > before) lastRise = level;
        // At most six game levels in a row may pass without a rise. As lastRise starts at 0, the
        // first one has to come by level 7.
        ASSERT_LT(level - lastRise, 7) << "at level " << level;
        ASSERT_TRUE(game.profile().UnlockedBuildings().empty()) << "no room at level " << level;
    }
    // After 45 game levels the town must still have levels left to reach.
    EXPECT_LT(game.profile().Level(), game.town().TownProgressionData().TownExpProgressionData().GetMaxLevel());
}

} // namespace

// Over a tall tower and a short house alike, at both ends of the zoom, the name and the sign of a move hug the roof of
// the building that moves, or the player can't tell which one it is.
TEST(TownPlay, TheNameAndTheSignOfAMoveStandJustOverTheRoofOfTheBuildingThatMoves) {
    TownSave_0_1 save;
    save.level = 9;
    save.radius = 9;
    save.placedBuildings = {{"tower", "ClockTower", 19, 29, 1}, {"house", "Cottage", 29, 21, 1}};
    TownPlaytest game;
    game.PlantTown(save);
    game.OpenTown();
    const auto panel = FindInScene<TownBuilderController>()->selectedBuildingController;
    // Each value is far more than the range of the zoom, so the camera stops at one end and then
    // at the other.
    for (const float zoom : {50.f, -50.f}) {
        game.Pointer(Phase::Move, game.OnScreen(game.town().TownCenter()->VisualCenter()));
        game.Send(ScrollEvent{zoom});
        game.Run(1s);
        for (const auto& [x, z] : {std::pair{19, 29}, {29, 21}}) {
            const auto building = game.town().Grid().GetBuilding(x, z);
            ASSERT_TRUE(building);
            game.Tap(game.OnScreen(building->VisualCenter()));
            game.Press("moveButton");
            game.Run(1s);

            // The middle of the top of the building, where its roof has its ridge or its spire, as the camera sees it.
            const Bounds model = Model::Load(building->Data().design.model).mesh->bounds();
            // Only the height of the model's top is added to the visual centre, which gives the
            // point above the middle of the building. Screen y grows upwards, so the sign's lower
            // edge, min().y, is what should lie near it.
            const float roof =
                game.camera().WorldToScreenPoint(building->WorldVisualCenter() + Vec3(0, model.max.y, 0)).y;
            const float middle = game.camera().WorldToScreenPoint(building->WorldVisualCenter()).x;
            const Rect sign = panel->movementActiveView->Get<RectTransform>()->screenRect();
            const Rect name = panel->buildingNameLocalizer->text->rectTransform().screenRect();
            const std::string what = building->Data().Id() + Format(" at zoom {0}", zoom);
            // The distance is in pixels and the same at both ends of the zoom, so a fixed offset
            // in world units, which grows on the screen when the camera is near, would not do.
            EXPECT_NEAR(sign.min().y, roof, 16) << what;
            EXPECT_NEAR(sign.center().x, middle, 2) << what;
            // The name stands on top of the sign: its lower edge may be at most 16 pixels above or
            // below the sign's upper edge.
            EXPECT_GE(name.min().y, sign.max().y - 16) << what;
            EXPECT_LE(name.min().y, sign.max().y + 16) << what;
            // Confirmed without a drag, so the building stays on its cell, where the next zoom
            // looks for it again.
            game.Press("confirmButton");
        }
    }
}
