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

    for (auto [level, next] : {std::pair{0, BEACH}, {14, BEACH}, {15, ICE}, {74, FOREST}, {75, BEACH}}) {
        bar->Refresh(level);
        EXPECT_EQ(bar->icon->sprite, regions->GetRegionIcon(next)) << level;
    }
    bar->Refresh(20);
    std::string milestones;
    for (const auto& node : bar->nodes)
        milestones += node->numberText->text + (node->fill->color == node->onFillColor ? "* " : " ");
    EXPECT_EQ(milestones, "16* 19* 22 25 ");

    bar->AnimateBetweenLevels(29);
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
    regions.Init(0, game.hub().PlayerRegistry());
    game.Step();
    ASSERT_EQ(standing().size(), 1u);
    EXPECT_EQ(standing()[0]->name(), "Region_ice");
    EXPECT_EQ(regions.CurrentRegion, FOREST);

    regions.ShowRegion(false);
    EXPECT_EQ(regions.object().GetAllInChildren<Light>().size(), 1u);
    regions.ClearRegion();
    game.Step();
    EXPECT_EQ(regions.object().childCount(), 0);
}

TEST(Regions, BuyingTheOneAfterTheDesertGivesTheForestAndIsReported) {
    Playtest game;
    game.StartAtMenu();
    RegionsManager::Instance()->LoadEnvironment(DESERT);
    SdkEvents events;
    events.Listen();
    RegionsManager::Instance()->LoadNextEnvironment();
    EXPECT_EQ(game.hub().PlayerRegistry()->CurrentRegion(), FOREST);
    EXPECT_EQ(events.Named("region_unlocked").at(0)["region_name"].AsString(), "FOREST");
    EXPECT_EQ(events.Named("region_unlocked").at(0)["region_number"].AsInt(), 0);
}

TEST(Regions, ShadowsGoOnlyAfterFiveSecondsOfPlayAtALowFrameRate) {
    Sandbox game;
    const auto sun = Instantiate(RegionTemplate(FOREST))->Lights->GetInChildren<Light>();
    const auto runAt = [&](int framesPerSecond, int seconds) {
        for (int frame = 0; frame < framesPerSecond * seconds; ++frame) game.StepSlowly(1.0s / framesPerSecond);
    };

    for (int stutter = 0; stutter < 3; ++stutter) runAt(10, 4), runAt(60, 5);
    Time::SetScale(0);
    runAt(10, 10);
    Time::SetScale(1);
    EXPECT_TRUE(sun->shadows);
    runAt(10, 7);
    EXPECT_FALSE(sun->shadows);
    EXPECT_EQ(sun->shadowStrength, 0);
}

} // namespace
