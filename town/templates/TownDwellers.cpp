/*
 * Builds what lives in the town: buildings with their spinning parts, particles and walkers,
 * residents that roam, and villagers with emoji bubbles. Each template pairs a name with a
 * function that fills a root object, so the work waits for that function to be called. The
 * functions hold their data by reference, so the data must outlive the template. AddFigure and
 * AddBubble are the common pieces from which the figures and their emojis are made.
 */
#include "engine/effects/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/ui/WorldGraphics.h"
#include "town/data/BuildingData.h"
#include "town/life/NPCEmojiHandler.h"
#include "town/life/TownProps.h"
#include "town/life/Walkers.h"
#include "town/model/Building.h"
#include "town/templates/TownTemplates.h"

namespace {

RunStatic<std::vector<MaterialPtr>> roadMaterials;

// The list is filled while it is still empty, and later calls get the same materials. Buildings
// therefore share them instead of loading the textures again.
const std::vector<MaterialPtr>& RoadMaterials() {
    if (roadMaterials->empty()) {
        for (const std::string& file : Content::List("sprites/town/roads", ".svg")) {
            const MaterialPtr road = roadMaterials->emplace_back(Material::Lit(Color::White, Texture::Load(file)));
            road->SetBlend(Blend::Alpha);
            // Roads sort before the decals, while the town's grid, at Decal + 1, sorts after them.
            road->queue = RenderQueue::Decal - 1;
        }
    }
    return *roadMaterials;
}

Ref<Object> AddBubble(Object& parent, const char* sprite, float height, float size) {
    Object& bubble = parent.Child("Emoji").SetActive(false).SetLocalPosition({0, height, 0});
    const auto picture = bubble.Add<WorldSprite>();
    picture->sprite = sprite;
    picture->size = Vec2(size);
    // Raised by half its size, the picture stands on the given height instead of being centred
    // there: a size of 0.6 gives an offset of 0.3.
    picture->offset = {0, size / 2};
    picture->billboard = picture->onTop = true;
    bubble.Add<EmojiBubble>();
    return bubble;
}

/// The animator stands still or hops by its parameter "speed".
Ref<Animator> AddFigure(Object& root, const TownCharacterData& character) {
    AddModel(root.Child("figure"), character.model);
    // This follows AddModel so that the model's own renderers are there to be changed. The blob
    // below stands in for the shadow they no longer cast.
    SetCastShadows(root, false);
    root.Add<BlobShadow>()->radius = 0.17f;
    const auto animator = AddAnimator(root, "townsfolk");
    // A playing speed up to 15% slower or faster keeps a crowd from moving in step.
    animator->speed = Random::Decoration().Range(0.85f, 1.15f);
    return animator;
}

void AddWalker(Object& parent, const BuildingDesign::Walker& design) {
    Object& root = parent.Child("Walker");
    AddFigure(root.Child(design.character), TownCharacterData::Load(design.character));
    const auto walker = root.Add<TownNPC>();
    walker->walkSpeed = {2.5f, 3.5f};
    walker->waitTime = {1, 4};
    walker->waypointsRoot = root.Child("Waypoints");
    for (const Vec3& point : design.waypoints) walker->waypointsRoot->Child("Waypoint").SetLocalPosition(point);
    // Called after the loop, when the points already exist as children of the waypoint root. They
    // are local to the walker, so they move and turn with the building.
    walker->GetWaypoints();
}

void BringToLife(Object& model, const BuildingDesign& design) {
    for (const auto& [name, degrees] : design.spin) {
        const Ref<Object> part = model.Find(name);
        // A part name that the model lacks throws while the building is being made, and the
        // message gives both names.
        if (!part) throw std::invalid_argument(Format("the model {0} has no part {1} to spin", design.model, name));
        part->Add<ZrkTown::Rotate>()->eulerAngles = degrees;
        SetCastShadows(*part, false);
    }
    for (const BuildingDesign::Effect& effect : design.effects) {
        const auto particles = AddParticles(model, effect.effect, effect.at);
        particles->object().SetLocalScale(effect.scale);
        particles->playOnEnable = true;
    }
    for (const BuildingDesign::Walker& walker : design.walkers) AddWalker(model, walker);
}

Ref<ZrkTown::Building> BuildTownBuilding(Object& root, const BuildingData& data) {
    const auto building = root.Add<ZrkTown::Building>();
    // The footprint is in cells, and its Y is the z size of the data, as the ground lies in x and
    // z. All three assignments come before CenterOffset is read.
    building->SetData(data);
    building->FootprintX = data.size.x;
    building->FootprintY = data.size.z;

    Object& model = root.Child("Model").SetLocalPosition(building->CenterOffset());
    building->modelRoot = model;
    AddModel(model, data.design.model);
    BringToLife(model, data.design);

    // A press on a wall or a roof counts for the building's own cells, and not for the ground behind it.
    const float height = Model::Load(data.design.model).mesh->bounds().max.y;
    // A building of 2 by 3 cells whose mesh is 4 high gets a box of 1.75 by 3 by 2.75. That leaves
    // an eighth of a unit free on each side, and the box's centre at half its height puts its
    // bottom on the ground.
    const Vec3 body(float(data.size.x) - 0.25f, height * 0.75f, float(data.size.z) - 0.25f);
    model.Add<BoxCollider>()->SetBox({0, body.y / 2, 0}, body);

    building->emojiOnPlaced = model.Add<NPCEmojiHandler>();
    building->emojiOnPlaced->InBuilding = true;
    building->emojiOnPlaced->emojiHappy = AddBubble(model, "town/emoji_happy", height, 0.95f);

    const auto road = root.Add<RoadPlacement>();
    road->building = building;
    road->roadSprite = root.Child("Road").Add<RoadSprite>();
    road->roadSpritesAssets = RoadMaterials();
    return building;
}

} // namespace

Template<ZrkTown::Building> TownBuildingTemplate(const BuildingData& data) {
    return {data.Id(), [&data](Object& root) { return BuildTownBuilding(root, data); }};
}

Template<TownRoam> ResidentTemplate(const TownCharacterData& character) {
    return {character.name, [&character](Object& root) {
                // Residents hop from the start, while villagers keep the animator's own value for
                // "speed".
                AddFigure(root, character)->SetFloat("speed", 1);
                const auto resident = root.Add<TownRoam>();
                resident->pathfindingData = &Asset<PathfindingData>("town/PathfindingData");
                return resident;
            }};
}

Template<> VillagerTemplate(const TownCharacterData& character) {
    return {character.name, [&character](Object& root) {
                AddFigure(root, character);
                const auto emoji = root.Add<NPCEmojiHandler>();
                emoji->emojiSad = AddBubble(root, "town/emoji_sad", 0.5f, 0.6f);
                emoji->emojiHappy = AddBubble(root, "town/emoji_happy", 0.5f, 0.6f);
            }};
}
