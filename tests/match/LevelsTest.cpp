/*
 * Follows a level from its file to the board: LevelLayout parses the text, a category picks the
 * file for a level number, and the loader builds the match from it. The parsing and picking tests
 * call those classes directly, with made-up file names where the content doesn't matter. The
 * loader tests write a Board out as a level and start a real match, so that errors show up as a
 * player would meet them.
 */
#include "match/levels/LevelSets.h"
#include "services/settings/RemoteConfigLoader.h"
#include "tests/support/MatchPlaytest.h"

using enum BuildingTeam;

namespace {
std::vector<LevelFile> Numbered(std::string prefix, int count) {
    std::vector<LevelFile> files;
    for (int i = 0; i < count; ++i) files.emplace_back(prefix + std::to_string(i));
    return files;
}

std::string NameAt(LevelJsonCategory& set, int level, EGameMode mode = EGameMode::CAMPAIGN) {
    const LevelFile* file = set.GetCurrentLevelData(level, mode);
    return file ? file->name() : "none";
}
} // namespace

TEST(LevelLayout, MissingKeysAreZeroAndUnknownOnesIgnored) {
    const auto layout =
        LevelLayout::Parse({"x", R"({"buildings_pos": [{"z": 2}], "new": 1, "buildings": [{"team": 2}]})"});
    // Comparing the whole dump checks the default of each field at once. A field added to the
    // building has to be added to this text too.
    EXPECT_EQ(ToJson(layout.buildings).Dump(),
              Json::Parse(R"([{"team": 2, "type": 0, "id": 0, "startScore": 0, "maxScore": 0, "isMystery": false,
                               "isFlying": false}])")
                  .Dump());
    EXPECT_EQ(layout.buildings_pos.at(0), Vec3(0, 0, 2));
    for (const char* text : {"", "[]", "null", R"({"bots": 3})"})
        EXPECT_THROW(LevelLayout::Parse({"x", text}), ContentError) << text;
}

TEST(LevelJsonCategory, SkipsTheOnboardingAndWrapsAround) {
    LevelJsonCategory set;
    EXPECT_EQ(NameAt(set, 3), "none");
    set._onBoardingLevelCount = 3;
    set._levelDatas = Numbered("L", 50);
    // The index is the level less the onboarding count, modulo the size of the set. Level 52 gives
    // 49, the last file, and level 53 gives 50 % 50 = 0, the first one again. Level 2 lies within
    // the onboarding and has no file.
    for (const auto& [level, name] : {std::pair{2, "none"}, {3, "L0"}, {52, "L49"}, {53, "L0"}})
        EXPECT_EQ(NameAt(set, level), name);
    EXPECT_EQ(set.GetLevelNameByLevelIndex(2), "");
    EXPECT_THROW(set.GetLevelDataByLevelIndex(2), std::out_of_range);
    EXPECT_EQ(NameAt(set, 3, EGameMode::BATTLE), "none");

    set._levelDatasReorder = Numbered("R", 2);
    // Once the reordered list is filled it replaces the other one, for picking and for counting:
    // (6 - 3) % 2 = 1 gives R1.
    EXPECT_EQ(NameAt(set, 6), "R1");
    EXPECT_EQ(set.GetLevelCount(), 2);
}

TEST(ShuffleLevelJsonCategory, DrawsByTheSeedOnceTheOrderedLevelsArePlayed) {
    Sandbox game;
    ShuffleLevelJsonCategory set;
    set._onBoardingLevelCount = 1;
    set._levelDatas = Numbered("L", 2);
    set._shuffleLevelDatas = Numbered("S", 20);
    EXPECT_EQ(NameAt(set, 2), "L1");
    // Level 0 lies before the set begins. This category throws there, where the plain one returns
    // null.
    EXPECT_THROW(NameAt(set, 0), std::out_of_range);
    // Seeding right before each pick makes the draw depend on the level alone, so a level that is
    // played again is the same level.
    const auto drawn = [&](int level) { return Random::Seed(level), NameAt(set, level); };
    EXPECT_THAT(drawn(3), testing::StartsWith("S"));
    EXPECT_EQ(drawn(3), drawn(3));
    EXPECT_GT((std::set{drawn(3), drawn(4), drawn(5)}.size()), 1u);
}

TEST(LevelCohortCategory, EachCohortsSetBeginsWhereItsOnboardingEnds) {
    Sandbox game;
    auto& settings = RemoteConfigLoader::RemoteSettings();
    for (const int progression : {0, 1, 2})
        for (const int handMade : {1, 3, 5}) {
            settings.newProgressionLevels = progression == 1;
            settings.newProgressionLevels2 = progression == 2;
            // The two flags together choose the onboarding: 1 turns both off, 3 turns both on, and
            // 5 leaves only the popup flag on. The progression must not change the count.
            settings.OnboardingSmall = handMade == 3;
            settings.OnboardingButtonPopup = handMade > 1;
            LevelJsonCategory& set = LevelCohortCategory::Shipped().GetCurrentLevelJsonCategory();
            EXPECT_EQ(set._onBoardingLevelCount, handMade);
            for (const auto& list : {set.LevelDatasReorder(), set._battleModeLevelDatas})
                for (const LevelFile& file : list) EXPECT_FALSE(LevelLayout::Parse(file.Load()).buildings.empty());
        }
}

TEST(JSONLevelLoader, ABadFileIsNamedWithItsEntryAndThePlayerCanLeave) {
    struct Case {
        const char* error;
        // How many buildings are on the board when loading stops. A fault in the second building
        // leaves one; obstacles and bots come after the buildings, so a fault there leaves both.
        size_t buildingsStanding;
        void (*spoil)(LevelLayout&);
    };
    for (const auto& [error, standing, spoil] :
         {Case{"buildings[1]: type 4", 1, [](auto& level) { level.buildings[1].type = BuildingType(4); }},
          {"buildings[1]: team -1", 1, [](auto& level) { level.buildings[1].team = BuildingTeam(-1); }},
          {"buildings_pos[1]", 1, [](auto& level) { level.buildings_pos.pop_back(); }},
          {"obstacles_scale[0]", 2, [](auto& level) { level.obstacles_scale.clear(); }},
          {"bots[0]: team 1", 2, [](auto& level) { level.bots[0].team = BLUE; }}}) {
        LevelLayout layout = Board().Blue(5).Red(5).Wall(4, 0, 2).Brain(RED, 1, 2).layout;
        spoil(layout);
        MatchPlaytest game(Board::FromText({"bad.json", ToJson(layout).Dump()}));
        game.Run(1s);
        EXPECT_EQ(game.ExpectException(error), 1) << error;
        EXPECT_EQ(game.Logged("bad.json"), 1);
        EXPECT_EQ(game.referee().buildings.size(), standing);
        game.Press("_OnBackButtonPressed");
        EXPECT_TRUE(game.referee().GameFinished);
    }
}

TEST(JSONLevelLoader, WildNumbersNeitherHangNorSpoilTheShares) {
    MatchPlaytest game(
        Board().Blue(0).Max(0).Red(0).Max(0).Neutral(INT_MAX).Max(INT_MAX).At(1e30f, 0).Brain(RED, 0, 0));
    game.Run(3s);
    // Blue and red have no points and a maximum of 0. Comparing with 0 also fails on NaN, so a
    // share worked out as 0 / 0 would be caught.
    EXPECT_EQ(game.referee().GetPlayerDominationPercentage(), 0);
    EXPECT_EQ(game.referee().GetTeamNormalizedScore(RED), 0);
}

TEST(JSONLevelLoader, OwnersTradePlacesOnlyPastTheEndOfTheSet) {
    int count = 0;
    {
        // The count can only be asked for while an engine runs. The braces end this one before the
        // loop starts its matches.
        Sandbox engine;
        count = LevelCohortCategory::Shipped().GetCurrentLevelJsonCategory().GetLevelCount();
    }
    Board board = Board().Blue(7).Red(9).Kind(BuildingType::ATTACK).Neutral(3).Still();
    board.layout.isVariationPossible = true;
    for (const bool past : {false, true}) {
        // The bool adds 0 or 1, so the two passes play the last level of the set and the first one
        // after it.
        MatchPlaytest game(board.Level(count + past));
        const Building& player = game.building(0);
        EXPECT_EQ(player.team, BLUE);
        EXPECT_EQ(player.Score, 7);
        // The player stays building 0 with its 7 points. What it trades with red is the place,
        // from z = -7 to 7, and the kind, which makes it the ATTACK building.
        EXPECT_EQ(player.position().z, past ? 7 : -7);
        EXPECT_EQ(player.buildingType == BuildingType::ATTACK, past);
    }
}
