/*
 * Checks the five regions from three sides: the bar that shows progress towards the next one, the
 * manager that keeps one landscape standing, and the player's save that remembers a purchase. The
 * first and last tests build single parts in a Sandbox, and the others run the game. A region
 * lasts 15 levels counted from 0, and the order wraps from desert to forest. Landscapes are
 * counted after a frame where one has just been replaced or cleared.
 */
#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/kit/Kit.h"
#include "tests/support/Playtest.h"
#include "tests/support/SdkEvents.h"
#include "world/regions/RegionObject.h"
#include "world/regions/RegionProgressUi.h"
#include "world/regions/RegionsManager.h"
#include "world/regions/templates/RegionTemplates.h"

namespace {

using enum RegionsManager::VisualRegion;

TEST(Regions, TheBarShowsTheNextRegionAndTheLevelsOfThisOne) {
    Sandbox game;
    const auto regions = BuildRegionsManager(Object::Create("Regions"));
    const Ref<RegionProgressUi> bar = BuildRegionProgress(kit::Canvas("Canvas"));

    // The pairs sit on the borders: 14 is the last level of the first region, 15 the first of the
    // second, and 75 starts the round again.
    for (auto [level, next] : {std::pair{0, BEACH}, {14, BEACH}, {15, ICE}, {74, FOREST}, {75, BEACH}}) {
        bar->Refresh(level);
        EXPECT_EQ(bar->icon->sprite, regions->GetRegionIcon(next)) << level;
    }
    bar->Refresh(20);
    std::string milestones;
    for (const auto& node : bar->nodes)
        milestones += node->numberText->text + (node->fill->color == node->onFillColor ? "* " : " ");
    // The numbers count from 1. Level 20 is the 21st, so the milestones 16 and 19 are reached and
    // 22 is not.
    EXPECT_EQ(milestones, "16* 19* 22 25 ");

    bar->AnimateBetweenLevels(29);
    // Level 29 is 14 levels into the region that began at 15, so the bar starts at 14/15 and then
    // fills up to 1 without wrapping to 0.
    EXPECT_NEAR(bar->fill->fillAmount, 14.f / 15, 1e-5);
    game.Step(3);
    EXPECT_NE(bar->icon->object().localScale().x, 1);
    game.Run(1s);
    EXPECT_EQ(bar->fill->fillAmount, 1);
}

TEST(Regions, OneLandscapeStandsAtATimeAndAStandingOneIsKeptForTheMatch) {
    Playtest game;
    game.StartAtMenu();
    RegionsManager& regions = *RegionsManager::Instance();
    const auto standing = [&] { return regions.object().GetAllInChildren<RegionObject>(); };

    regions.ClearRegion();
    regions.Init(2, game.hub().PlayerRegistry());
    EXPECT_EQ(standing().at(0)->name(), "Region_lava");
    regions.LoadEnvironment(ICE);
    // The ice is already standing, so this call must keep it and not load another landscape.
    regions.Init(0, game.hub().PlayerRegistry());
    game.Step();
    ASSERT_EQ(standing().size(), 1u);
    EXPECT_EQ(standing()[0]->name(), "Region_ice");
    EXPECT_EQ(regions.CurrentRegion, game.hub().PlayerRegistry()->CurrentRegion());

    regions.ShowRegion(false);
    // Hiding the landscape still leaves one light to be found. Only ClearRegion empties the
    // manager.
    EXPECT_EQ(regions.object().GetAllInChildren<Light>().size(), 1u);
    regions.ClearRegion();
    game.Step();
    EXPECT_EQ(regions.object().childCount(), 0);
}

TEST(Regions, BuyingTheOneAfterTheDesertGivesTheForestAndIsReported) {
    Playtest game;
    game.StartAtMenu();
    RegionsManager::Instance()->LoadEnvironment(DESERT);
    // Listening starts after the desert is loaded, so the first event recorded comes from the
    // purchase.
    SdkEvents events;
    events.Listen();
    RegionsManager::Instance()->LoadNextEnvironment();
    EXPECT_EQ(game.hub().PlayerRegistry()->CurrentRegion(), FOREST);
    EXPECT_EQ(events.Named("region_unlocked").at(0)["region_name"].AsString(), "FOREST");
    EXPECT_EQ(events.Named("region_unlocked").at(0)["region_number"].AsInt(), 0);
}

TEST(Regions, ABoughtRegionStaysThePlayersThroughHardLevelsAndRestarts) {
    Playtest game;
    // Any count but one comes back as text, so a doubled or missing landscape fails the comparison
    // and says how many there were.
    const auto landscape = [] {
        const auto standing = RegionsManager::Instance()->object().GetAllInChildren<RegionObject>();
        return standing.size() == 1 ? standing[0]->name() : fmt::format("{} landscapes", standing.size());
    };
    const auto play = [&](int level) {
        game.Quit();
        // The level is changed between quitting and booting, so the new run reads it from the
        // start.
        game.Player("currentLevel", level).Boot();
        ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("MainMenuUi"); }));
        game.Press("_OnPlayButtonPressed");
        ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("HudUi"); }));
    };

    game.Player("coins", 1500).StartAtMenu(6);
    game.Press("_OnNewRegionClicked");
    EXPECT_EQ(game.hub().Coins(), 500);
    game.Run(2s);
    play(6);
    EXPECT_EQ(landscape(), "Region_beach");

    // A hard level is played on lava, and leaves the beach the player's.
    play(10);
    // The lava check means something only if level 10 really is a hard one.
    ASSERT_GT(game.hub().GetLevelDifficulty(), 0);
    EXPECT_EQ(landscape(), "Region_lava");
    game.Run(2s);
    play(6);
    EXPECT_EQ(landscape(), "Region_beach");
    EXPECT_EQ(game.hub().Coins(), 500);
    EXPECT_EQ(RegionsManager::Instance()->NextEnvironment(), ICE) << "the beach is not for sale again";
    EXPECT_EQ(game.ReadJson("player_save.json")["currentRegion"].AsInt(), BEACH);
}

TEST(Regions, ShadowsGoOnlyAfterFiveSecondsOfPlayAtALowFrameRate) {
    Sandbox game;
    const auto sun = Instantiate(RegionTemplate(FOREST))->Lights->GetInChildren<Light>();
    const auto runAt = [&](int framesPerSecond, int seconds) {
        for (int frame = 0; frame < framesPerSecond * seconds; ++frame) game.StepSlowly(1.0s / framesPerSecond);
    };

    // The slow stretches add up to 12 seconds, but each lasts 4 and is followed by smooth play,
    // which must start the count again.
    for (int stutter = 0; stutter < 3; ++stutter) runAt(10, 4), runAt(60, 5);
    // With time stopped, ten slow seconds must not count as play.
    Time::SetScale(0);
    runAt(10, 10);
    Time::SetScale(1);
    EXPECT_TRUE(sun->shadows);
    // Seven slow seconds in a row pass the limit of five.
    runAt(10, 7);
    EXPECT_FALSE(sun->shadows);
    EXPECT_EQ(sun->shadowStrength, 0);
}

} // namespace
