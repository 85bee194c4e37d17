/*
 * Assembles the world map: a planet, the sky around it, a small moon for the player's unit, and
 * the components that run the game. The planet comes first because clouds, runners, controls and
 * the map controller attach to it or refer to it. The components on the map object are then wired
 * to one another by hand.
 */
#include "engine/effects/Particles.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "flow/menu/MainScene.h"
#include "foundation/components/Rotator.h"
#include "match/board/Avatar.h"
#include "match/templates/Showpieces.h"
#include "services/persistence/SaveManager.h"
#include "world/hexmap/HexMapController.h"
#include "world/hexmap/UnitManager.h"
#include "world/hexsphere/Hexsphere.h"
#include "world/hexsphere/MobileUnit.h"
#include "world/hexsphere/PlanetControls.h"
#include "world/hexsphere/Tile.h"
#include "world/templates/Planet.h"

namespace {
/// Twinkling stars on a wall far behind the planet.
class StarField : public Renderer {
public:
    // Reseeding on each call gives the same stars every time without storing them; only the clock
    // changes their look. Each star must draw the same count of random numbers whatever the time,
    // or the stars after it would jump about.
    void Submit(DrawList& list) override {
        RandomGenerator random(7);
        for (int i = 0; i < 900; ++i) {
            const Vec3 place{random.Range(-150.f, 150.f), random.Range(-150.f, 150.f), 60};
            const bool bright = i < 100;
            // Runs from 0.4 to 1, with the index in the phase so that stars do not pulse together.
            // It changes size and opacity in the 100 bright stars, but only opacity in the others.
            const float twinkle = 0.7f + 0.3f * float(std::sin(Time::UnscaledNow() * random.Range(1.f, 3.f) + i));
            const float size = random.Range(0.5f, 1.f) * (bright ? 2.2f * twinkle : 0.55f);
            const Color color = Lerp(Color::Hex(0xBFD8FF), Color::Hex(0xFFE9B8), random.Value());
            list.AddQuad(bright ? sparkle_ : dot_, place, Axis::Right * size, Axis::Up * size,
                         color.WithAlpha(twinkle));
        }
    }

private:
    MaterialPtr dot_ = Material::Additive(Color::White, Texture::SoftDisc());
    MaterialPtr sparkle_ = Material::Additive(Color::White, Texture::Load("particles/sprites/sparkle.svg"));
};

/// Widens the view on a narrow screen, so that the planet always fits across it.
class PlanetFraming : public Component {
public:
    void OnUpdate() override {
        const auto camera = Get<Camera>();
        // Below an aspect of about 0.6 the second term wins and holds the view's half-width at 0.5
        // per unit of distance; an aspect of 0.5 gives 90 degrees. From 2.4 radii away the globe's
        // edge lies at about 0.46, so it just fits. Wider screens stay near 80 degrees.
        camera->fieldOfView = 2 * std::atan(std::max(0.84f, 0.5f / camera->aspect())) * RadToDeg;
    }
};

void AddGlow(Object& sky, Vec3 position, float size, Color color) {
    auto glow = sky.Child("Glow").SetLocalPosition(position).SetLocalScale(size).Add<MeshRenderer>();
    glow->mesh = Mesh::Quad();
    glow->sharedMaterial = Material::Additive(color, Texture::SoftDisc());
}

void BuildSky(Object& sky, float radius) {
    sky.Add<StarField>();
    AddGlow(sky, {0, 0, 0}, radius * 3.6f, Color::Hex(0x58C8FF));
    AddGlow(sky, {-45, 62, 62}, 130, Color::Hex(0xB05CFF, 0.3f));
    AddGlow(sky, {50, -70, 62}, 150, Color::Hex(0xFF5CA8, 0.22f));
    AddModelChild(sky, "planet/sky#ringed", {26, 47, 30}, 0, 3)->castShadows = false;
    Object& moon = AddModelChild(sky, "planet/sky#moon", {-22, -34, 18}, 0, 3.2f)->object();
    moon.Add<Rotator>()->rotation = {0, 6, 3};
}

void AddClouds(Object& planet, float radius) {
    // The planet is scaled by its radius, so the inverse here lets clouds be placed and sized in
    // world units: with radius 20 they float at 22.6.
    Object& layer = planet.Child("Clouds").SetLocalScale(1 / radius);
    layer.Add<Rotator>()->rotation = {0.3f, 1.2f, 0};
    RandomGenerator random(3);
    for (int i = 0; i < 16; ++i) {
        const Vec3 up = random.OnUnitSphere();
        const auto cloud = AddModelChild(layer, "planet/sky#cloud", up * radius * 1.13f, 0, random.Range(0.6f, 1.f));
        // Turns the cloud about its own upright axis first, then tips it to stand on the sphere.
        cloud->object().SetLocalRotation(FromToRotation(Axis::Up, up) * Euler(0, random.Range(0.f, 360.f), 0));
    }
}

void BuildRunner(Object& root) {
    root.Add<MobileUnit>()->moveSpeed = 1.8f;
    AddStandingUnit(root, BuildingTeam::BLUE, EquippedLook())->object().SetLocalRotation({});
}

/// The player's unit stands on a little moon of its own, where the camera goes while the skin shop is open.
void BuildLookout(Object& root, Ref<Camera> camera) {
    root.SetPosition({15.5f, -23.5f, -3}).SetLocalScale(3);
    AddModelChild(root, "planet/sky#lookout");
    auto scene = root.Add<MainScene>();
    scene->cam = camera;
    scene->avatar = AddStandingUnit(root, BuildingTeam::BLUE, EquippedLook());
    // The lookout's scale of 3 applies here too: the target ends up 2.7 above the moon's origin
    // and 9 from it toward -z.
    scene->avatarCameraTarget =
        root.Child("avatarCameraTarget").SetLocalPosition({0, 0.9f, -3}).SetLocalEulerAngles({22, 0, 0});
}

Ref<Camera> BuildCamera(Object& root, float radius) {
    auto camera = root.SetPosition({0, 0, -2.4f * radius}).Add<Camera>();
    camera->backgroundColor = Color::Hex(0x2B1D5E);
    camera->backgroundTop = Color::Hex(0x0E1440);
    // Run once by hand so that the field of view is set before the first update; the camera must
    // already be on the object.
    root.Add<PlanetFraming>()->OnUpdate();
    return camera;
}
} // namespace

void BuildHexMapScene() {
    const auto& data = Asset<PlanetData>("tables/Planet");
    Object& globe = Object::Create("Planet");
    const auto planet = BuildPlanet(globe, data);
    // Seen from straight above, a castle is only a roof.
    globe.Rotate({20, 0, 0}, Space::World);
    AddClouds(globe, data.radius);
    BuildSky(Object::Create("Sky"), data.radius);

    const auto camera = BuildCamera(Object::Create("Camera"), data.radius);
    BuildLookout(Object::Create("Lookout"), camera);
    const auto sun = Light::AddSun(Object::Create("Light"));
    sun->object().SetEulerAngles({32, 28, 0});
    sun->groundColor = Color::Hex(0xA9A8D4);
    sun->skyColor = Color::Hex(0xC2C8DA);
    sun->rim = 0.3f;
    sun->shadows = false;

    Object& map = Object::Create("HexMap");
    auto input = map.Add<InputController>();
    input->_targetTransform = globe;
    input->_rotationSpeed = 220;

    auto units = map.Add<UnitManager>();
    // Under the globe the runners turn with it, and the inverse scale keeps them at world size.
    units->_pooler = globe.Child("Runners").SetLocalScale(1 / data.radius).Add<Tarvell::Pooling::ItemPooler>();
    units->_pooler->m_prefab = {"Runner", BuildRunner};
    units->_pooler->m_setAsParent = true;

    auto controller = map.Add<HexMapController>();
    controller->_hexsphere = planet;
    controller->_unitManager = units;
    controller->OnTileTaken.Add(controller, [](Tile& tile) {
        // The burst takes the tile's rotation, so it lines up with the tile's face and not with
        // the world's up.
        PlayParticles("planet#taken", tile.FaceCenter())->object().SetRotation(tile.object().rotation());
    });

    auto initializer = map.Add<WorldDominationInitializer>();
    initializer->_hexMapController = controller;
    initializer->_saveManager = map.Add<SaveManager>();
    initializer->_saveManager->key = "world_save";
}
