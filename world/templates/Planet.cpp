/*
 * Grows the planet from its table and seed: terrain for each tile, then towers, then props. One
 * random stream runs through relief, shaping and props, so an extra draw changes what comes after
 * it. Towers are chosen by what shaping left on the tiles, and props keep away from towers, so
 * these passes cannot be swapped.
 */
#include "world/templates/Planet.h"

#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "world/hexmap/HexMapController.h"
#include "world/hexsphere/Hexsphere.h"
#include "world/hexsphere/NavigationManager.h"
#include "world/hexsphere/Tile.h"

namespace {
/// Continents, as a sum of waves that run round the globe in all directions.
class Relief {
public:
    // Frequencies climb from 3.2 to about 17.5 while heights fall from 0.13 to 0.024, so slow
    // waves form the broad shapes and fast ones only roughen them.
    Relief(RandomGenerator& random, Vec3 home) : home_(home) {
        for (int i = 0; i < 28; ++i) {
            const float frequency = 3.2f * std::pow(1.065f, float(i));
            waves_.push_back({random.OnUnitSphere() * frequency, random.Range(0.f, 2 * Pi), 0.42f / frequency});
        }
    }

    // Expects a unit direction. Within 5 degrees of home the height is 0.62, beyond 16 it is the
    // plain sum, and between them the two blend: at 10.5 degrees, 0.3 becomes 0.46.
    float At(Vec3 direction) const {
        float height = 0.5f;
        for (const Wave& wave : waves_) height += wave.height * std::sin(Dot(direction, wave.along) + wave.phase);
        // Home is always in a meadow.
        return Clamp01(Lerp(height, 0.62f, InverseLerp(16, 5, Angle(direction, home_))));
    }

private:
    struct Wave {
        Vec3 along;
        float phase, height;
    };

    Vec3 home_;
    std::vector<Wave> waves_;
};

Vec3 DirectionOf(const Tile& tile) { return Normalized(tile.object().localPosition()); }

void MakeMaterials(Hexsphere& planet, const PlanetData& data) {
    const auto painted = [](Color color, const std::string& face) {
        return Material::Lit(color, Texture::Load("sprites/planet/" + face + ".svg"));
    };
    for (const auto& group : data.groups) {
        planet.GroupMaterials_Hex.push_back(painted(group.flatColor, "hexagon"));
        planet.GroupMaterials_Pent.push_back(painted(group.flatColor, "pentagon"));
        planet.GroupMaterials_HexExtruded.push_back(painted(group.color, "prism"));
    }
    planet.GroupMaterials_PentExtruded = planet.GroupMaterials_HexExtruded;
}

void Shape(Tile& tile, float elevation, const PlanetData& data, RandomGenerator& random) {
    const PlanetData::Terrain* terrain = &data.groups.at(0);
    // Finds the lowest limit that still covers the elevation, whatever the table's order. With
    // limits 0.4, 1 and 0.7, an elevation of 0.5 moves from the first group to 1 and then to 0.7.
    // If none covers it, the first group stays.
    for (const auto& group : data.groups)
        if (elevation <= group.below && (elevation > terrain->below || group.below < terrain->below)) terrain = &group;

    tile.isHexagon = tile.neighborTiles.size() == 6;
    tile.pathCost = terrain->pathCost;
    tile.SetGroupID(int(terrain - data.groups.data()));
    // Only raised tiles draw a number here, so switching a group between flat and raised
    // reshuffles the tiles after it.
    if (terrain->height > 0) tile.Extrude(terrain->height * random.Range(0.9f, 1.1f));

    const auto renderer = tile.Get<MeshRenderer>();
    const float shade = random.Range(0.94f, 1.f);
    renderer->tint = {shade, shade, shade};
    renderer->castShadows = false;
}

/// The roof is the placed object itself, and so takes the colour of whoever owns the tile.
void AddTower(Tile& tile, const std::string& kind) {
    Object& tower = Object::Create("Tower").SetLocalScale(1.3f);
    AddModel(tower, "planet/towers#" + kind + "_roof");
    AddModelChild(tower, "planet/towers#" + kind);
    tile.placeObject(tower);
    // Sets the same group again so that the roof just placed takes its colour.
    tile.SetGroupID(tile.GroupID);
}

/// Close together near home, so that the first wins already bring a tower and its runners.
void PlaceTowers(Hexsphere& planet, Tile& home, const PlanetData& data) {
    std::vector<Vec3> towers{DirectionOf(home)};
    AddTower(home, "castle");

    // Sorted by angle from home, since the loop below claims places greedily from the centre
    // outwards.
    std::multimap<float, Ref<Tile>> outward;
    for (const auto& tile : planet.tiles)
        if (tile->ExtrudedHeight > 0 && tile->pathCost == 1)
            outward.emplace(Angle(DirectionOf(*tile), towers[0]), tile);
    for (const auto& [fromHome, tile] : outward) {
        // With the default gaps of 10 and 30, a tile 20 degrees out must be 18 from every tower so
        // far, and from about 33 degrees out the full 30.
        const float gap = Clamp(fromHome * 0.9f, data.firstTowerGap, data.towerGap);
        const Vec3 here = DirectionOf(*tile);
        if (std::ranges::any_of(towers, [&](Vec3 tower) { return Angle(tower, here) < gap; })) continue;
        towers.push_back(here);
        AddTower(*tile, "tower");
    }
}

void Decorate(Tile& tile, const PlanetData& data, RandomGenerator& random) {
    const auto& terrain = data.groups[tile.GroupID];
    const auto hasTower = [](const Ref<Tile>& other) { return !other->PlacedObjects.empty(); };
    if (terrain.props.empty() || random.Value() >= terrain.propChance) return;
    if (hasTower(tile) || std::ranges::any_of(tile.neighborTiles, hasTower)) return;

    const std::string& prop = terrain.props[random.Range(0, int(terrain.props.size()))];
    const float yaw = random.Range(0.f, 360.f), size = random.Range(0.85f, 1.15f);
    // Tile space is scaled up by the radius, so the size is divided by it: 1 at radius 20 becomes
    // 0.05.
    AddModelChild(tile.object(), prop, {0, tile.ExtrudedHeight, 0}, yaw, size / data.radius)->castShadows = false;
}
} // namespace

Ref<Hexsphere> BuildPlanet(Object& root, const PlanetData& data) {
    auto planet = root.Add<Hexsphere>();
    planet->navManager = root.Add<NavigationManager>();
    planet->detailLevel = data.detailLevel;
    planet->GenerateTileColliders = false;
    MakeMaterials(*planet, data);
    planet->BuildPlanet();
    planet->setWorldScale(data.radius);

    Tile& home = *planet->tiles.at(data.homeTile);
    RandomGenerator random(data.seed);
    const Relief relief(random, DirectionOf(home));
    for (const auto& tile : planet->tiles) Shape(*tile, relief.At(DirectionOf(*tile)), data, random);
    PlaceTowers(*planet, home, data);
    for (const auto& tile : planet->tiles) Decorate(*tile, data, random);

    // Comes last because shaping would overwrite the group, and the props pass uses it as an index
    // into the table.
    home.SetGroupID(HexMapController::PlayerGroup);
    root.SetRotation(FromToRotation(DirectionOf(home), Axis::Back));
    return planet;
}
