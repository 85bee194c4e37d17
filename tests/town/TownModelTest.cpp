/*
 * Checks the rules of the town's grid, its registry and its shipped tables, mostly without going
 * through the screens. The grid tests share a fixture whose plain blocks go into a Town and a
 * TownRegistry, and a test that needs a build area calls Construct first. The table tests open a
 * town through TownPlaytest and read the progression data. One more test loads every building file
 * and measures its model against the cells it may cover.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Model.h"
#include "foundation/localisation/LocManager.h"
#include "tests/support/TownPlaytest.h"
#include "town/life/Walkers.h"
#include "town/templates/TownTemplates.h"

namespace {

/// An empty grid of 50 by 50, and plain blocks to put on it.
class TownGrid : public testing::Test {
protected:
    // The achievement keeps a pointer to the data, so the data must not move when more blocks are
    // added. A deque keeps its elements in place on emplace_back. The id is copied into the object
    // first and moved from only afterwards.
    ZrkTown::Building& Block(int side, std::string id = "block") {
        BuildingData& data = kinds.emplace_back();
        data.name = "Block";
        data.size = Vec3i(side);
        const auto building = Object::Create(id).Add<ZrkTown::Building>();
        building->SetData(data);
        building->SetAchievement({std::move(id), &data});
        return *building;
    }

    // Declared before the game, so it is destroyed after it and outlives the buildings that point
    // into it.
    std::deque<BuildingData> kinds;
    Sandbox game;
    TownRegistry registry;
    Town town;
};

TEST_F(TownGrid, SpiralStartsBelowAndThenWindsOutward) {
    const Vec2 first[] = {{0, -1}, {0, 0},   {1, 0},  {1, 1},  {0, 1},  {-1, 1},
                          {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {2, -1}, {2, 0}};
    for (int n = 0; n < int(std::size(first)); ++n) EXPECT_EQ(XZ(Town::Spiral(n)), first[n]) << n;

    // The cell {0, -1} comes twice, at index 0 and again at index 8 as part of the first ring, so
    // there are fewer distinct cells than steps.
    std::set<std::pair<float, float>> seen;
    for (int n = 0; n < Town::SearchCount; ++n) seen.emplace(Town::Spiral(n).x, Town::Spiral(n).z);
    EXPECT_EQ(seen.size(), 4999u);
}

TEST_F(TownGrid, TakesOnlyFootprintsThatFitTheBuildArea) {
    town.Construct(0, 25, registry);
    ZrkTown::Building &large = Block(2), &small = Block(1);
    // With radius 0 the area is the single cell 25, 25, so a block of two by two has no position
    // at all.
    EXPECT_FALSE(town.PlaceBuilding(large, {25, 0, 25}));
    EXPECT_TRUE(town.GetBuildingPositions(large).empty());
    // The asked cell is far outside the area. The block goes to the nearest cell that takes it,
    // here the only one, which fills the area to 1.
    EXPECT_TRUE(town.PlaceBuilding(small, {3, 0, 40}));
    EXPECT_EQ(small.object().position(), Vec3(25, 0, 25));
    EXPECT_EQ(town.GetFillRatio(), 1);

    town.SetRadius(2);
    EXPECT_EQ(registry.TownProfile().Radius(), 2);
    EXPECT_TRUE(town.IsValidPosition(23, 27));
    EXPECT_FALSE(town.IsValidPosition(28, 25));
    // Radius 2 allows cells 23 to 27. The corner 27, 26 is inside, but a side of 2 also needs cell
    // 28.
    EXPECT_FALSE(town.IsValidPosition({2, 0, 2}, {27, 0, 26}));
    // Each square of three by three within cells 23 to 27 covers the middle cell 25, so one small
    // block there rules out all of them.
    EXPECT_FALSE(town.HasSpaceForBuildingSize({3, 0, 3}));
    town.RemoveBuilding(small);
    EXPECT_TRUE(town.HasSpaceForBuildingSize({3, 0, 3}));
}

TEST_F(TownGrid, RegistryCarriesABuildingFromLockedToPlaced) {
    int changes = 0;
    registry.OnChanged.Add(game, [&] { ++changes; });
    EXPECT_TRUE(registry.TryUnlockAchievement("mill"));
    // An id that is already unlocked and an empty id are refused without a change event, so the
    // count stays at 1.
    EXPECT_FALSE(registry.TryUnlockAchievement("mill"));
    EXPECT_FALSE(registry.TryUnlockAchievement(""));
    EXPECT_EQ(changes, 1);

    ZrkTown::Building& mill = Block(2, "mill");
    // Placing the same id again updates its entry instead of adding a second, so only x 22 is left
    // in the expected content.
    for (const int x : {20, 22}) {
        mill.SetPosition({x, 0, 21});
        registry.PlaceBuilding(mill);
    }
    // This way of placing also stores the name of the data, "Block", where the mill's entry leaves
    // it empty.
    registry.PlaceBuildingWithData(Block(1, "gift"));
    EXPECT_FALSE(registry.TryUnlockAchievement("mill"));
    EXPECT_EQ(ToJson(*registry.TownProfile().Content()), Json::Parse(R"({
        "level": 0, "radius": 0, "experience": 0, "villagerCount": 0, "unlockedBuildings": [], "placedBuildings": [
        {"achievementId": "mill", "data": "", "x": 22, "z": 21, "size": 2},
        {"achievementId": "gift", "data": "Block", "x": 0, "z": 0, "size": 1}], "buildingChoicesDue": 0})"));
}

TEST_F(TownGrid, ResidentsWalkAroundABuildingAndNeverThroughIt) {
    town.Construct(1, 25, registry);
    ASSERT_TRUE(town.PlaceBuilding(Block(2), {24, 0, 24}));
    TownCharacterData runner = TownCharacterData::Load("Villager1");
    runner.walkSpeed = 10;
    const auto resident = Instantiate(ResidentTemplate(runner), Vec3(24, 0, 24));
    resident->Construct(runner, town);

    bool reachedFarCorner = false;
    for (int frame = 0; frame < 4000; ++frame) {
        game.Step();
        const Vec3 fromMiddle = glm::abs(resident->object().position() - Vec3(25, 0, 25));
        // The larger of the two distances is 1 everywhere on the outline from 24 to 26. A short
        // cut through the building would make it smaller, and a step away from the wall larger.
        ASSERT_NEAR(std::max(fromMiddle.x, fromMiddle.z), 1, 0.001f);
        reachedFarCorner |= resident->object().position() == Vec3(26, 0, 26);
    }
    EXPECT_TRUE(reachedFarCorner);
}

TEST(TownTables, WrapEachInTheirOwnWay) {
    TownPlaytest game;
    game.Remote("TownProgressionIndex", 2);
    game.OpenTown();

    TownGameLevelProgressionData unlocks;
    TownBuildingChoiceProgressionData choices;
    for (int level = 1; level <= 10; ++level) {
        // The id of a row, and the number of tables in a choice row, equal its level, so each
        // answer tells which row was read.
        unlocks.list.push_back({std::to_string(level), 0, 0, level, 0, "", ""});
        choices.list.push_back({level, {size_t(level), nullptr}});
    }
    struct Case {
        int level;
        const char* unlock;
        size_t choice;
    };
    // Past the tenth row, unlocks go on at level % 10, so 25 reads row 5, while choices go on one
    // row later, so 25 reads row 6.
    for (const auto [level, unlock, choice] : {Case{10, "10", 10}, Case{11, "1", 2}, Case{25, "5", 6}}) {
        EXPECT_EQ(unlocks.GetProgressionElements(level).at(0).id, unlock);
        EXPECT_EQ(choices.GetBuildingLootTables(level).size(), choice);
    }
    // 20 % 10 is 0, and no row has that level, so the answer is empty rather than row 10.
    EXPECT_TRUE(unlocks.GetProgressionElements(20).empty());

    const TownProgressionData& data = TownProgressionData::Shipped();
    // A level below the first gives the last name of the table.
    EXPECT_EQ(data.TownExpProgressionData().GetTownName(-1), data.TownExpProgressionData().list.back().townName);
    // Villager1 is a character, so a lookup among buildings must give null.
    EXPECT_EQ(data.GetBuildingData("Villager1"), nullptr);
}

TEST(TownBuildings, EachHasANameAndKeepsToItsFootprint) {
    Sandbox game;
    for (const std::string& file : Content::List("town/buildings")) {
        const BuildingData& data = BuildingData::Load(Content::Stem(file));
        EXPECT_TRUE(LocManager::HasLoc(data.title)) << file;
        const Bounds bounds = Model::Load(data.design.model).mesh->bounds();
        // Twice the farthest distance from the origin, not the plain width. A model from -0.6 to
        // 0.3 is 0.9 wide but reaches 1.2, which is too much for one cell.
        const Vec3 reach = glm::max(bounds.max, -bounds.min) * 2.f;
        EXPECT_LE(reach.x, data.size.x) << file;
        EXPECT_LE(reach.z, data.size.z) << file;
        Instantiate(TownBuildingTemplate(data));
    }
    // Nothing is checked afterwards. The point is to run one of each building together for a
    // while.
    game.Run(6s);
}

TEST(TownTables, NameOnlyWhatExistsAndRewardMostLevels) {
    TownPlaytest game;
    game.OpenTown();
    const TownProgressionData& data = TownProgressionData::Shipped();

    std::set<std::string> ids;
    for (const BuildingAchievement& achievement : game.town().BuildingAchievements()) {
        // Saves refer to a building by this id, so two achievements with the same one could not be
        // told apart.
        EXPECT_TRUE(ids.insert(achievement.Id).second) << achievement.Id;
        EXPECT_TRUE(achievement.BuildingData) << achievement.Id;
    }
    using Row = TownGameLevelProgressionDataElement;
    // Each of the three columns must hold at least 45 different levels up to 60. Several rows for
    // one level count once.
    for (const auto column : {&Row::level, &Row::level1, &Row::level2}) {
        std::set<int> levels;
        for (const Row& row : data.TownGameLevelProgressionData().list)
            if (row.*column <= 60) levels.insert(row.*column);
        EXPECT_GE(levels.size(), 45u);
    }
    // Level 0 needs no experience, and every later one needs as much as level 1.
    for (const auto& row : data.TownExpProgressionData().list) {
        EXPECT_TRUE(LocManager::HasLoc(row.townName)) << row.townName;
        // The info widget has one row of pips for all levels.
        EXPECT_EQ(row.requiredExp, row.level ? data.TownExpProgressionData().GetExpForLevel(1) : 0);
    }
    const auto& choices = Asset<TownBuildingChoiceProgressionData>("town/TownBuildingChoiceProgressionData");
    // The choice shows three buildings, so no level may offer fewer, even far past the end of the
    // table.
    for (int level = 1; level < 200; ++level) EXPECT_GE(choices.GetBuildingLootTables(level).size(), 3u) << level;
}

} // namespace
