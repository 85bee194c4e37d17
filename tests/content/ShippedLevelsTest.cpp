/*
 * Checks the shipped level files, both as data and as boards in play. The tests with a parameter
 * run once for each file: one checks the layout, then builds the board to see that its buildings
 * can be reached, seen and picked, and the other has an autoplayer win it. The plain tests compare
 * the files with each other: no board may repeat, each cohort's order must teach gradually, and
 * the sets must list what is there. The helpers at the top boil a layout down to values that can
 * be compared.
 */
#include "tests/support/ShippedLevels.h"

#include "match/board/BoardFraming.h"
#include "match/input/Cursor.h"
#include "tests/support/MatchPlaytest.h"

using enum BuildingTeam;

// The suite below names its tests by this text, so a file name has to be unique and made of
// letters, digits and underscores.
void PrintTo(const ShippedLevel& level, std::ostream* out) { *out << level.file.name(); }

namespace {
// The least distance between the centres of two buildings, and from a building's centre to a wall.
constexpr float BuildingSpacing = 3.5f, TowerRadius = 1.1f;

/// From a point on the ground to the nearest face of a wall.
float DistanceToWall(const LevelLayout& layout, size_t wall, Vec3 point) {
    // Turning the point back about the wall's centre lets the wall be treated as a box along the
    // axes. For an unturned wall 4 wide and 1 deep, a point 3 to the side gives 3 - 2 = 1 across
    // and less than nothing in depth, which is cut to 0, so the distance is 1. Inside the wall it
    // is 0.
    const Quat turnBack = Euler(0, -layout.obstacles_rot[wall].y, 0);
    const Vec2 local = XZ(turnBack * (point - layout.obstacles_pos[wall]));
    return glm::length(glm::max(glm::abs(local) - XZ(layout.obstacles_scale[wall]) / 2.f, Vec2(0)));
}

// The teams that come after BLUE in the enum, each once and in order, however many buildings they
// own.
std::set<BuildingTeam> Enemies(const LevelLayout& layout) {
    std::set<BuildingTeam> teams;
    for (const auto& building : layout.buildings)
        if (building.team > BLUE) teams.insert(building.team);
    return teams;
}

/// Where the buildings and walls stand, worded alike for boards that are mirrored or turned copies of each other.
std::vector<std::array<long, 3>> GroundPlan(const LevelLayout& layout) {
    // The two axis orders times the four flips make the eight ways to turn or mirror a board.
    // Copies give the same eight views, so the least view is the same for all of them. A lone
    // building at (3, 1) and one at (-1, 3) both become {0, -3, -1}.
    std::set<std::vector<std::array<long, 3>>> views;
    for (const bool swapped : {false, true})
        for (const Vec2& flip : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
            std::vector<std::array<long, 3>> view;
            for (const bool wall : {false, true})
                for (const Vec3& place : wall ? layout.obstacles_pos : layout.buildings_pos) {
                    const Vec2 point = (swapped ? Vec2(place.z, place.x) : XZ(place)) * flip;
                    // Rounding hides small shifts, and lround treats both signs alike, so a flip
                    // cannot change the outcome: 2.5 and -2.5 become 3 and -3. The turn and size
                    // of a wall are left out.
                    view.push_back({wall, std::lround(point.x), std::lround(point.y)});
                }
            // The order in which the file lists its places must not matter.
            std::ranges::sort(view);
            views.insert(view);
        }
    return *views.begin();
}

/// What a player has to learn in order to play the level.
std::set<std::string> Ingredients(const LevelLayout& layout) {
    std::set<std::string> found;
    for (const auto& building : layout.buildings) {
        if (building.type != BuildingType::REGULAR) found.emplace(EnumName(building.type));
        if (building.isMystery) found.insert("mystery");
        if (building.isFlying) found.insert("flying");
    }
    if (!layout.obstacles_pos.empty()) found.insert("walls");
    // BLUE is the first team, so two enemies make a third. Three enemies add both entries, and
    // thus count as two new things unless a third team was met before.
    if (Enemies(layout).size() > 1) found.insert("third team");
    if (Enemies(layout).size() > 2) found.insert("fourth team");
    return found;
}

void ExpectValidFormat(const LevelLayout& layout) {
    // The lists run in parallel and are read by a shared index later, so a difference in length
    // must stop the test. ASSERT leaves only this function, which is why the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(layout.buildings_pos.size(), layout.buildings.size());
    ASSERT_EQ(layout.obstacles_rot.size(), layout.obstacles_pos.size());
    ASSERT_EQ(layout.obstacles_scale.size(), layout.obstacles_pos.size());

    std::map<int, BuildingTeam> owners;
    for (const auto& building : layout.buildings) {
        EXPECT_TRUE(owners.emplace(building.id, building.team).second) << "a second building " << building.id;
        EXPECT_GT(building.maxScore, 0) << "building " << building.id;
        EXPECT_TRUE(building.startScore >= 0 && building.startScore <= building.maxScore) << "building " << building.id;
    }

    // A multiset keeps a second bot for the same team, which then shows as one too many against
    // the set of enemies. Both are sorted, so they can be compared in order.
    std::multiset<BuildingTeam> played;
    for (const auto& bot : layout.bots) {
        played.insert(bot.team);
        EXPECT_GT(bot.minDecisionMakingTime, 0);
        EXPECT_LE(bot.minDecisionMakingTime, bot.maxDecisionMakingTime);
        for (const auto& step : bot.botActions)
            ASSERT_TRUE(owners.contains(step.fromBuildingID) && owners.contains(step.toBuildingID));
        // Only the first step has to start from a building that the bot owns at the outset. The
        // assertion above has shown that the id is known, so this lookup adds no entry.
        if (!bot.botActions.empty()) EXPECT_EQ(owners[bot.botActions[0].fromBuildingID], bot.team);
    }
    EXPECT_FALSE(played.empty());
    EXPECT_THAT(played, testing::ElementsAreArray(Enemies(layout))) << "each enemy has one bot";
}

void ExpectNothingOverlaps(const LevelLayout& layout) {
    for (size_t i = 0; i < layout.buildings_pos.size(); ++i) {
        const Vec3 place = layout.buildings_pos[i];
        EXPECT_TRUE(std::abs(place.x) <= BoardExtent.x && std::abs(place.z) <= BoardExtent.y) << "building " << i;
        // Looking only at earlier buildings takes each pair once and never compares a building
        // with itself.
        for (size_t other = 0; other < i; ++other)
            EXPECT_GE(Distance(place, layout.buildings_pos[other]), BuildingSpacing) << i << " and " << other;
        for (size_t wall = 0; wall < layout.obstacles_pos.size(); ++wall)
            EXPECT_GE(DistanceToWall(layout, wall, place), TowerRadius) << "building " << i << ", wall " << wall;
    }
}

class EveryLevel : public testing::TestWithParam<ShippedLevel> {};
} // namespace

TEST_P(EveryLevel, IsWellFormedWithEachBuildingInViewAndInReach) {
    const LevelLayout layout = LevelLayout::Parse(GetParam().Text());
    ASSERT_NO_FATAL_FAILURE(ExpectValidFormat(layout));
    ExpectNothingOverlaps(layout);

    MatchPlaytest game(GetParam().ToBoard());
    const auto& buildings = game.referee().buildings;
    ASSERT_EQ(buildings.size(), layout.buildings.size());

    // What the player has, and all that can be taken from there, one capture after another.
    auto held = buildings;
    std::erase_if(held, [](const auto& building) { return building->team != BLUE; });
    // The list grows while it is walked, so the loop goes by index, as push_back may move the
    // elements. It ends once no held building reaches a new one, and the count keeps each building
    // in the list once.
    for (size_t i = 0; i < held.size(); ++i)
        for (const auto& next : held[i]->GetBuildingsInReach())
            if (std::ranges::count(held, next) == 0) held.push_back(next);

    for (const auto& building : buildings) {
        SCOPED_TRACE(fmt::format("building {}", building->id));
        EXPECT_EQ(std::ranges::count(held, building), 1) << "is out of reach";
        EXPECT_TRUE(BoardFraming::FreeViewport().Contains(Gestures::OnScreen(building->position()) / Screen::Size()));
        EXPECT_TRUE(game.referee().cursor->PickAt(Gestures::PointOn(*building)).building == building) << "is hidden";
    }
    // A step that waits draws no line, so it needs no reach.
    for (const auto& bot : layout.bots)
        for (const auto& step : bot.botActions)
            EXPECT_TRUE(step.actionType == Bot::ActionType::WAIT ||
                        game.building(step.fromBuildingID).CanReachBuilding(game.building(step.toBuildingID)))
                << "a script draws from " << step.fromBuildingID << " to " << step.toBuildingID;

    // With this variable set, a picture of each board is also saved in the folder it names, after
    // a second of play.
    if (const char* folder = std::getenv("BURGOVIA_SHOTS")) {
        game.Run(1s);
        game.Shot(fmt::format("{}/{}.png", folder, GetParam().file.name()));
    }
}

TEST_P(EveryLevel, IsWonInTimeWithoutPowerUps) {
    Attempt attempt;
    // The shortest of the three times counts: with 120, 110 and 130 the limit is 110 seconds. A
    // level without a row, or not timed, keeps the default limit of Attempt.
    if (const auto row = GetParam().Timing(); row && row->IsTimed)
        attempt.limit = std::chrono::seconds(std::min({row->Rank3Time, row->Rank3TimeB, row->Rank3TimeC}));

    // The bots throw dice, so a sound level may take a second go, as it would for a person.
    const auto isWon = [&](const Board& board) {
        // The seeds start from 1 again for each board, and the first win ends the search.
        for (attempt.seed = 1; attempt.seed <= 4; ++attempt.seed)
            if (attempt.Play(board)) return true;
        return false;
    };
    EXPECT_TRUE(isWon(GetParam().ToBoard()));
    if (LevelLayout::Parse(GetParam().Text()).isVariationPossible) {
        constexpr int PastTheEnd = 1000;
        // The swapped board is asked for through the level number: level 7 is played as 1007.
        EXPECT_TRUE(isWon(GetParam().ToBoard().Level(PastTheEnd + GetParam().number))) << "with the owners swapped";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(ShippedLevel::All()), testing::PrintToStringParamName());

TEST(Levels, NoTwoAreTheSameBoardMirroredOrTurned) {
    std::map<std::vector<std::array<long, 3>>, std::string> seen;
    for (const ShippedLevel& level : ShippedLevel::All()) {
        // On a repeat, emplace keeps the earlier entry and returns it, so the message can name
        // both levels.
        const auto [first, isNew] = seen.emplace(GroundPlan(LevelLayout::Parse(level.Text())), level.file.name());
        EXPECT_TRUE(isNew) << level.file.name() << " repeats " << first->second;
    }
}

TEST(Levels, EachCohortMeetsOneNewThingAtATimeAndRestsAfterAHardLevel) {
    const Sandbox engine;
    const Json cohorts = Content::ReadJson("tables/LevelCohortCategory.json");
    for (const std::string& cohort : cohorts.keys()) {
        LevelJsonCategory& set = LevelJsonCategory::Named(cohorts[cohort].AsString());
        // Each cohort starts with nothing known, since its players meet only its own levels.
        std::set<std::string> known, played;
        bool afterAHardOne = false;
        for (const LevelFile& file : set.LevelDatasReorder()) {
            SCOPED_TRACE(cohort + ": " + file.name());
            EXPECT_TRUE(played.insert(file.name()).second) << "comes twice";

            const size_t knownBefore = known.size();
            // Only ingredients not yet known are added, so the growth is the number of new things.
            // With walls known, a level of walls and flying buildings adds one and passes, while
            // one that is flying and mystery adds two and fails.
            known.merge(Ingredients(LevelLayout::Parse(file.Load())));
            EXPECT_LE(known.size(), knownBefore + 1);

            const auto* row = LevelTimeProgressionData::Shipped().GetDataById(file.name());
            // The row is read below, so the test has to stop here without one.
            ASSERT_TRUE(row) << "has no row in the timing table";
            // Asked before the flag is updated, while it still speaks of the level before.
            EXPECT_FALSE(afterAHardOne && row->Difficulty > 0);
            afterAHardOne = row->Difficulty > 0;
        }
    }
}

TEST(Levels, TheSetsLeaveNoFileOutAndCrowdedBattlesHaveThreePlayersOrMore) {
    const Sandbox engine;
    const auto files = [](EGameMode mode) {
        std::vector<LevelFile> list;
        for (const ShippedLevel& level : ShippedLevel::Of(mode)) list.push_back(level.file);
        // Takes the files in any order, but fails on one that is missing, extra or listed twice.
        return testing::UnorderedElementsAreArray(list);
    };
    const auto& cohorts = LevelCohortCategory::Shipped();
    const auto& control = LevelJsonCategory::Named(cohorts.controlLevelCategory);
    EXPECT_THAT(control._levelDatas, files(EGameMode::CAMPAIGN));
    EXPECT_THAT(control._battleModeLevelDatas, files(EGameMode::BATTLE));
    EXPECT_THAT(LevelJsonCategory::Named("daily")._levelDatas, files(EGameMode::DAILY_CHALLENGE));

    // Two enemies and the player make three.
    for (const LevelFile& file : LevelJsonCategory::Named(cohorts.multiplayerMorePlayerCategory)._battleModeLevelDatas)
        EXPECT_GE(Enemies(LevelLayout::Parse(file.Load())).size(), 2u) << file.name();
}
