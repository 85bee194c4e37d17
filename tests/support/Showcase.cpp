#include "tests/support/Showcase.h"

#include "engine/Core.h"
#include "engine/effects/Particles.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/ui/WorldGraphics.h"
#include "foundation/kit/Kit.h"

namespace {

constexpr TeamColors Teams[] = {{Color::Hex(0x3D9BFF), Color::Hex(0x1F5FC4)},
                                {Color::Hex(0xFF5252), Color::Hex(0xBD2637)},
                                {Color::Hex(0xFFD234), Color::Hex(0xD1920F)}};

Ref<MeshRenderer> Show(Object& object, MeshPtr mesh, bool castShadows = true) {
    auto renderer = object.Add<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->castShadows = castShadows;
    return renderer;
}

/// Walks round the middle of the island, swinging its legs.
struct Marcher : Component {
    float radius = 0, angle = 0;
    std::vector<Ref<Object>> legs;

    void OnUpdate() override {
        angle += 70 * Time::Delta() / radius;
        object().SetLocalPosition(Euler(0, angle, 0) * Axis::Forward * radius * Vec3(1, 1, 1.3f));
        object().SetLocalEulerAngles({0, angle + 90, 0});
        float swing = 40 * std::sin(angle * radius * 0.15f);
        for (auto& leg : legs) leg->SetLocalEulerAngles({swing = -swing, 0, 0});
    }
};

void BuildIsland() {
    auto sea = Show(Object::Create("Sea").SetPosition({0, -0.6f, 0}).SetLocalScale(120), Mesh::Plane(), false);
    sea->sharedMaterial = Material::Shared("water");
    const Model island = Model::FromLines({"cyl 9.2 .5 sand y -.8 sides 28 bevel .2 scale 1 1 1.35",
                                           "cyl 8.4 .4 grass y -.4 sides 28 bevel .15 scale 1 1 1.35"});
    Show(Object::Create("Island"), island.mesh, false);

    const Model pine = Model::FromLines({"cyl .16 .5 bark", "cone .75 1.1 pine>leaf y .4", "cone .55 1 pine>leaf y 1"});
    const Model bush = Model::FromLines({"rock .5 leaf>lime y .3", "rock .3 granite at .6 .1 -.3"});
    for (int i = 0; i < 22; i++) {
        const Vec3 place = Euler(0, float(i) * 360 / 22, 0) * Axis::Forward * Vec3(7.7f, 0, 10.5f);
        Show(Object::Create("Plant").SetPosition(place), i % 3 ? pine.mesh : bush.mesh);
    }
}

void BuildTower() {
    const Model tower = Model::FromLines({
        "cyl 1.15 .4 granite sides 14",
        "cyl .95 2.4 .85 stone y .4 sides 14",
        "cyl 1.1 .45 team y 2.7 sides 14",
        "box .4 .3 .25 team at 0 3.1 .95 ring 8",
        "cone .8 1.3 team2>team y 3.15 sides 14",
        "cyl .03 .7 wood y 4.3",
        "extrude .04 0 0 .6 .17 0 .34 gold y 4.62",
        "arch .5 .85 .2 wood at 0 .4 -.88",
        "arch .26 .45 .2 team2 at 0 1.75 -.82 ring 5",
    });
    Object& keep = Object::Create("Tower").SetLocalScale(1.3f);
    Show(keep, tower.mesh)->team = Teams[0];
    for (float side : {-1.5f, 1.5f}) AddParticles(keep, "stock#fire", {side, 0, -0.8f})->playOnEnable = true;

    auto score = keep.Child("Score").SetLocalPosition({0, 6.3f, 0}).Add<WorldLabel>();
    score->text = "42";
    score->fontSize = 1.1f;
    score->billboard = score->onTop = true;
}

void BuildCrowd(int figures) {
    const Model body =
        Model::FromLines({"cyl .15 .25 .11 team2 y .14 sides 6", "sphere .21 team y .54 sides 8",
                          "pyramid .13 .16 team at .12 .68 0 mx", "pyramid .16 .1 cream at 0 .5 .17 rx 90"});
    const Model leg = Model::FromLines({"box .09 .17 .12 ink y -.17"});
    for (int i = 0; i < figures; i++) {
        Object& figure = Object::Create("Figure");
        auto renderer = Show(figure, body.mesh, false);
        renderer->team = Teams[i % 6 / 2];
        figure.Add<BlobShadow>()->radius = 0.32f;
        auto marcher = figure.Add<Marcher>();
        marcher->radius = 3 + 0.72f * float(i % 6);
        marcher->angle = 360.f * float(i) / float(figures);
        for (float side : {-0.07f, 0.07f})
            marcher->legs.emplace_back(
                Show(figure.Child("Leg").SetLocalPosition({side, 0.17f, 0}), leg.mesh, false)->object());
    }
}

void BuildPopup() {
    const kit::Node canvas = kit::Canvas("Interface"), card = kit::Popup(canvas);
    canvas.inside().child(0).SetActive(false); // The dimmer would hide what this scene is here to show.
    kit::Title(card, "Victory!");
    kit::Body(card, "Башня захвачена!");
    kit::Body(card, "タワーを占領しました！");
    kit::Button(card, kit::Green, "Continue");
    card.Pin(Anchor::Bottom, 0, 60);
}

} // namespace

void BuildShowcase(int figures, bool popup) {
    Object& stage = Object::Create("Stage");
    Light::AddSun(stage);
    stage.Child("Camera").SetPosition({0, 30, -26}).SetEulerAngles({55, 0, 0}).Add<Camera>()->fieldOfView = 48;
    BuildIsland();
    BuildTower();
    BuildCrowd(figures);
    if (popup) BuildPopup();
}
