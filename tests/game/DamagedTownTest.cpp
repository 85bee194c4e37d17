// A town whose save lost its buildings, or lists one many times, must not cost the player the town that the levels
// built, nor hold the game. Each case is judged by what the next launch shows.

#include <gmock/gmock.h>

#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "tests/support/TownPlaytest.h"
#include "town/screens/UnlockPopUpController.h"

namespace {
using testing::UnorderedElementsAreArray;

/// The text with its one `from` put as `to`.
std::string Edit(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos)
        throw std::logic_error(fmt::format("not once in the text: {}", from));
    return text.replace(at, from.size(), to);
}

/// Whatever waits to be placed, placed by hand where the game first puts it.
void PlaceAllThatWait(TownPlaytest& game) {
    for (int press = 0; press < 200; ++press) {
        if (game.town().CurrentMode() == TownMode::Build && game.CanPress("confirmButton"))
            game.Press("confirmButton");
        else if (game.CanPress("buildButton"))
            game.Press("buildButton");
        else if (game.RunUntil([&] { return game.CanPress("buildButton") || game.CanPress("confirmButton"); }, 1s))
            continue;
        else
            return;
        // Not even on the way.
        EXPECT_GE(game.profile().Experience(), 0);
        EXPECT_GE(game.profile().VillagerCount(), 0);
    }
    throw std::runtime_error("the buildings that wait never end");
}

/// The town of a player who has come to level 12 the usual way: after each win the town gave the level's buildings,
/// and the player placed them all.
std::string TownOfLevel12(TownPlaytest& game) {
    game.OpenTown(1);
    for (int level = 1; level <= 12; ++level) {
        game.hub().PlayerRegistry()->SetLevel(level);
        game.hub().PlayerRegistry()->SetHighestLevelProgress(level);
        *GameManager::s_LevelSucceeded = true;
        game.Revisit();
        PlaceAllThatWait(game);
    }
    game.Quit();
    return *game.ReadFile("town_save.json");
}

struct Seen {
    std::vector<std::string> buildings;
    int level, experience, villagers;
    bool homesNeeded;
};

/// What the launch shows, once every building that waits is placed.
Seen Shown(TownPlaytest& game) {
    PlaceAllThatWait(game);
    std::vector<std::string> ids;
    for (const auto& [id, cell] : game.Layout()) ids.push_back(id);
    const TownProfile& town = game.profile();
    return {ids, town.Level(), town.Experience(), town.VillagerCount(),
            game.Shows(fmt::format("Homes needed: {}", town.VillagerCount()))};
}

std::vector<std::string> Waiting(TownPlaytest& game) {
    std::vector<std::string> ids;
    for (const auto& building : game.town().PendingBuildings()) ids.push_back(building.Id);
    return ids;
}
} // namespace

TEST(DamagedTown, GetsBackTheBuildingsThatTheLevelsGaveToBePlacedAgain) {
    TownPlaytest sound;
    const std::string text = TownOfLevel12(sound);
    const Json saved = Json::Parse(text);
    const int level = saved["level"].AsInt();
    ASSERT_GE(level, 2);
    std::vector<std::string> all;
    for (const Json& building : saved["placedBuildings"].AsArray()) all.push_back(building["achievementId"].AsString());
    ASSERT_EQ(all.size(), 12u + level) << "twelve levels' buildings and the gifts of the town's levels";

    // As the sound town goes on: one more win, and its building placed.
    sound.OpenTown(12);
    sound.WinALevel();
    const int waitingAfterWin = sound.profile().VillagerCount();
    ASSERT_GT(waitingAfterWin, 0);
    ASSERT_TRUE(sound.Shows(fmt::format("Homes needed: {}", waitingAfterWin)));
    const Seen after = Shown(sound);
    sound.Quit();
    ASSERT_THAT(after.buildings, testing::Contains("Blacksmith_1"));
    ASSERT_THAT(after.buildings, testing::IsSupersetOf(all));

    const std::string placed = saved["placedBuildings"].Dump();
    struct Case {
        std::string text;
        /// Whether the town's own level, and what follows from it, is still there to be read.
        bool levelKept;
    };
    const Case cases[] = {
        {Edit(text, placed, "null"), true},
        {Edit(text, placed, R"("12")"), true},
        {Edit(text, placed, "{}"), true},
        {Edit(text, placed, "14"), true},
        {"{\"level\": 2, \"radius", false},
        {text.substr(0, text.size() / 2), false},
        {"", false},
    };
    for (const auto& [damaged, levelKept] : cases) {
        SCOPED_TRACE(damaged.substr(0, 80));
        TownPlaytest game;
        game.WriteFile("town_save.json", damaged);
        game.OpenTown(12);
        // Every building stands or waits to be placed, but the gifts of the town's levels only with the level that
        // gave them.
        if (levelKept) EXPECT_EQ(game.profile().Level(), level);
        std::vector<std::string> expected = all, held = Waiting(game);
        for (const auto& row : TownProgressionData::Shipped().TownLevelProgressionData().list)
            if (row.level > game.profile().Level()) std::erase(expected, row.id);
        for (const auto& [id, cell] : game.Layout()) held.push_back(id);
        EXPECT_THAT(held, UnorderedElementsAreArray(expected));
        Shown(game);
        game.WinALevel();
        // The win's villagers wait for the win's building, and no more.
        EXPECT_TRUE(game.Shows(fmt::format("Homes needed: {}", game.profile().VillagerCount())));
        if (levelKept) EXPECT_EQ(game.profile().VillagerCount(), waitingAfterWin);
        const Seen town = Shown(game);
        EXPECT_GE(town.experience, 0);
        EXPECT_GE(town.villagers, 0);

        game.OpenTown(13);
        EXPECT_TRUE(Waiting(game).empty());
        const Seen next = Shown(game);
        EXPECT_EQ(next.buildings, town.buildings);
        EXPECT_THAT(next.buildings, testing::IsSupersetOf(expected));
        EXPECT_THAT(next.buildings, testing::Contains("Blacksmith_1"));
        if (levelKept) {
            // Where the town kept its level, it ends as the sound one does.
            EXPECT_EQ(next.buildings, after.buildings);
            EXPECT_EQ(next.level, after.level);
            EXPECT_EQ(next.experience, after.experience);
            EXPECT_EQ(next.villagers, after.villagers);
        }
        EXPECT_EQ(next.villagers, town.villagers);
        EXPECT_EQ(next.experience, town.experience);
        EXPECT_EQ(next.homesNeeded, next.villagers > 0);
    }
}

// There the game levels gave choices, which nothing can tell again.
TEST(DamagedTown, InChoiceModeGetsBackTheGiftsOfItsLevels) {
    TownPlaytest game;
    game.Remote("choiceForBuilding", true);
    game.WriteFile("town_save.json", R"({"level": 2, "radius": 6, "experience": 3, "villagerCount": 0,
        "unlockedBuildings": [], "placedBuildings": {}, "buildingChoicesDue": 0})");
    game.OpenTown(12);
    EXPECT_THAT(Waiting(game), testing::ElementsAre("Gift_Fountain_1", "Gift_Statue_1"));
    // Here one waiting building is placed at each visit.
    for (int visit = 0; visit < 2; ++visit) {
        PlaceAllThatWait(game);
        game.OpenTown(12);
    }
    EXPECT_TRUE(Waiting(game).empty());
    std::vector<std::string> ids;
    for (const auto& [id, cell] : game.Layout()) ids.push_back(id);
    EXPECT_THAT(ids, testing::ElementsAre("Gift_Fountain_1", "Gift_Statue_1"));
    EXPECT_EQ(game.profile().Level(), 2);
}

TEST(DamagedTown, ABuildingListedManyTimesIsOneBuilding) {
    TownSave_0_1 save;
    save.level = 2;
    save.radius = 6;
    save.placedBuildings = {{"Cottage_1", "", 20, 21, 1}, {"Cottage_1", "", 28, 28, 1}};
    save.unlockedBuildings.assign(16000, {.achievementId = "Well_1", .data = {}});
    save.unlockedBuildings.push_back({.achievementId = "Cottage_1", .data = {}});
    TownPlaytest game;
    game.PlantTown(save);
    game.OpenTown(3);
    EXPECT_EQ(game.Layout(), (std::map<std::string, std::pair<int, int>>{{"Cottage_1", {20, 21}}}));
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress("buildButton"); }, 2s));
    EXPECT_EQ(FindAllInScene<UnlockableElement>().size(), 1u) << "one building to place in the popup";
    EXPECT_EQ(game.Logged("Well_1"), 2);
    EXPECT_EQ(game.Logged("town_save lists the building Well_1 16000 times, and keeps it once"), 1);
    EXPECT_EQ(game.Logged("town_save lists the building Cottage_1 3 times, and keeps it once"), 1);
    PlaceAllThatWait(game);
    EXPECT_TRUE(game.IsOpen("MainMenuUi"));

    game.OpenTown(3);
    EXPECT_FALSE(game.IsOpen("UnlockPopUpController"));
    EXPECT_TRUE(Waiting(game).empty());
    const auto layout = game.Layout();
    EXPECT_EQ(layout.size(), 2u);
    EXPECT_EQ(layout.at("Cottage_1"), std::pair(20, 21));
    EXPECT_TRUE(layout.contains("Well_1"));
    game.Quit();
    const Json saved = game.ReadJson("town_save.json");
    EXPECT_EQ(saved["unlockedBuildings"].size(), 0u);
    EXPECT_EQ(saved["placedBuildings"].size(), 2u);
}

TEST(DamagedTown, ACountBelowZeroIsNone) {
    struct Case {
        int experience, villagers;
    };
    for (const auto& [experience, villagers] : {Case{-6, 11}, Case{3, -2}, Case{-1, -1}}) {
        SCOPED_TRACE(fmt::format("{} experience, {} villagers", experience, villagers));
        TownSave_0_1 save;
        save.level = 1;
        save.experience = experience;
        save.villagerCount = villagers;
        save.placedBuildings = {{"Cottage_1", "", 20, 21, 1}, {"Well_1", "", 28, 28, 1}};
        TownPlaytest game;
        game.PlantTown(save);
        for (int launch = 0; launch < 2; ++launch) {
            game.OpenTown(3);
            EXPECT_EQ(game.profile().Experience(), std::max(experience, 0));
            EXPECT_EQ(game.profile().VillagerCount(), std::max(villagers, 0));
            EXPECT_EQ(game.Shows(fmt::format("Homes needed: {}", villagers)), villagers > 0);
        }
    }
}
