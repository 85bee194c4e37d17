/*
 * Builds a whole tower and the parts it makes copies of later. The base, roof, counter, crown,
 * coin, markers and effects are created at once, while floors, connection lines, units and
 * attachments are stored as templates on the building. Everything that must rise with the tower
 * hangs on the roof object, and the rest hangs on the root. Walls, windows and lines start in the
 * materials of team NONE. The order inside BuildBuilding matters, because later steps read the
 * base's mesh and the building's top.
 */
#include "engine/effects/Particles.h"
#include "engine/effects/Ribbon.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/ui/WorldGraphics.h"
#include "foundation/components/Rotator.h"
#include "match/board/Avatar.h"
#include "match/board/Building.h"
#include "match/board/BuildingAttachment.h"
#include "match/board/BuildingConnectionLine.h"
#include "match/board/BuildingParts.h"
#include "match/board/Coin.h"
#include "match/board/Layers.h"
#include "match/board/MaterialsManager.h"
#include "match/board/TeamRenderer.h"
#include "match/templates/MatchTemplates.h"
#include "match/templates/Showpieces.h"
#include "match/templates/TeamMaterials.h"

namespace {

// The number of slot signs made for each counter, and so the length of connectionFills.
constexpr int MostSlots = 3;

Ref<MeshRenderer> AddWalls(Object& object, BuildingType type, std::string_view piece) {
    const auto walls = AddTeamModel(object, TowerModel(type, piece));
    walls->sharedMaterial = TeamMaterials::Of(BuildingTeam::NONE).light;
    return walls;
}

// The windows are a separate child with the dark material, so they can be recoloured apart from
// the walls. They cast no shadow of their own.
Ref<MeshRenderer> AddWindows(Object& parent, BuildingType type, std::string_view piece) {
    const auto windows = AddTeamModel(parent.Child("Windows"), TowerModel(type, piece));
    windows->sharedMaterial = TeamMaterials::Of(BuildingTeam::NONE).dark;
    windows->castShadows = false;
    return windows;
}

/// A picture that faces the player and is never hidden by a tower.
Ref<WorldSprite> AddSign(Object& object, Sprite sprite, float size, Vec2 offset, int sortingOrder) {
    // The signs in this file share one scale of sorting orders with the score: slots use 1, the
    // score 2, the hand 3 and the reaction 4. A new sign needs a number that fits among these.
    const auto sign = object.Add<WorldSprite>();
    sign->sprite = std::move(sprite);
    sign->size = Vec2(size);
    sign->offset = offset;
    sign->billboard = sign->onTop = true;
    sign->sortingOrder = sortingOrder;
    return sign;
}

// The walls' model goes on the root itself and the windows on a child, so moving the root moves
// the whole storey.
Ref<BuildingMid> BuildFloor(Object& root, BuildingType type) {
    auto floor = root.Add<BuildingMid>();
    floor->rend = AddWalls(root, type, "floor");
    floor->windowRend = AddWindows(root, type, "floor_windows");
    floor->bricks = AddParticles(root, "match#bricks");
    return floor;
}

Ref<BuildingConnectionLine> BuildConnectionLine(Object& root) {
    auto line = root.Add<BuildingConnectionLine>();
    // The points mirror each other about 0.5: the curve starts and ends at 0.3 and peaks at 1.4 in
    // the middle. Changing one side alone would make it lopsided.
    line->curvedPath = {{0, 0.3f}, {0.15f, 1}, {0.5f, 1.4f}, {0.85f, 1}, {1, 0.3f}};
    line->lr = root.Add<LineRenderer>();
    line->lr->sharedMaterial = TeamMaterials::Of(BuildingTeam::NONE).line;
    line->lr->width = 0.78f;
    line->lr->textureLength = 0.85f;
    line->lr->flowSpeed = 2.2f;
    return line;
}

/// `building` carries the hint, which points at the door; the counter rides on `roof`.
Ref<BuildingUi> BuildCounter(Object& building, Object& roof) {
    Object& root = roof.Child("Counter").SetLocalPosition({0, 0.9f, 0});
    auto ui = root.Add<BuildingUi>();
    ui->counter = root.Child("Score").Add<WorldLabel>();
    ui->counter->fontSize = 1.02f;
    ui->counter->outline = 0.115f;
    ui->counter->offset = {0, 1.25f};
    ui->counter->onTop = true;
    ui->counter->sortingOrder = 2;

    ui->connectionsContainer = root.Child("Slots");
    ui->pipSpacing = 0.44f;
    // Each slot is pushed in order, so its index in connectionFills is also its place in the row.
    // All are created at the same spot, as only the spacing is stored here.
    for (int slot = 0; slot < MostSlots; ++slot)
        ui->connectionFills.push_back(
            AddSign(ui->connectionsContainer->Child("Slot"), "match/pip", 0.46f, {0, 0.5f}, 1));

    // Hidden until it is wanted, and a child of the building rather than the roof, so it stays at
    // height 1.2 however tall the tower grows.
    ui->tapFinger = building.Child("TapFinger").SetLocalPosition({0, 1.2f, 0}).SetActive(false);
    AddSign(ui->tapFinger->Child("finger"), "icons/hand", 1.9f, {0.3f, -0.8f}, 3);
    AddAnimator(*ui->tapFinger, "marker");
    return ui;
}

Ref<BuildingAttachment> BuildIce(Object& root) {
    auto ice = root.Add<BuildingAttachmentIce>();
    AddModel(root, "match/pieces#ice")->sharedMaterial = Material::Shared("glass");
    // The cap is a node of the model, so it can only be found after AddModel has run.
    ice->cap = root.Find("cap");
    ice->particle = AddParticles(root, "match#frozen");
    return ice;
}

Ref<BuildingAttachment> BuildMysteryCover(Object& root) {
    auto cover = root.Add<BuildingAttachmentMystery>();
    AddModel(root, "match/pieces#mystery");
    cover->cap = root.Find("cap");
    return cover;
}

Ref<BuildingAttachment> BuildWings(Object& root) {
    AddModel(root, "match/pieces#tower_wings");
    // Flapping shadows would have the whole shadow map drawn again in every frame.
    SetCastShadows(root, false);
    AddAnimator(root, "wings");
    return root.Add<BuildingAttachmentWings>();
}

// The crown starts at scale 0 and therefore cannot be seen until something scales it up.
Object& BuildCrown(Object& roof) {
    // Its spinner turns it about x, so it lies on its side, and its model is turned to make up for that.
    Object& crown =
        roof.Child("Crown").SetLocalPosition({0, 0.25f, 0}).SetLocalEulerAngles({0, 0, 90}).SetLocalScale(0);
    AddModel(crown, "match/pieces#tower_crown")->castShadows = false;
    crown.Add<Rotator>()->rotation = {50, 0, 0};
    return crown;
}

// Finishes a marker that already has its model: the colour component is bound to the renderer's
// _Color, the object is switched off, and the animator is added. The caller keeps the returned
// component and has to activate its object to show it.
Ref<SetMaterialColor> BuildMarker(Object& root, Ref<MeshRenderer> renderer) {
    renderer->castShadows = false;
    auto marker = root.Add<SetMaterialColor>();
    marker->matRecolor = {{renderer, {"_Color"}}};
    AddAnimator(root.SetActive(false), "marker");
    return marker;
}

void AddMarkers(Building& building, Object& roof) {
    // The arrow belongs to the roof and rises with it, while the snap halo below belongs to the
    // building and stays at its foot.
    Object& arrow = roof.Child("Arrow").SetLocalPosition({0, 0.9f, 0}).SetLocalEulerAngles({50, 0, 0});
    const auto pointer = AddModel(arrow.Child("pointer").SetLocalPosition({0, 1.85f, -0.5f}), "match/pieces#arrow");
    pointer->sharedMaterial = Material::Shared("lit");
    building.arrowSelection = BuildMarker(arrow, pointer);

    Object& snap = building.object().Child("Snap");
    const auto halo = AddModel(snap.Child("halo"), "match/pieces#halo");
    halo->sharedMaterial = Material::Shared("lit");
    building.snapSelection = BuildMarker(snap, halo);
}

void AddEffects(Building& building) {
    Object& root = building.object();
    building.conqueredParticle = AddParticles(root, "match#capture");
    // This one sits on the roof, so building.top must be set before AddEffects is called.
    building.coinShowerParticle = AddParticles(building.top->object(), "stock#coins", {0, 1, 0});
    building.powerUpParticle = AddParticles(root, "match#powered");

    building.powerUpContainer = root.Child("PowerUp").SetLocalPosition({0, 0.07f, 0}).SetActive(false);
    building.powerUpContainer->Add<Rotator>()->rotation = {0, 60, 0};
    // The sprite is turned by 90 degrees about x to lie flat, on a child of its own, so that the
    // container's spin about y turns it like a disc on the ground.
    const auto glow = building.powerUpContainer->Child("Glow").SetLocalEulerAngles({90, 0, 0}).Add<WorldSprite>();
    glow->sprite = "match/aura";
    glow->size = Vec2(4.2f);

    // The sprite is left empty here, so there is no picture until a reaction supplies one.
    building._reactionEmojiSprite = AddSign(root.Child("Reaction").SetLocalPosition({0, 3, 0}), {}, 1.7f, {0, 1.4f}, 4);
}

Ref<Building> BuildBuilding(Object& root, BuildingType type) {
    auto building = root.Add<Building>();
    building->buildingType = type;
    building->raycastMask = Layers::Reach;
    building->wallMask = MaskOf(Layers::Wall);
    building->boxCol = root.Add<BoxCollider>();
    // The box is centred at height 0.5 and is 1 tall, so it spans heights 0 to 1; a width of 1.6
    // reaches 0.8 to each side. It does not grow with the floors.
    building->boxCol->SetBox({0, 0.5f, 0}, {BuildingColliderWidth, 1, BuildingColliderWidth});

    building->bottom = AddWalls(root.Child("Base"), type, "base");
    building->windows = {AddWindows(building->bottom->object(), type, "windows")};
    const auto contact = root.Add<BlobShadow>();
    contact->radius = 1.75f;
    contact->opacity = 0.45f;

    // The roof starts right on top of the base: if the base mesh reaches y = 1.2, the roof is
    // placed at 1.2. The base must therefore have been built already.
    Object& roof = root.Child("Roof").SetLocalPosition({0, building->bottom->mesh->bounds().max.y, 0});
    building->top = AddWalls(roof, type, "roof");
    building->ui = BuildCounter(root, roof);
    building->crown = BuildCrown(roof);
    building->coin = CoinTemplate().Fill(roof.Child("Coin").SetLocalPosition({0, 0, -1.15f}).SetActive(false));
    // The coin on the roof is only for show here: with its collider off, units passing by do not
    // touch it.
    building->coin->col->SetEnabled(false);
    AddMarkers(*building, roof);
    AddEffects(*building);

    // The type is captured by value, so floors added long after this function has returned still
    // match their tower.
    building->midPrefab = {TowerModel(type, "floor"), [type](Object& floor) { return BuildFloor(floor, type); }};
    building->connectionLineTemplate = {"ConnectionLine", BuildConnectionLine};
    building->avatarPrefab = AvatarTemplate();
    building->iceAttachmentPrefab = {"Ice", BuildIce};
    building->mysteryAttachmentPrefab = {"MysteryCover", BuildMysteryCover};
    building->wingsAttachmentPrefab = {"Wings", BuildWings};
    root.SetLayer(Layers::Building);
    return building;
}

} // namespace

// The type is part of the name, so the templates of different types can be told apart.
Template<Building> BuildingTemplate(BuildingType type) {
    return {fmt::format("Building_{}", EnumName(type)), [type](Object& root) { return BuildBuilding(root, type); }};
}
