/*
 * Builds what surrounds the towers in a level: walls, coins, the cursor with its circles and
 * lines, the table of team materials, and the camera. Obstacles and coins are offered as templates
 * to be copied, while the cursor, the materials and the camera are built directly on the objects
 * they are given or create.
 */
#include "engine/effects/Particles.h"
#include "engine/effects/Ribbon.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/ui/WorldGraphics.h"
#include "foundation/components/Rotator.h"
#include "match/board/BoardFraming.h"
#include "match/board/BoardRenderers.h"
#include "match/board/Coin.h"
#include "match/board/GameCamera.h"
#include "match/board/Layers.h"
#include "match/board/MaterialsManager.h"
#include "match/input/Cursor.h"
#include "match/templates/MatchTemplates.h"
#include "match/templates/TeamMaterials.h"

namespace {

void BuildObstacle(Object& root) {
    // The box is centred half a unit up, so its underside rests on the object's position. Scaling
    // the root stretches it from the ground upwards.
    root.SetLayer(Layers::Wall).Add<BoxCollider>()->SetBox({0, 0.5f, 0}, Vec3(1));
    const auto wall = root.Add<WallRenderer>();
    wall->segment = Model::Load("match/pieces#wall").mesh;
    wall->post = Model::Load("match/pieces#wall_post").mesh;
}

Ref<Coin> BuildCoin(Object& root) {
    auto coin = root.Add<Coin>();
    const auto reach = root.Add<SphereCollider>();
    reach->SetRadius(0.45f);
    // A trigger reports contact without pushing, and the mask limits it to units, so a unit runs
    // through the coin without being stopped.
    reach->isTrigger = true;
    reach->contactMask = MaskOf(Layers::Unit);
    coin->col = reach;

    // The spinner turns about its x, which is stood upright and leant back to show the coin's face.
    Object& spinner = root.Child("Spinner").SetLocalPosition({0, 0.6f, 0}).SetLocalEulerAngles({35, 0, 90});
    AddModel(spinner, "match/pieces#coin")->castShadows = false;
    coin->rot = spinner.Add<Rotator>();
    coin->rot->rotation = {140, 0, 0};
    root.SetLayer(Layers::Coin).Add<BlobShadow>()->radius = 0.45f;
    return coin;
}

// The outer object spins about y, and the sprite lies flat on a child. Keeping the two rotations
// apart lets the ring turn in the plane of the board. It sits 0.14 above the ground and starts
// hidden.
Object& AddCircle(Object& parent, std::string name, Sprite sprite, float size, float spin) {
    Object& circle = parent.Child(std::move(name)).SetLocalPosition({0, 0.14f, 0}).SetActive(false);
    circle.Add<Rotator>()->rotation = {0, spin, 0};
    const auto ring = circle.Child("Ring").SetLocalEulerAngles({90, 0, 0}).Add<WorldSprite>();
    ring->sprite = std::move(sprite);
    ring->size = Vec2(size);
    return circle;
}

Ref<LineRenderer> AddAimLine(Object& parent) {
    Object& root = parent.Child("FromToLine").SetActive(false);
    const auto line = root.Add<LineRenderer>();
    line->sharedMaterial = Material::Create("connection", Blend::Alpha);
    // The colour is set on the material created just above for this line, not on a team's line
    // material.
    line->sharedMaterial->SetColor(Color::Hex(0x5CC4FF));
    line->width = 0.7f;
    line->textureLength = 0.85f;
    line->flowSpeed = 4;
    line->roundCaps = true;
    // Below the default of 0, so the line is drawn beneath the circles at its ends.
    line->sortingOrder = -1;
    return line;
}

Ref<TrailRenderer> AddCutTrail(Object& parent) {
    const auto trail = parent.Child("CutTrail").SetLocalPosition({0, 0.2f, 0}).Add<TrailRenderer>();
    trail->sharedMaterial = Material::Create("blade", Blend::Alpha);
    // Without the depth test, towers cannot hide the trail; with culling off, it shows from both
    // sides whichever way the stroke bends.
    trail->sharedMaterial->state.depthTest = false;
    trail->sharedMaterial->state.cull = Cull::Off;
    trail->alignment = RibbonAlignment::View;
    trail->width = 0.6f;
    trail->time = 0.28f;
    return trail;
}

} // namespace

Template<> ObstacleTemplate() { return {"Obstacle", BuildObstacle}; }

Template<Coin> CoinTemplate() { return {"Coin", BuildCoin}; }

Ref<Cursor> BuildCursor(Object& root) {
    auto cursor = root.Add<Cursor>();
    // The two circles differ in more than their picture: the first stands still with a spin of 0,
    // and the second turns at 90.
    cursor->fromCircle = AddCircle(root, "FromCircle", "match/circle_from", 3.7f, 0);
    cursor->toCircle = AddCircle(root, "ToCircle", "match/circle_to", 3.5f, 90);
    cursor->fromToLine = AddAimLine(root);
    cursor->cutTrail = AddCutTrail(root);
    return cursor;
}

Ref<MaterialsManager> BuildMaterialsManager(Object& root) {
    using enum BuildingTeam;
    auto manager = root.Add<MaterialsManager>();
    // Each team listed here gets one entry in both tables. A new team has to be added to this
    // list, or neither table will know it.
    for (BuildingTeam team : {NONE, BLUE, RED, GREEN, YELLOW}) {
        const TeamMaterials& paint = TeamMaterials::Of(team);
        manager->buildings.push_back({team, paint.light, paint.dark, paint.selectorColor});
        manager->lines.push_back({team, paint.line});
    }
    return manager;
}

Ref<GameCamera> BuildLevelStage() {
    // The materials get an object of their own, and only the camera is returned to the caller.
    BuildMaterialsManager(Object::Create("MaterialsManager"));

    Object& root = Object::Create("GameCamera");
    auto camera = root.Add<GameCamera>();
    camera->cam = root.Add<Camera>();
    camera->cam->fieldOfView = 27;
    // Anything nearer to the camera than 2 or farther than 400 is cut off, so the framing has to
    // keep the whole board between these distances.
    camera->cam->nearClipPlane = 2;
    camera->cam->farClipPlane = 400;
    root.Add<BoardFraming>();
    return camera;
}
