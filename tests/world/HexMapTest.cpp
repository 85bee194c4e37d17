/*
 * Plays the game through the Playtest driver and checks how the player's territory on the planet
 * grows, is saved and outlasts restarts. Growth is animated, so an early tile count is compared
 * with a later one, while world_save.json must already hold the full result when the player leaves
 * midway. A centre tile with complete rings of 6, 12 and 18 makes 37 tiles, the figure that the
 * ring checks rest on. Two further tests follow the runners and turn the planet by dragging.
 */
#include <gmock/gmock.h>

#include "flow/GameManager.h"
#include "match/levels/LevelSets.h"
#include "tests/support/Autoplayer.h"
#include "tests/support/Board.h"
#include "tests/support/Playtest.h"
#include "tests/world/Territory.h"
#include "world/hexsphere/MobileUnit.h"

TEST(HexMap, GrowsARingALevelTileByTileAndKeepsItAcrossARestart) {
    Playtest game;
    game.Remote("MetaMode", 1).StartAtMenu(3);
    game.Run(1.2s);
    // More than 1 + 6 = 7 but fewer than 7 + 12 = 19 tiles means that the first ring is complete
    // and the second is still filling.
    EXPECT_THAT(Territory().size(), testing::AllOf(testing::Gt(7u), testing::Lt(19u)));
    EXPECT_EQ(game.ReadJson("world_save.json")["level"], 3);
    game.Run(3s);
    const auto grown = Territory();
    EXPECT_EQ(grown.size(), 1u + 6 + 12 + 18);

    game.Boot();
    game.Run(2s);
    EXPECT_EQ(Territory(), grown);
    // The save lists 36 ids for a territory of 37, so one held tile is not in the list.
    EXPECT_EQ(game.ReadJson("world_save.json")["playerTileIds"].size(), 36u);
}

TEST(HexMap, AWinAddsARingThatOutlastsTheNextMatchAndARestart) {
    Playtest game;
    const auto backOnThePlanet = [&](std::string_view button) {
        ASSERT_TRUE(game.RunUntil([&] { return game.CanPress(button); }, 20s));
        game.Press(button);
        ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "HexMapScene"; }));
    };
    game.Remote("MetaMode", 1).StartAtMenu(2);
    *LevelFile::Substitute = Board().Blue(40).Red(1).Still().Text();
    game.Press("_OnPlayButtonPressed");
    {
        Autoplayer player(game);
        ASSERT_TRUE(game.RunUntil([] { return *GameManager::s_LevelSucceeded; }, 60s));
    }
    backOnThePlanet("_OnGreenButtonClicked");
    EXPECT_LT(Territory().size(), 1u + 6 + 12 + 18) << "the player watches it grow";
    game.Run(3s);
    const auto grown = Territory();
    EXPECT_EQ(grown.size(), 1u + 6 + 12 + 18);

    game.Press("_OnPlayButtonPressed");
    game.Press("_OnBackButtonPressed");
    backOnThePlanet("_OnContinueButtonClicked");
    EXPECT_EQ(Territory(), grown);

    game.Boot();
    game.Run(1s);
    EXPECT_EQ(Territory(), grown);
}

TEST(HexMap, LosesNoRingWhenThePlayerLeavesWhileItGrows) {
    for (bool quits : {true, false}) {
        Playtest game;
        game.Remote("MetaMode", 1).StartAtMenu(3);
        if (quits) {
            game.Quit();
        } else {
            game.Press("_OnPlayButtonPressed");
            ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "JSONLevels"; }, 1s));
        }
        EXPECT_EQ(game.ReadJson("world_save.json")["playerTileIds"].size(), 36u) << "quits: " << quits;
    }
}

TEST(HexMap, IsStillGrowingAfterManyWinsAndSendsRunnersBetweenItsTowers) {
    Playtest game;
    game.Remote("MetaMode", 1).StartAtMenu(30);
    game.Boot();
    game.Run(4s);
    // More than 100 tiles must still be free. The subtraction is unsigned, so it needs a planet of
    // at least 100 tiles.
    EXPECT_LT(Territory().size(), size_t(FindInScene<Hexsphere>()->TileCount) - 100);
    const auto runners = FindAllInScene<MobileUnit>();
    ASSERT_GT(runners.size(), 3u);
    EXPECT_TRUE(game.RunUntil([&] { return !runners[0]->isLive(); }));
    EXPECT_FALSE(runners[0]->currentTile->PlacedObjects.empty());
}

TEST(HexMap, TurnsWithADragButNotWithAPressOnTheMenu) {
    Playtest game;
    game.Remote("MetaMode", 1).StartAtMenu(1);
    const Object& planet = FindInScene<Hexsphere>()->object();
    // This is the planet's own point that now lies at (0, 0, -20) in the world. Transformed back
    // after a drag, it shows whether the planet has turned.
    const Vec3 facing = planet.InverseTransformPoint({0, 0, -20});
    game.Drag({270, 110}, {500, 500}, 30);
    EXPECT_LT(Distance(planet.TransformPoint(facing), {0, 0, -20}), 1e-3f);
    game.Drag({200, 480}, {400, 480}, 30);
    EXPECT_GT(planet.TransformPoint(facing).x, 3);
}
