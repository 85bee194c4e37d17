/*
 * Builds the town's world and, apart from it, the stage of the skin shop. BuildTownWorld derives
 * the middle and the side of the square island from the largest radius in the progression data,
 * and passes them to the helpers for the camera, the grid and the ground. The grid comes before
 * the ground because it creates the material that the ground wears. One layer separates the two
 * places: the town's camera and sun leave it out, and the stage's see nothing else.
 */
#include "engine/effects/Ribbon.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/ui/WorldGraphics.h"
#include "flow/menu/MainScene.h"
#include "foundation/kit/Kit.h"
#include "match/templates/Showpieces.h"
#include "town/TownManager.h"
#include "town/data/TownProgressionData.h"
#include "town/templates/TownTemplates.h"
#include "town/view/Ground.h"
#include "town/view/PlacementIndicator.h"
#include "town/view/Shore.h"
#include "town/view/TownGridController.h"
#include "town/view/TownRenderManager.h"
#include "town/view/ZoomPanController.h"

namespace {

// The sea lies a little below the ground, which is at height 0. Its size is also the width of the
// collider under the town.
constexpr float CameraPitch = 35, SeaLevel = -0.42f, SeaSize = 160;

Ref<ZoomPanController> BuildCameraRig(Vec3 middle, float panRadius) {
    Object& root = Object::Create("CameraRig").SetPosition(middle).SetEulerAngles({0, 45, 0});
    const auto rig = root.Add<ZoomPanController>();
    // The camera hangs 40 back along its own line of sight from the point that the rig marks. As
    // the view is orthographic, this distance doesn't change the size of things, but it must keep
    // the town between the clip planes.
    rig->cam = root.Child("Camera").SetLocalEulerAngles({CameraPitch, 0, 0}).Translate({0, 0, -40}).Add<Camera>();
    rig->cam->orthographic = true;
    rig->cam->orthographicSize = 8.5f;
    rig->cam->farClipPlane = 90;
    rig->cam->cullingMask = ~MaskOf(SkinShopStageLayer);
    rig->panBounds.x = middle.x - panRadius;
    rig->panBounds.y = middle.z - panRadius;

    // At these speeds the ground stays under the finger.
    const Vec2 screen = Screen::Size();
    const float slope = std::sin(CameraPitch * DegToRad);
    // An orthographic view is twice its size high, hence 2 * minZoom, and its width is that times
    // the aspect. A screen of 1080 by 1920 gives 0.5625 across. Upwards the ground looks
    // foreshortened by the pitch: the sine of 35 degrees is about 0.574, which makes the factor
    // about 3.04.
    rig->panSpeed = Vec2(Ratio(screen.x, screen.y), 1 / (slope * slope)) * (2 * rig->minZoom);
    // Divided by the screen's height, so that a pinch over the same share of the screen zooms
    // equally at any resolution. For a height of 1920 this is about 0.0104.
    rig->zoomSpeedTouch = Ratio(20, screen.y);
    rig->zoomSpeedMouse = 6;
    return rig;
}

Ref<MeshRenderer> AddSheet(Object& object, MaterialPtr material) {
    const auto sheet = object.Add<MeshRenderer>();
    sheet->mesh = Mesh::Plane();
    // The sheet holds the very material it is given, so values set on it later, such as the
    // stage's `_Island`, show on the sheet.
    sheet->sharedMaterial = std::move(material);
    sheet->castShadows = false;
    return sheet;
}

MaterialPtr NoisyMaterial(std::string shader) {
    MaterialPtr material = Material::Create(std::move(shader));
    material->SetMainTexture(Texture::Noise());
    return material;
}

/// A sea around a square island: `_Island` is its middle in x and z, and half its side.
MaterialPtr AddSea(Object& parent) {
    MaterialPtr sea = NoisyMaterial("town_sea");
    AddSheet(parent.Child("Sea").SetLocalPosition({0, SeaLevel, 0}).SetLocalScale({SeaSize, 1, SeaSize}), sea);
    return sea;
}

Ref<Ground> BuildGround(const MaterialPtr& grass, float longestSide) {
    Object& root = Object::Create("Ground");
    const auto ground = root.Add<Ground>();
    // Three quarters of the change happen in the first 35% of the time, and the rest slows down
    // towards the end.
    ground->animationCurve = {{0, 0}, {0.35f, 0.75f}, {1, 1}};
    ground->ground = root.Child("Plate");
    AddSheet(*ground->ground, grass)->tint = Model::PaletteColor("grass");

    const auto border = [&](const char* model, Vec3 place, float yaw) {
        const auto piece = AddModelChild(root, model, place, yaw);
        piece->sharedMaterial = grass;
        piece->castShadows = false;
        return Ref(piece->object());
    };
    for (const float sign : {1.f, -1.f}) {
        // The places are one unit from the middle, and the yaw turns each piece outwards: 90 and
        // -90 for the sides on x, 0 and 180 for those on z.
        ground->sidesX.push_back(border("town_island#side", {sign, 0, 0}, 90 * sign));
        ground->sidesZ.push_back(border("town_island#side", {0, 0, sign}, 90 - 90 * sign));
        ground->corners.push_back(border("town_island#corner", {sign, 0, 1}, 0));
        ground->corners.push_back(border("town_island#corner", {sign, 0, -1}, 0));
    }
    // Matched by index to the corners, in the order in which the loop above adds them: the beacon
    // stands at (1, 1), the groves at (1, -1) and (-1, 1), and the rockery at (-1, -1). There must
    // be as many entries as corners.
    const char* landmarks[] = {"town_island#beacon", "town_island#grove", "town_island#grove", "town_island#rockery"};
    for (size_t i = 0; i < ground->corners.size(); ++i) {
        Object& corner = *ground->corners[i];
        AddModelChild(corner, landmarks[i], corner.localPosition() * 0.2f);
    }

    const auto shore = root.Add<Shore>();
    shore->plate = ground->ground;
    shore->seaMaterial = AddSea(root);
    // Planting comes last, when the shore already has its plate and its sea.
    shore->Plant(Asset<ShoreDesign>("town/shore"), longestSide);
    return ground;
}

Ref<TownGridController> BuildGrid(Vec3 middle, float side) {
    // Lifted slightly, so that the grid doesn't flicker against the ground in the same plane. The
    // extra 2 gives a margin of one unit on each side, the same size that the ground is given.
    Object& root = Object::Create("Grid").SetPosition(WithY(middle, 0.012f)).SetLocalScale({side + 2, 1, side + 2});
    const auto grid = root.Add<TownGridController>();
    grid->gridMaterial = Material::Create("town_grid", Blend::Alpha);
    grid->gridMaterial->queue = RenderQueue::Decal + 1;
    grid->groundMaterial = NoisyMaterial("town_ground");
    AddSheet(root, grid->gridMaterial);
    return grid;
}

Ref<NextRadiusController> BuildNextRadius() {
    // Tipped by 90 degrees, so that the line, drawn in the object's own x and y, lies flat on the
    // ground. That is also why it doesn't use world space.
    Object& root = Object::Create("NextRadius").SetEulerAngles({90, 0, 0}).SetActive(false);
    const auto outline = root.Add<NextRadiusController>();
    outline->lineRenderer = root.Add<LineRenderer>();
    outline->lineRenderer->useWorldSpace = false;
    outline->lineRenderer->width = 0.08f;
    for (size_t side = 0; side < outline->textRoots.size(); ++side) {
        // Each root is a quarter turn on from the last, so one label offset serves every side.
        outline->textRoots[side] = root.Child("Side").SetLocalEulerAngles({0, 0, 90.f * float(side)});
        const auto label = outline->textRoots[side]->Child("Label").SetLocalPosition({0, -0.5f, 0}).Add<WorldLabel>();
        label->fontSize = 0.55f;
        outline->levelTexts.push_back(label);
    }
    return outline;
}

Ref<PlacementIndicator> BuildPlacementIndicator() {
    Object& root = Object::Create("PlacementIndicator").SetActive(false);
    // Above the grid, which lies at 0.012, so that the marker isn't hidden by it.
    Object& plane = root.Child("Plane").SetLocalPosition({0, 0.03f, 0});
    const auto footprint = [&](const char* sprite, Color color) {
        const auto mark = plane.Child(sprite).SetLocalEulerAngles({90, 0, 0}).Add<WorldSprite>();
        mark->sprite = sprite;
        mark->color = color;
        mark->borderScale = 0.006f;
        return mark;
    };
    const auto indicator = root.Add<PlacementIndicator>();
    indicator->spriteRenderer = footprint("kit/rounded", kit::Gold.WithAlpha(0.75f));
    indicator->pulsingSpriteRenderer = footprint("kit/frame", kit::White);
    // Puts the white frame over the gold fill, as both lie in the same plane.
    indicator->pulsingSpriteRenderer->sortingOrder = 1;
    indicator->pulseLoopType = LoopType::Yoyo;
    indicator->smoothTime = 0.06f;
    return indicator;
}

Ref<TownRenderManager> BuildRenderManager(Camera& camera) {
    // The negative order keeps the town's picture behind the interface canvases.
    const auto canvas = kit::Canvas("TownView", -100);
    const auto view = canvas.Add<TownRenderManager>();
    view->townMainCamera = camera;
    view->rtOverlayImage = kit::Box(canvas, "picture").Stretch().Add<RawImage>();
    // The picture fills the screen and would otherwise catch the presses meant for the world.
    view->rtOverlayImage->raycastTarget = false;
    return view;
}

} // namespace

Ref<TownManager> BuildTownWorld() {
    TownProgressionData& data = TownProgressionData::Shipped();
    const auto& levels = data.TownExpProgressionData();
    const float side = 2 * float(data.MaxRadius());
    // With a largest radius of 10, the side is 20 and the middle 10.5. The square then runs from
    // 0.5 to 20.5, so its cells are centred on the whole numbers from 1 to 20.
    const Vec3 middle(side / 2 + 0.5f, 0, side / 2 + 0.5f);

    Object& root = Object::Create("Town");
    const auto sun = Light::AddSun(root);
    sun->object().SetEulerAngles({50, 76, 0});
    sun->cullingMask = ~MaskOf(SkinShopStageLayer);
    // One unit thick and centred half a unit down, so its top is level with the ground at height
    // 0.
    root.Add<BoxCollider>()->SetBox(WithY(middle, -0.5f), {SeaSize, 1, SeaSize});

    const auto town = root.Add<TownManager>();
    town->townProgressionData = &data;
    town->townCenter = &BuildingData::Load("TownCenter");
    // The folder is filtered by name: a file whose stem starts with "Villager" becomes a template,
    // and others are passed over.
    for (const std::string& file : Content::List("town/characters"))
        if (const std::string name = Content::Stem(file); name.starts_with("Villager"))
            town->villagerTemplates.push_back(VillagerTemplate(TownCharacterData::Load(name)));

    // The camera's range is set by the radius of the highest level, so it needn't change as the
    // town grows.
    town->camController = BuildCameraRig(middle, float(levels.GetRadiusForLevel(levels.GetMaxLevel())));
    town->townRenderManager = BuildRenderManager(town->camController->Camera());
    town->gridController = BuildGrid(middle, side);
    town->ground = BuildGround(town->gridController->groundMaterial, side + 2);
    town->radiusController = BuildNextRadius();
    town->placementIndicator = BuildPlacementIndicator();
    town->buildingPreviewController =
        Object::Create("BuildingPreview").SetActive(false).Add<BuildingPreviewController>();
    // The preview and the town manager use the same marker, so there is just one in the scene.
    town->buildingPreviewController->placementIndicator = town->placementIndicator;
    return town;
}

// Needs the town's render manager, so the world must be built first.
void BuildSkinShopStage(TownManager& town, Object& townInterface, std::vector<Ref<Object>> townCameraControls) {
    Object& root = Object::Create("SkinShopStage");
    Light::AddSun(root)->cullingMask = MaskOf(SkinShopStageLayer);
    AddModelChild(root, "town_island#stage");
    // A square island 7 wide, with its middle at the origin.
    AddSea(root)->SetVector("_Island", {0, 0, 3.5f, 0});

    const auto scene = root.Add<MainScene>();
    scene->avatar = AddStandingUnit(root, BuildingTeam::BLUE, EquippedLook(), {0, 0.12f, -1.6f});
    // The match's camera glides in from this pose, so it is that of the other menu scenes.
    scene->cam = root.Child("Camera").SetPosition({0, 13, -26}).LookAt({0, 1.6f, 0}).Add<Camera>();
    scene->cam->fieldOfView = 40;
    scene->cam->cullingMask = MaskOf(SkinShopStageLayer);
    // Off at first, so that the town's camera goes on drawing until the stage is opened.
    scene->cam->SetEnabled(false);
    // Stands 8.2 from the avatar along z, where the camera above starts 24.4 away.
    scene->avatarCameraTarget =
        root.Child("avatarCameraTarget").SetPosition({0, 3.6f, -9.8f}).LookAt({0, -0.5f, -1.6f});
    // Comes after all the children are added, so that they get the layer too. An object added
    // later would have to be given it separately, or the stage's camera and sun would miss it.
    root.SetLayer(SkinShopStageLayer, true);

    const auto stage = root.Add<SkinShopStage>();
    stage->stageCamera = scene->cam;
    stage->town = town.townRenderManager;
    stage->townInterface = townInterface;
    stage->townCameraControls = std::move(townCameraControls);
}
