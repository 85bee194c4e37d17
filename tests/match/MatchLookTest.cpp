/*
 * Checks what a match looks like and what it costs to draw. One test projects the towers and their
 * counters into the viewport and compares them with the area that the bars leave free. The others
 * fill a board with about 300 units and hold the draw calls and triangles to a fixed budget in
 * each region, and hold the coarse skins to a limit per mesh, since a crowd multiplies it.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/ui/WorldGraphics.h"
#include "match/board/BoardFraming.h"
#include "match/board/Building.h"
#include "match/board/BuildingParts.h"
#include "tests/support/BusyBoard.h"
#include "tests/support/CrowdedBoard.h"
#include "world/regions/RegionsManager.h"

namespace {

constexpr const char* FullTowersInTheCorners = R"({
    "buildings": [{"team": 1, "id": 0, "startScore": 65, "maxScore": 65}, {"team": 2, "id": 1, "startScore": 65, "maxScore": 65},
                  {"type": 2, "id": 2, "startScore": 65, "maxScore": 65}, {"type": 3, "id": 3, "startScore": 64, "maxScore": 65}],
    "buildings_pos": [{"x": -6, "z": 9}, {"x": 6, "z": -9}, {"x": -6, "z": -9}, {"x": 6, "z": 9}]})";

TEST(MatchLook, TheTallestTowersStayOnScreenAndClearOfTheBarsOnEveryShapeOfScreen) {
    Playtest game;
    game.StartMatch(5, FullTowersInTheCorners);
    // Width over height is 0.56, 0.75 and 0.43 here, so the board is tried on a common phone
    // shape, a wider one and a narrower one.
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(720, 960), Vec2i(450, 1050)}) {
        Screen::Resize(size.x, size.y);
        game.Run(1.5s);
        const Camera& camera = *Camera::Main();
        const auto isFree = [&](Vec3 point) {
            return BoardFraming::FreeViewport().Contains(camera.WorldToViewportPoint(point));
        };
        for (const auto& building : FindAllInScene<Building>()) {
            SCOPED_TRACE(fmt::format("building {} at {} wide", building->id, size.x));
            // Each vertex is tested, not the bounds, whose corners can stick out where the model
            // does not. ASSERT stops at the first one outside, which spares a message for each of
            // the rest.
            for (const auto& piece : {building->bottom, building->top})
                for (Vec3 vertex : piece->mesh->vertices) ASSERT_TRUE(isFree(piece->object().TransformPoint(vertex)));
            const WorldLabel& counter = *building->ui->counter;
            // The point tested is the top edge of the digits: the label's own offset plus half its
            // font size, measured along the camera's up because the label is judged as seen on
            // screen.
            EXPECT_TRUE(
                isFree(counter.object().position() + camera.object().up() * (counter.offset.y + counter.fontSize / 2)));
        }
    }
}

void ExpectToKeepToTheDrawingBudgetInEveryRegion(Playtest& game) {
    const TemporaryFolder folder;
    for (int region = 0; region < RegionsManager::COUNT; ++region) {
        RegionsManager::Instance()->LoadEnvironment(region);
        game.Step();
        // Units may arrive or fall while the regions change. Without this floor a board that had
        // emptied would pass the budget without testing it.
        ASSERT_GE(UnitsInFlight().size(), 290u);
        const DrawStats drawn = game.Shot(folder.path() + "/board.png");
        EXPECT_LE(drawn.drawCalls, 120) << "region " << region;
        EXPECT_LE(drawn.triangles, 100'000) << "region " << region;
    }
}

TEST(MatchLook, ACrowdedBoardKeepsToTheDrawingBudgetInEveryRegion) {
    CrowdedBoard game(300, RegionsManager::FOREST);
    ExpectToKeepToTheDrawingBudgetInEveryRegion(game);
}

TEST(MatchLook, ABoardStrewnWithTheFallenKeepsToTheDrawingBudgetToo) {
    BusyBoard game(300);
    ExpectToKeepToTheDrawingBudgetInEveryRegion(game);
}

TEST(MatchLook, EverySkinIsLightEnoughForACrowd) {
    for (const std::string& skin : Model::List("Customization")) {
        const int triangles = Model::LoadCoarse(skin).mesh->triangleCount();
        EXPECT_GT(triangles, 0) << skin;
        // With one head and one body for each unit, 300 units come to at most 300 * (150 + 70) =
        // 66,000 triangles, which leaves 34,000 of the budget of 100,000 for the board.
        EXPECT_LE(triangles, skin.find("#head") != skin.npos ? 150 : 70) << skin;
    }
}

} // namespace
