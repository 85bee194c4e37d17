// A town whose save lost its buildings, or lists one many times, must not cost the player the town that the levels
// built, nor hold the game. Each case is judged by what the next launch shows.

#include <gmock/gmock.h>

#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "tests/support/TownPlaytest.h"
#include "town/screens/UnlockPopUpController.h"

namespace {
using testing::UnorderedElementsAreArray;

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

std::vector<std::string> Waiting(TownPlaytest& game) {
    std::vector<std::string> ids;
    for (const auto& building : game.town().PendingBuildings()) ids.push_back(building.Id);
    return ids;
}
} // namespace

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
