/*
 * Puts the story-mode map together in two stages. First it fills the shipped map data with
 * templates, whose builder functions make a node with its tower slots and islands, a road or a
 * region's prop, and it gives the regions their ground texture and water material. Then it creates
 * the stage, character, camera, sea and black cover, and wires them into MainScene and
 * WorldMapManager. Some builders keep references into the map data and the island table, so both
 * must stay in place while the templates are in use.
 */
#include "world/progressmap/templates/ProgressMapScene.h"

#include "engine/effects/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/ui/WorldGraphics.h"
#include "flow/GameUi.h"
#include "flow/menu/MainScene.h"
#include "foundation/kit/Kit.h"
#include "match/board/Avatar.h"
#include "match/board/TeamRenderer.h"
#include "match/templates/MatchTemplates.h"
#include "match/templates/Showpieces.h"
#include "world/progressmap/AvatarController.h"
#include "world/progressmap/BridgeRenderer.h"
#include "world/progressmap/MapNode.h"
#include "world/progressmap/WorldMapManager.h"

namespace {

constexpr float SeaLevel = -1.1f;

/// A row of `content/tables/ProgressMapIslands.json`.
struct IslandDesign {
    /// Has the parts "turf", "cliff" and "surf".
    std::string model;
    /// Undoes the turn that the island's levels give it, so that it can be drawn as the camera sees it.
    float yaw = 0;
    /// Where each prop stands, and its size.
    std::vector<Vec4> props;

    FIELDS(model, yaw, props)
};

// The yaw goes on the "Land" child and not on the root, so whoever places the island can turn the
// root freely. The anchors are children of "Land" too, so the props turn with the ground they
// stand on.
Ref<NodeEnvironment> BuildIsland(Object& root, const IslandDesign& design) {
    Object& land = root.Child("Land").SetLocalEulerAngles({0, design.yaw, 0});
    AddModel(land, design.model);
    land.Find("surf")->Get<MeshRenderer>()->castShadows = false;
    const auto turf = land.Find("turf")->Get<MeshRenderer>();
    turf->sharedMaterial = Material::Shared("island");

    const auto island = root.Add<NodeEnvironment>();
    island->m_IslandPart = {turf};
    island->m_Cliff = land.Find("cliff")->Get<MeshRenderer>();
    // The first three numbers of a prop are its position on the land and the fourth is its scale.
    for (const Vec4& prop : design.props)
        island->m_PropsPosition.emplace_back(land.Child("Anchor").SetLocalPosition(Vec3(prop)).SetLocalScale(prop.w));
    return island;
}

// Stands one tower of each type on the same spot and gives them all to the slot. The types are
// added in the order regular, defense, attack, which is also their order in `objects`.
Ref<SlotLevelBuilding> AddTowerSlot(Object& node, Vec3 position, float scale, int floors) {
    using enum BuildingType;
    Object& place = node.Child("Slot").SetLocalPosition(position).SetLocalScale(scale);
    const auto slot = place.Add<SlotLevelBuilding>();
    for (const BuildingType type : {REGULAR, DEFENSE, ATTACK})
        slot->objects.emplace_back(AddTower(place, BuildingTeam::NONE, type, floors));
    // This has to follow the loop above, because it sorts the renderers that already hang below
    // the slot. Those whose names end in "windows" take the dark colours, so a renamed model part
    // would change its shade.
    for (const auto& piece : place.GetAllInChildren<Renderer>())
        (piece->name().ends_with("windows") ? slot->darkColors : slot->lightColors).push_back(piece);
    return slot;
}

Ref<MapNode> BuildNode(Object& root) {
    const auto node = root.Add<MapNode>();
    node->m_BaseRenderer = AddTeamModel(root.Child("Base"), "progressmap#node");
    // One large tower of three floors stands in the middle, with two smaller ones mirrored at 1.65
    // to either side and slightly nearer to the node's origin.
    node->m_SlotLevelBuildings = {AddTowerSlot(root, {0, 0, 2.5f}, 0.9f, 3),
                                  AddTowerSlot(root, {-1.65f, 0, 2.05f}, 0.55f, 2),
                                  AddTowerSlot(root, {1.65f, 0, 2.05f}, 0.55f, 2)};
    node->m_UnlockParticles = AddParticles(root, "progressmap#unlock", {0, 0.3f, 1});

    const auto label = root.Child("LevelText").SetLocalPosition({0, 4.3f, 2.5f}).Add<WorldLabel>();
    label->billboard = label->onTop = true;
    label->fontSize = 1.5f;
    label->outline = 0.16f;
    node->m_LevelText = label;

    // Each template holds a reference to its row instead of a copy, so the loaded table must
    // outlive every island still to be built.
    for (const IslandDesign& design : Asset<std::vector<IslandDesign>>("tables/ProgressMapIslands"))
        node->m_Island.emplace_back("Island", [&design](Object& island) { return BuildIsland(island, design); });
    return node;
}

// Supplies only the meshes and insets; no plank is laid here.
void BuildRoad(Object& root) {
    const auto bridge = root.Add<BridgeRenderer>();
    bridge->plank = Model::Load("progressmap#plank").mesh;
    bridge->post = Model::Load("progressmap#post").mesh;
    bridge->rail = Model::Load("progressmap#rail").mesh;
    bridge->plankInset = 1.5f;
    bridge->railInset = 3;
}

// Expects a region inside the shipped data, because the prop builder goes on reading `art` after
// this function has returned.
void FurnishRegion(ProgressMapRegionDatas& region) {
    const ProgressMapRegionDatas::Art& art = region.art;
    region.m_EnvironmentObjects = {
        "Prop", [&art](Object& root) {
            // The choice is made when the builder runs, so two props of one region can differ. The
            // list must not be empty, or `at` throws.
            AddModel(root, art.props.at(size_t(Random::Decoration().Range(0, int(art.props.size())))));
        }};

    // A region without a ground texture keeps whatever m_TextureIsland held before.
    if (!art.ground.empty()) {
        region.m_TextureIsland = Texture::Load(art.ground);
        // Repeating lets the ground tile where texture coordinates run past 1.
        region.m_TextureIsland->wrapMode = WrapMode::Repeat;
        region.m_TextureIsland->filterMode = FilterMode::Trilinear;
    }

    region.m_WaterMaterial = Material::Water(art.shallow, art.deep);
    Material& water = *region.m_WaterMaterial;
    water.SetColor("_FoamColor", art.foam);
    water.SetFloat("_WaveSize", 1.3f);
    water.SetFloat("_WaveSpeed", art.waveSpeed);
    water.SetFloat("_Glow", art.glow);
    // After the islands, so that no pixel is shaded only to be covered.
    water.queue = RenderQueue::Opaque + 1;
}

// Sets no material: the renderer goes into m_WaterZone, and the regions' water materials are kept
// in the map data.
Ref<Renderer> AddSea(Object& parent) {
    const auto sea = parent.Child("Sea").SetLocalPosition({0, SeaLevel, 200}).SetLocalScale(900).Add<MeshRenderer>();
    sea->mesh = Mesh::Plane();
    sea->castShadows = false;
    return sea;
}

// Only the unit is enlarged. The controller and the fight particles sit on the root, so the factor
// of 1.75 does not reach them.
Ref<Avatar> AddCharacter(Object& root) {
    const Ref<Avatar> unit = Instantiate(AvatarTemplate(), root);
    unit->object().SetLocalScale(1.75f);
    const auto character = root.Add<AvatarController>();
    character->m_AvatarAnimator = unit->animator;
    character->m_FightParticles = AddParticles(root, "progressmap#fight", {0, 1, 0});
    return unit;
}

} // namespace

// Changes the shipped data in place before any object of the scene exists, so the templates are
// ready by the time the map manager is added.
void BuildProgressMapScene() {
    ProgressMapDatas& datas = ProgressMapDatas::Shipped();
    datas._Nodes = {"Node", BuildNode};
    datas._Road = {"Road", BuildRoad};
    // The loop must go by reference, or the materials and templates would be lost with a copy.
    for (ProgressMapRegionDatas& region : datas._RegionDatas) FurnishRegion(region);

    Object& stage = Object::Create("Stage");
    Light::AddSun(stage)->shadowDistance = 80;
    BuildMaterialsManager(stage.Child("MaterialsManager"));

    // It starts before the map, which then takes the camera over. The next match glides in from the pose given here.
    const auto scene = stage.Add<MainScene>();
    scene->avatar = AddCharacter(Object::Create("Character"));
    // The target node offsets serve directly as a world pose here, as if the target stood at the
    // origin.
    scene->cam = Object::Create("Camera")
                     .SetPosition(datas._TargetNodePositionOffset)
                     .SetEulerAngles(datas._TargetNodeRotationOffset)
                     .Add<Camera>();
    scene->cam->fieldOfView = float(datas._DefaultFov);
    scene->cam->nearClipPlane = 2;

    const auto map = Object::Create("WorldMap").Add<WorldMapManager>();
    // Datas() dereferences this pointer without a check, so it must be set before the map is used.
    map->m_Datas = &datas;
    map->m_WaterZone = {AddSea(stage)};
    map->m_BlackFadeImage = kit::Box(kit::Canvas("Fade", SortOrder::ScenePopup), "BlackFade").Stretch().Add<Image>();
    // Starts out black because every sequence of the map fades in from a black screen.
    map->m_BlackFadeImage->color = Color::Black;
}
