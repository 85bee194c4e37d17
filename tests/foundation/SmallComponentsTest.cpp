/*
 * Runs small scene components in a simulated game, one test for each. Every test builds the few
 * objects its component needs, lets time or a drag pass, and checks where things ended up, not the
 * steps between.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "foundation/components/Buoyancy.h"
#include "foundation/components/ImageEffects.h"
#include "foundation/components/OrbitalCamera.h"
#include "foundation/components/RenderEffects.h"
#include "foundation/components/Rotator.h"
#include "tests/support/Harness.h"

TEST(Buoyancy, BringsASunkenBodyToRestAtTheSurface) {
    struct Pond : Component, WaterSurface {
        float SurfaceHeight() override { return 2; }
    };
    Sandbox game;
    Object& pond = Object::Create("Pond").SetLocalScale(20);
    pond.Add<Pond>();
    // As a trigger, the pond lets the barrel pass into it where a solid box would push it out.
    pond.Add<BoxCollider>()->isTrigger = true;
    Object& barrel = Object::Create("Barrel").SetPosition({0, -3, 0});
    barrel.Add<SphereCollider>();
    // The drag takes energy out of the bobbing, so that the barrel comes to rest within the run.
    barrel.Add<Rigidbody>()->drag = 1;
    barrel.Add<Buoyancy>();

    // Those two cases give depths of 9.81 / 8 - 1 = 0.226 and 9.81 / 6.8 - 1 = 0.443, and the
    // bounds leave a little room around both.
    game.Run(20s);
    // Its weight is met where 8 x (1 + depth), or 0.85 of that, is 9.81.
    EXPECT_THAT(2 - barrel.position().y, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.47f)));
}

TEST(OrbitalCamera, KeepsItsDistanceAndNeverTurnsUpsideDown) {
    Sandbox game;
    Object& rig = Object::Create("Camera");
    auto orbit = rig.Add<OrbitalCamera>();
    orbit->cam = rig.Add<Camera>();
    for (auto [size, distance] : {std::pair{5, 10}, {6, 11}, {9, 13}}) {
        orbit->CalculateDistanceBasedOnWorldDimensions(1, size, 2);
        EXPECT_FLOAT_EQ(orbit->DistanceToTarget, distance);
    }

    // A drag over almost the whole height would carry the camera past the top if nothing stopped
    // it. The distance is still the 13 set last, and a height above 12 puts it nearly overhead,
    // with its up vector not yet turned over.
    game.Drag({270, 950}, {270, 10}, 40);
    EXPECT_NEAR(Length(rig.position()), 13, 1e-3);
    EXPECT_GT(rig.position().y, 12);
    EXPECT_GE(rig.up().y, 0);
}

TEST(DragObjectRotator, TurnsOnlyForADragThatBeganOnItsObject) {
    Sandbox game;
    Object::Create("Camera").SetPosition({0, 0, -5}).Add<Camera>();
    Object& statue = Object::Create("Statue");
    statue.Add<BoxCollider>();
    statue.Add<DragObjectRotator>();
    game.Step();

    // Starts in a corner, away from the statue, and must do nothing even though it moves the
    // pointer. The second drag starts in the middle, on the statue, and its 270 pixels to the left
    // turn it by 25 degrees.
    game.Drag({10, 10}, {280, 10});
    EXPECT_EQ(statue.eulerAngles().y, 0);
    game.Drag({270, 480}, {0, 480});
    EXPECT_NEAR(statue.eulerAngles().y, 25, 1e-2);
}

TEST(VisibleEvent, TellsOnceOfEachComingAndGoing) {
    Sandbox game;
    Object::Create("Camera").SetPosition({0, 0, -5}).Add<Camera>();
    Object& cube = Object::Create("Cube");
    cube.Add<MeshRenderer>()->mesh = Mesh::Cube();
    std::string story;
    auto watch = cube.Add<VisibleEvent>();
    watch->OnVisible.Add(game, [&] { story += "seen "; });
    watch->OnInvisible.Add(game, [&] { story += "gone "; });

    // Several frames pass in each state, so an event sent every frame would repeat in the story.
    game.Step(3);
    cube.SetPosition({50, 0, 0});
    game.Step(3);
    EXPECT_EQ(story, "seen gone ");
}

TEST(FadeInOnEnable, ReachesFullStrengthAfterBeingInterrupted) {
    Sandbox game;
    // The object stays off until image and alpha are set, because the fade starts on enabling.
    Object& picture = Object::Create("Picture").SetActive(false);
    auto image = picture.Add<Image>();
    image->color.a = 0.8f;
    picture.Add<FadeInOnEnable>()->image = image;

    picture.SetActive(true);
    game.Run(0.25s);
    // Interrupts the fade partway. The target must still be the original 0.8, not the lower alpha
    // that the image had at that moment.
    picture.SetActive(false).SetActive(true);
    EXPECT_EQ(image->color.a, 0);
    game.Run(1s);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
}
