#include "engine/render/Camera.h"

#include "engine/render/Texture.h"
#include "tests/support/Harness.h"

namespace {

TEST(Camera, ProjectsAsALeftHandedLensWithTheOriginAtTheLowerLeft) {
    Sandbox game({.screenSize = {500, 1000}});
    auto camera = Object::Create("Camera").Add<Camera>();
    camera->fieldOfView = 90;
    EXPECT_LT(Distance(camera->WorldToScreenPoint({2.5f, 10, 10}), {375, 1000, 10}), 0.01f);
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -3}).z, 0);

    camera->orthographic = true;
    camera->orthographicSize = 4;
    EXPECT_LT(Distance(camera->WorldToViewportPoint({-2, 2, 77}), {0, 0.75f, 77}), 0.001f);

    camera->targetTexture = RenderTexture::Create(200, 100);
    EXPECT_LT(Distance(camera->WorldToScreenPoint({8, 0, 1}), {200, 50, 1}), 0.001f);
}

TEST(Camera, ARayThroughAPointsPixelMeetsThePoint) {
    Sandbox game;
    auto camera = Object::Create("Camera").SetPosition({3, 20, -14}).SetEulerAngles({55, -20, 5}).Add<Camera>();
    const Vec3 point(-2, 0, 4);
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 pixel = camera->WorldToScreenPoint(point);
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(pixel), point), 0.001f);
        EXPECT_LT(Distance(camera->ScreenPointToRay(pixel).HitPlane().value(), point), 0.001f);
    }
}

TEST(Camera, MainIsTheLatestEnabledOneThatClaimsIt) {
    Sandbox game;
    EXPECT_FALSE(Camera::Main());
    auto first = Object::Create("First").Add<Camera>(), second = Object::Create("Second").Add<Camera>();
    Object::Create("Preview").Add<Camera>()->isMain = false;
    game.Step();
    EXPECT_EQ(Camera::Main(), second);

    Destroy(second->object());
    game.Step();
    EXPECT_EQ(Camera::Main(), first);
}

} // namespace
