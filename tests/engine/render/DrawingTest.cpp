#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "tests/support/Harness.h"

namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

MATCHER_P(LooksLike, wanted, wanted.ToString()) {
    *result_listener << arg.ToString();
    return Length(Vec3(ToVec4(arg - wanted))) < 0.03f;
}

/// A small screen that looks straight down on the ground from -10 to 10.
struct Drawing : testing::Test {
    Sandbox game{{.screenSize = {100, 100}}};
    Ref<Camera> camera = AddCamera();

    static Ref<Camera> AddCamera() {
        auto added = Object::Create("Camera").SetPosition({0, 20, 0}).SetEulerAngles({90, 0, 0}).Add<Camera>();
        added->orthographic = true;
        added->orthographicSize = 10;
        added->backgroundColor = Color::Black;
        return added;
    }

    static Ref<MeshRenderer> Add(MeshPtr mesh, Vec3 position, float size, MaterialPtr material = nullptr) {
        auto renderer = Object::Create("Thing").SetPosition(position).SetLocalScale(size).Add<MeshRenderer>();
        renderer->mesh = std::move(mesh);
        renderer->sharedMaterial = std::move(material);
        return renderer;
    }

    DrawStats Draw() {
        game.Step();
        return Graphics::Draw();
    }

    Color At(Vec3 world) {
        Draw();
        const Vec3 pixel = camera->WorldToScreenPoint(world);
        return Graphics::Capture()->GetPixel(int(pixel.x), int(pixel.y));
    }
};

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysTheyAre) {
    Add(Mesh::Plane(), {5, 0, 3}, 2, Material::Unlit(Red));
    for (bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        EXPECT_THAT(At({5, 0, 3}), LooksLike(Red));
        EXPECT_THAT(At({-5, 0, 3}), LooksLike(Color::Black));
        EXPECT_THAT(At({5, 0, -3}), LooksLike(Color::Black));
    }
}

TEST_F(Drawing, CopiesShareACallAndWhatIsOutOfViewCostsNothing) {
    for (int i = 0; i < 50; i++) {
        Add(Mesh::Sphere(), {i * 0.1f, 0, 0}, 1)->tint = {i / 50.f, 1, 1};
        Add(Mesh::Sphere(), {100, 0, 0}, 1);
        Add(Mesh::Plane()->Clone(), {0, 0, i * 0.1f}, 1);
    }
    const DrawStats stats = Draw();
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.triangles, 50 * (Mesh::Sphere()->triangleCount() + 2));
}

TEST_F(Drawing, SeeThroughThingsAreDrawnFarToNearAndBatchedWhereTheyDoNotOverlap) {
    const auto red = Material::Unlit(Red), green = Material::Unlit(Green);
    Add(Mesh::Plane(), {-5, 3, 0}, 2, red);
    Add(Mesh::Plane(), {-5, 2, 0}, 2, green);
    Add(Mesh::Plane(), {5, 1, 0}, 2, red);
    auto lowest = Add(Mesh::Plane(), {5, 0, 0}, 2, green);
    EXPECT_THAT(At({-5, 0, 0}), LooksLike(Red));
    EXPECT_THAT(At({5, 0, 0}), LooksLike(Red));
    EXPECT_EQ(Draw().drawCalls, 2);

    lowest->sortingOrder = 1;
    EXPECT_THAT(At({5, 0, 0}), LooksLike(Green));
}

TEST_F(Drawing, TeamSlotsAndMirroringWorkForSmallAndLargeMeshes) {
    for (std::string shape : {"box 2 bevel 0", "cyl 1 2 sides 20"}) {
        auto renderer = Add(Model::FromLines({"glow", shape + " team2>team"}).mesh, {}, 3);
        renderer->team = {Green, Red};
        EXPECT_THAT(At({}), LooksLike(Green)) << shape;
        renderer->object().SetLocalScale({-3, 3, 3});
        EXPECT_THAT(At({}), LooksLike(Green)) << shape << ", mirrored";
        renderer->object().SetLocalScale({3, -3, 3});
        EXPECT_THAT(At({}), LooksLike(Red)) << shape << ", upside down";
        Destroy(renderer->object());
        game.Step();
    }
}

TEST_F(Drawing, ShadowsFollowTheirCasterTheirStrengthAndTheirSwitch) {
    auto sun = Object::Create("Sun").SetEulerAngles({45, 90, 0}).Add<Light>();
    Add(Mesh::Plane(), {}, 20);
    auto ball = Add(Mesh::Sphere(), {-12, 8, 0}, 3); // Out of view, but its shadow is not.
    const Vec3 spot(-4, 0, 0);
    const float lit = At({5, 0, 5}).r, shaded = At(spot).r;
    EXPECT_LT(shaded, lit - 0.2f);

    sun->shadowStrength /= 2;
    EXPECT_NEAR(At(spot).r, (lit + shaded) / 2, 0.02f);
    ball->object().SetPosition({-12, 8, 6});
    EXPECT_NEAR(At(spot).r, lit, 0.01f);
    EXPECT_LT(At({-4, 0, 6}).r, lit - 0.1f);
    sun->shadows = false;
    EXPECT_NEAR(At({-4, 0, 6}).r, lit, 0.01f);
}

TEST_F(Drawing, ChangesToTexturesAndMeshesReachThePicture) {
    const auto mask = Texture::Create(3, 3, TextureFormat::R8);
    mask->filterMode = FilterMode::Point;
    auto renderer = Add(Mesh::Plane()->Clone(), {}, 18, Material::Unlit(Color::White, mask));
    renderer->sharedMaterial->mergesSmallMeshes = false;
    EXPECT_THAT(At({6, 0, -6}), LooksLike(Color::Black));

    mask->SetPixel(2, 0, Color::White);
    mask->SetPixel(0, 2, Color::White);
    EXPECT_THAT(At({6, 0, -6}), LooksLike(Red));
    EXPECT_THAT(At({-6, 0, 6}), LooksLike(Red));
    EXPECT_THAT(At({6, 0, 6}), LooksLike(Color::Black));

    renderer->mesh->triangles = {0, 1, 2, 0, 2, 99};
    renderer->mesh->MarkChanged();
    EXPECT_THAT(At({6, 0, -6}), LooksLike(Color::Black));
    EXPECT_THAT(At({-6, 0, 6}), LooksLike(Red));
}

TEST_F(Drawing, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    const auto shared = Material::Unlit(Red);
    Add(Mesh::Plane(), {-5, 0, 0}, 2, shared);
    auto other = Add(Mesh::Plane(), {5, 0, 0}, 2, shared);
    other->material().SetColor(Blue);
    EXPECT_EQ(&other->material(), &other->material());
    EXPECT_THAT(At({-5, 0, 0}), LooksLike(Red));
    EXPECT_THAT(At({5, 0, 0}), LooksLike(Blue));
}

TEST_F(Drawing, ACameraDrawsItsLayersIntoATextureBeforeTheScreenShowsIt) {
    auto studio = AddCamera();
    studio->depth = 5;
    studio->cullingMask = MaskOf(3);
    studio->backgroundColor = Blue;
    studio->targetTexture = RenderTexture::Create(32, 32);
    camera->cullingMask = MaskOf(0);
    Add(Mesh::Plane(), {5, 5, 5}, 8, Material::Unlit(Green))->object().SetLayer(3);
    Add(Mesh::Plane(), {-5, 0, -5}, 10, Material::Unlit(Color::White, studio->targetTexture));

    EXPECT_THAT(At({-2.5f, 0, -2.5f}), LooksLike(Green));
    EXPECT_THAT(At({-7.5f, 0, -7.5f}), LooksLike(Blue));
    EXPECT_THAT(At({5, 0, 5}), LooksLike(Color::Black));
}

TEST_F(Drawing, AnIconIsPaintedInTheMiddleOfASceneWithoutDisturbingIt) {
    const auto icon = Model::Icon(Model::FromLines({"sphere 1 #00ff00 glow"}).mesh, {.size = 32});
    game.Step();
    EXPECT_EQ(icon->GetPixel(16, 16).a, 0) << "logic alone paints nothing";

    Add(Mesh::Plane(), {}, 16, Material::Unlit(Red));
    Add(Mesh::Plane(), {0, 1, 0}, 16, Material::Unlit(Color::White, icon));
    Add(Mesh::Plane(), {7, 2, 7}, 2, Material::Unlit(Blue));
    Draw();
    const auto picture = Graphics::Capture();
    EXPECT_GT(picture->GetPixel(50, 50).g, 0.9f);
    EXPECT_THAT(picture->GetPixel(14, 14), LooksLike(Red));
    EXPECT_THAT(picture->GetPixel(85, 85), LooksLike(Blue));
}

TEST_F(Drawing, GoesOnAfterARelaunchAtAnotherSize) {
    const auto material = Material::Unlit(Red, Texture::White());
    Add(Mesh::Sphere(), {}, 4, material);
    EXPECT_THAT(At({}), LooksLike(Red));

    game.setup.screenSize = {60, 120};
    game.Relaunch();
    camera = AddCamera();
    Add(Mesh::Sphere(), {0, 0, 7}, 4, material);
    EXPECT_THAT(At({0, 0, 7}), LooksLike(Red));
    EXPECT_THAT(At({}), LooksLike(Color::Black));
}

TEST_F(Drawing, AShotIsAnUprightPngOfTheScreen) {
    TemporaryFolder folder;
    Add(Mesh::Plane(), {0, 0, 8}, 3, Material::Unlit(Green));
    game.Step();
    game.Shot(folder.path() + "/shot.png");
    EXPECT_THAT(Texture::Decode(Files::Read(folder.path() + "/shot.png").value(), "shot")->GetPixel(50, 90),
                LooksLike(Green));
    EXPECT_THROW(game.Shot(folder.path() + "/missing/shot.png"), std::runtime_error);
    EXPECT_THROW(Texture::Decode("not a picture", "broken.png"), ContentError);
}

TEST_F(Drawing, AMissingShaderIsReportedOnceAndTheRestIsDrawn) {
    static int attempt = 0;
    const std::string shader = fmt::format("absent{}", attempt++);
    Add(Mesh::Sphere(), {-5, 0, 0}, 2, Material::Create(shader));
    Add(Mesh::Plane(), {5, 0, 0}, 2, Material::Unlit(Red));
    Draw();
    EXPECT_THAT(At({5, 0, 0}), LooksLike(Red));
    EXPECT_EQ(game.Logged(shader + ".glsl"), 1);
}

TEST_F(Drawing, EveryShaderCompiles) {
    Draw();
    for (const std::string& path : Content::List("shaders", ".glsl")) {
        const std::string source = Content::Text(path);
        const bool onlyIncluded = source.find("main(") == source.npos || Content::Stem(path) == "standard";
        if (onlyIncluded) continue;
        const std::string name = path.substr(path.find('/') + 1, path.rfind('.') - path.find('/') - 1);
        for (const char* defines : {"", "#define SHADOWS\n#define TEXTURED\n"}) gl::Program(name, defines).Use();
    }
    for (const auto& line : game.log()) ADD_FAILURE() << line.text;
}

} // namespace
