/*
 * Checks where the match camera comes to rest: far enough back for a building beyond the board's
 * edge, and at its home position after the flight in and some shakes.
 */
#include "engine/render/Camera.h"
#include "match/board/GameCamera.h"
#include "tests/support/MatchPlaytest.h"

TEST(GameCamera, BacksOffJustFarEnoughForABuildingOutsideTheBoard) {
    MatchPlaytest game(Board().Blue(5).Red(5).At(-20, 0));
    // Viewport x runs from 0 at the left edge to 1 at the right, so the upper bound catches a
    // camera that backs off too far.
    EXPECT_THAT(game.referee().gameCamera->cam->WorldToViewportPoint(game.building(1).position()).x,
                testing::AllOf(testing::Ge(0.1f), testing::Lt(0.11f)));
}

TEST(GameCamera, FliesInFromTheLastSceneAndComesToRestAfterShakes) {
    MatchPlaytest game(Board().Blue(5).Red(5), MatchPlaytest::Start::InTheMenu);
    game.Run(2s);
    const Vec3 start = game.hub().lastCameraSettings.pos = {30, 10, 0};
    game.hub().lastCameraSettings.fov = 40;
    game.hub().LoadEnvironmentAndLevel();
    game.Step(2);
    GameCamera& camera = *game.referee().gameCamera;
    const Vec3 home = game.hub().lastCameraSettings.pos;
    EXPECT_LT(Distance(camera.object().position(), start), 3);

    // A shake that begins before the last one has settled must not take the shifted position for
    // home.
    for (int i = 0; i < 3; ++i) {
        camera.Shake();
        game.Run(0.1s);
    }
    game.Run(1s);
    EXPECT_LT(Distance(camera.object().position(), home), 1e-3);
}
