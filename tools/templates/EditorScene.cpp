/*
 * Assembles the editor's scene from code: camera, interface, ground, layout, pen, and last the
 * component that runs them. Buildings, walls and connection lines are handed to the layout as
 * templates, which it instantiates as a level needs them. Camera, ground and pen surface all take
 * their place from the same bounds, so they stay aligned. The tower icons and the bare scene
 * between a test and the editor are made here as well.
 */
#include "engine/effects/Ribbon.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/ui/WorldGraphics.h"
#include "match/board/BoardFraming.h"
#include "match/board/Layers.h"
#include "match/levels/LevelSets.h"
#include "match/templates/MatchTemplates.h"
#include "match/templates/Showpieces.h"
#include "match/templates/TeamMaterials.h"
#include "tools/editor/EditorBot.h"
#include "tools/editor/EditorBuilding.h"
#include "tools/editor/LayoutController.h"
#include "tools/editor/LevelEditorUiController.h"
#include "tools/editor/ObstaclePenTool.h"
#include "tools/editor/TestPlay.h"
#include "tools/templates/ToolTemplates.h"

namespace {

// Taken from `EditorDraggable`, so the drawn ground follows when those bounds change.
constexpr Bounds Ground = EditorDraggable::_bounds;

/// Keeps the ground the same size as the canvas says, whatever the window's shape.
class EditorFraming : public Component {
public:
    // Half of what the camera sees from top to bottom, so 27.6 units are in view unless the window
    // is too narrow.
    static constexpr float HalfHeight = 13.8f;

    // Sets the size before the first update, too.
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override {
        const auto camera = Get<Camera>();
        const float widest = EditorCanvasSize.x / EditorCanvasSize.y;
        // A window wider than the canvas keeps 13.8 and shows more at the sides. One with half the
        // canvas's aspect gets 27.6, which keeps the same width in view and adds height.
        camera->orthographicSize = HalfHeight * std::max(1.f, Ratio(widest, camera->aspect()));
    }
};

// Looks straight down from 60 above the ground, so x runs across the screen and z up it.
Ref<Camera> BuildCamera(Object& root) {
    // A little low, which leaves room for the message under the ground.
    root.SetPosition(Ground.center() + Vec3(0, 60, -0.9f)).SetEulerAngles({90, 0, 0});
    const auto camera = root.Add<Camera>();
    camera->orthographic = true;
    camera->backgroundColor = Color::Hex(0x1B2340);
    root.Add<EditorFraming>();
    return camera;
}

// Lies at -0.1, which keeps it from sharing a plane with what lies at height 0. The returned
// material is the one whose scale the snap toggles change.
MaterialPtr BuildGround(Object& root) {
    const auto ground =
        root.SetPosition(WithY(Ground.center(), -0.1f)).SetLocalScale(Ground.size()).Add<MeshRenderer>();
    ground->mesh = Mesh::Plane();
    ground->castShadows = false;
    ground->sharedMaterial = Material::Create("editor_grid");
    ground->sharedMaterial->SetVector("_Board", {BoardExtent, 0, 0});
    return ground->sharedMaterial;
}

/// Lies flat over the ground, later marks on top.
template <class Graphic>
Ref<Graphic> AddMark(Object& building, std::string name, Vec2 offset) {
    const auto mark = building.Child(std::move(name)).Add<Graphic>();
    mark->billboard = mark->onTop = true;
    mark->offset = offset;
    // The new child is already counted, so later marks get higher numbers. In `BuildBuilding` the
    // grip is child 1, which gives the circle 2, the wings 3 and the tower 4.
    mark->sortingOrder = building.childCount();
    return mark;
}

Ref<WorldSprite> AddPicture(Object& building, Sprite sprite, float size, Vec2 offset) {
    const auto picture = AddMark<WorldSprite>(building, "picture", offset);
    picture->sprite = std::move(sprite);
    picture->size = Vec2(size);
    return picture;
}

Ref<WorldLabel> AddNumber(Object& building, float size, Vec2 offset, Color color) {
    const auto number = AddMark<WorldLabel>(building, "number", offset);
    number->fontSize = size;
    number->color = color;
    return number;
}

// The order of the `AddPicture` and `AddNumber` calls is the order of drawing, from the bottom up.
Ref<EditorBuilding> BuildBuilding(Object& root) {
    const auto building = root.Add<EditorBuilding>();
    building->standardLayerMask = Layers::Reach;
    // The Building layer alone, unlike the mask for standard buildings.
    building->flyingLayerMask = MaskOf(Layers::Building);
    // The first box is the match's, so that the preview tells the truth. The second takes presses all over the picture,
    // and is tall enough to be picked off a wall.
    root.Add<BoxCollider>()->SetBox({0, 0.5f, 0}, {BuildingColliderWidth, 1, BuildingColliderWidth});
    // Spans heights 3.5 to 4.5, well above the walls of height 2 that the pen draws.
    root.Child("Grip").Add<BoxCollider>()->SetBox({0, 4, 0}, {2, 1, 2.4f});

    const auto view = root.Add<EditorBuildingView>();
    view->building = building;
    // Filled in the order of the enum, so a type's value is its index; the team colours below work
    // the same way.
    for (int type = 0; type < EditorBuilding::TypeCount; ++type)
        view->buildingSprites.push_back(EditorTowerSprite(BuildingType(type)));
    for (int team = 0; team < EditorBuilding::TeamCount; ++team)
        view->teamColors.push_back(TeamMaterials::Of(BuildingTeam(team)).colors.light);

    AddPicture(root, "kit/circle", 2.3f, {})->color = Color::Hex(0x26304D, 0.3f);
    view->flyingIcon = AddPicture(root, "editor/wings", 3.3f, {0, 0.1f});
    view->spriteRenderer = AddPicture(root, {}, 2.7f, {0, 0.15f});
    view->mysteryIcon = AddPicture(root, "icons/question", 1, {0.95f, 0.85f});
    view->startScoreText = AddNumber(root, 0.85f, {0, -0.65f}, Color::White);
    view->maxScoreText = AddNumber(root, 0.42f, {0, -1.3f}, Color::White);
    view->idText = AddNumber(root, 0.5f, {-0.95f, 0.9f}, Color::Hex(0xFFD234));
    root.SetLayer(Layers::Building);
    return building;
}

// Starts from the match's own obstacle, so a wall here has the shape it has in play, and adds the
// editing on top.
Ref<EditorObstacle> BuildObstacle(Object& root) {
    ObstacleTemplate().Fill(root);
    return root.Add<EditorObstacle>();
}

// Serves connections and the pen's preview alike. The pen changes the colour, and sets its own
// width every frame.
Ref<LineRenderer> BuildLine(Object& root) {
    const auto line = root.Add<LineRenderer>();
    line->width = 0.16f;
    line->SetColor(Color::Hex(0xFFFFFF, 0.9f));
    return line;
}

Ref<LayoutController> BuildLayout(Object& root) {
    const auto layout = root.Add<LayoutController>();
    layout->buildingPrefab = {"EditorBuilding", BuildBuilding};
    layout->obstaclePrefab = {"EditorObstacle", BuildObstacle};
    layout->connectionRendererPrefab = {"EditorConnection", BuildLine};
    // Every bot gets a child object of its own, and its team right away, since the layout tells
    // the bots apart by it.
    for (const BuildingTeam team : {BuildingTeam::RED, BuildingTeam::GREEN, BuildingTeam::YELLOW})
        layout->bots.emplace_back(root.Child(fmt::format("{} Bot", EnumName(team))).Add<EditorBot>())->team = team;
    return layout;
}

void BuildPen(Object& root, Ref<LayoutController> layout) {
    const auto pen = root.Add<ObstaclePenTool>();
    pen->layoutController = layout;
    pen->linePreview = BuildLine(root);
    pen->linePreview->SetColor(Color::Hex(0xFFB92E, 0.85f));
    const auto surface = root.Add<BoxCollider>();
    // Spans heights 29.5 to 30.5, between the camera at 60 and the highest grip at 4.5, so a click
    // meets it before any piece.
    surface->SetBox(WithY(Ground.center(), 30), WithY(Ground.size(), 1));
    pen->collider = surface;
    // Off until the pen key is held, or it would take the clicks meant for the pieces.
    pen->collider->SetEnabled(false);
}

void BuildEditorScene() {
    const auto camera = BuildCamera(Object::Create("Camera"));
    const auto ui = BuildEditorUi(Object::Create("EditorUi"));
    // Has to be set before the editor starts, because `Construct` already writes the grid's scale
    // into it.
    ui->gridMaterial = BuildGround(Object::Create("Ground"));
    const auto layout = BuildLayout(Object::Create("Layout"));
    BuildPen(Object::Create("Pen"), layout);

    // Last, so that everything it talks to is awake.
    const auto editor = Object::Create("LevelEditor").Add<ZrkLevelEditor>();
    const std::string sample = "editor/sample_level.json";
    // The path goes along with the text so that an error in the sample can name its file.
    editor->levelAsset = {sample, Content::Text(sample)};
    editor->uiController = ui;
    editor->layoutController = layout;
    // The category outlasts this scene, which is how a level gets from `OnTest` back to `Open`
    // after a test.
    editor->levelCategory = &LevelJsonCategory::Named(LevelCohortCategory::Shipped().controlLevelCategory);
    editor->screenshotGenerator = camera->object().Add<EditorScreenshotGenerator>();
    editor->screenshotGenerator->camera = camera;
}

} // namespace

// Builds a type's icon on first use and keeps it. The map entry starts as an empty sprite, and the
// last line fills it through the reference.
Sprite EditorTowerSprite(BuildingType type) {
    static RunStatic<std::map<BuildingType, Sprite>> sprites;
    Sprite& sprite = (*sprites)[type];
    if (sprite) return sprite;

    const MeshPtr tower = Mesh::Create();
    const Mesh& base = *Model::Load(TowerModel(type, "base")).mesh;
    tower->Append(base);
    // Lifts the roof by the height of the base's top: a base that ends at 1.5 puts the roof's
    // origin at 1.5.
    tower->Append(*Model::Load(TowerModel(type, "roof")).mesh, Compose({0, base.bounds().max.y, 0}, {}, Vec3(1)));
    // White and grey rather than a team's colours, because one icon per type serves all teams.
    return sprite = Model::Icon(tower, {.yaw = 0, .team = {Color::White, Color::Hex(0xB0B0B8)}});
}

Scene EditorScene() { return {ZrkLevelEditor::SceneName, BuildEditorScene}; }

// Holds a camera and nothing else, so neither the game nor the editor is alive while `TestPlay`
// switches the data folder back.
Scene EditorInterludeScene() {
    return {TestPlay::InterludeScene, [] { BuildCamera(Object::Create("Camera")); }};
}
