/*
 * Turns a region's design asset into a scene object, and sets up the regions manager and the
 * progress bar. The region's name picks the asset; ground comes first, then landmarks, scattered
 * models, weather and lights. The landscaper carries one random stream and one list of occupied
 * spots through the whole scenery pass, so the order of its calls decides the layout.
 */
#include "world/regions/templates/RegionTemplates.h"

#include "engine/effects/Particles.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "foundation/kit/Kit.h"
#include "match/board/BoardFraming.h"
#include "world/regions/RegionObject.h"
#include "world/regions/RegionProgressUi.h"
#include "world/regions/RegionsManager.h"
#include "world/regions/Terrain.h"

namespace {

// The position here is the region's number, and the name is also the asset's, as in
// regions/forest. If COUNT grew past the names given, the rest would be null pointers.
constexpr std::array<const char*, RegionsManager::COUNT> RegionNames{"forest", "beach", "ice", "lava", "desert"};
/// What the match camera can see of the ground in any window up to a square one.
constexpr Rect SceneryArea{-24, -22, 48, 56};

/// Stands a region's models around the board, clear of it and of each other.
class Landscaper {
public:
    // Seeded from the design, so the same design gives the same scenery each time. The root and
    // the design are held by reference and must outlive the landscaper.
    Landscaper(Object& root, const RegionDesign& design, std::string file)
        : root_(root), design_(design), file_(std::move(file)), random_(design.seed) {}

    // Landmarks go in untested, even over the board or each other, so place them before any
    // scatter, which then keeps clear of them.
    void Place(const RegionDesign::Landmark& landmark) {
        Stand(landmark.model, landmark.at, landmark.yaw, landmark.scale);
        taken_.push_back({landmark.at, Radius(landmark.model) * landmark.scale * 0.8f});
    }

    // Density counts tries per 100 square units, not models: the area is 48 by 56, or 2688, so a
    // density of 2 gives 54 tries. A failed try is not repeated, so crowded ground ends up with
    // fewer models.
    void Strew(const RegionDesign::Scatter& scatter) {
        const int attempts = RoundToInt(scatter.density * SceneryArea.width * SceneryArea.height / 100);
        for (int i = 0; i < attempts; ++i) {
            const Vec2 at = SceneryArea.min() + SceneryArea.size() * Vec2{random_.Value(), random_.Value()};
            const float distance = Terrain::DistanceAt(at);
            if (distance < scatter.distance.x || distance > scatter.distance.y) continue;

            const std::string& model = scatter.models.at(size_t(random_.Range(0, int(scatter.models.size()))));
            const float scale = random_.Range(scatter.scale.x, scatter.scale.y), radius = Radius(model) * scale;
            // Spacing scales only this model's share of the gap: radius 1 with spacing 2 keeps 3.5
            // from a neighbour stored with 1.5. The board test uses the bare radius.
            const Spot spot{at, radius * scatter.spacing};
            if (HidesBoard(at, radius, Shape(model).max.y * scale) || IsCrowded(spot)) continue;
            taken_.push_back(spot);
            const auto renderer = Stand(model, at, random_.Range(-scatter.turn, scatter.turn), scale);
            renderer->castShadows = scatter.shadows;
            const float shade = random_.Range(0.92f, 1.f);
            renderer->tint = {shade, shade, shade};
        }
    }

private:
    struct Spot {
        Vec2 at;
        float radius;
    };

    const Bounds& Shape(const std::string& model) const { return Model::Load(file_ + '#' + model).mesh->bounds(); }
    // Half the longer side of the unscaled footprint: a 2 by 4 model counts as a circle of 2,
    // though its corners reach about 2.24.
    float Radius(const std::string& model) const { return std::max(Shape(model).size().x, Shape(model).size().z) / 2; }

    Ref<MeshRenderer> Stand(const std::string& model, Vec2 at, float yaw, float scale) {
        return AddModelChild(root_, file_ + '#' + model, {at.x, Terrain::HeightAt(design_, at), at.y}, yaw, scale);
    }

    bool IsCrowded(const Spot& spot) const {
        return std::ranges::any_of(
            taken_, [&](const Spot& other) { return Distance(other.at, spot.at) < other.radius + spot.radius; });
    }

    /// Seen from the camera, a thing covers the ground from its foot to some way behind it.
    static bool HidesBoard(Vec2 at, float radius, float height) {
        constexpr float Flat = 0.05f, TowerRadius = 1.15f;
        if (height < Flat) return false;
        const Vec2 clear = BoardExtent + TowerRadius + radius * 0.8f;
        // Only the near side depends on height: a model 5 high covers 3 more units behind its
        // foot, so in front of the board it must stand at least 3 beyond the clear edge.
        return std::abs(at.x) < clear.x && at.y < clear.y && at.y + height * 0.6f > -clear.y;
    }

    Object& root_;
    const RegionDesign& design_;
    std::string file_;
    RandomGenerator random_;
    std::vector<Spot> taken_;
};

// Returns the very material the renderer holds, so colours set by the caller show on the object.
Material& AddSurface(Object& object, MeshPtr mesh, const std::string& shader) {
    const auto surface = object.Add<MeshRenderer>();
    surface->mesh = std::move(mesh);
    surface->castShadows = false;
    surface->sharedMaterial = Material::Create(shader);
    surface->sharedMaterial->SetMainTexture(Texture::Noise());
    // After whatever stands on it, so that no pixel is shaded only to be covered.
    surface->sharedMaterial->queue = RenderQueue::Opaque + 1;
    return *surface->sharedMaterial;
}

void AddGround(Object& root, const RegionDesign& design) {
    Material& land = AddSurface(root.Child("Land"), Terrain::BuildLand(design), "ground");
    land.SetColor("_PatchColor", design.patches);
    land.SetColor("_RippleColor", design.ripples);
    land.SetColor("_VeinColor", design.veins);
    if (!design.sea) return;

    Material& sea = AddSurface(root.Child("Sea"), Terrain::BuildSea(*design.sea), "sea");
    sea.SetColor("_DeepColor", design.sea->deep);
    sea.SetColor("_FoamColor", design.sea->foam);
    sea.SetFloat("_WaveSpeed", design.sea->waveSpeed);
}

Ref<RegionObject> BuildRegion(Object& root, const std::string& name) {
    const std::string file = "regions/" + name;
    const auto& design = Asset<RegionDesign>(file);
    AddGround(root, design);

    Landscaper landscaper(root.Child("Scenery"), design, file);
    for (const auto& landmark : design.landmarks) landscaper.Place(landmark);
    for (const auto& scatter : design.scatter) landscaper.Strew(scatter);
    if (!design.weather.empty()) AddParticles(root, design.weather)->playOnEnable = true;

    auto region = root.Add<RegionObject>();
    region->Lights = root.Child("Lights");
    Light& sun = *Light::AddSun(*region->Lights);
    // A colour the design leaves out keeps the value that AddSun gave.
    sun.color = design.sunColor.value_or(sun.color);
    sun.skyColor = design.skyColor.value_or(sun.skyColor);
    sun.groundColor = design.bounceColor.value_or(sun.groundColor);
    return region;
}

Ref<RegionProgressNodeUi> AddMilestone(kit::Node bar, float t, float x) {
    const kit::Node frame = kit::Panel(bar, kit::Ink, 46).Size(92).CenterOn(Anchor::Left, x, 0).Blocking(false);
    auto node = frame.Add<RegionProgressNodeUi>();
    node->t = t;
    node->frame = frame;
    node->fill = kit::Panel(frame, kit::White, 38).Stretch(8).Blocking(false);
    node->numberText = kit::Text(frame, {}, 40).Stretch(6);
    node->onFrameColor = kit::White;
    node->onFillColor = kit::FaceColor(kit::Green);
    node->offFrameColor = kit::Ink;
    node->offFillColor = Color::Hex(0x8B93A5);
    return node;
}

} // namespace

// A number outside the list throws, a negative one too, as the cast makes it huge. The builder
// keeps its own copy of the name because it can run after this call returns.
Template<RegionObject> RegionTemplate(int region) {
    const std::string name = RegionNames.at(size_t(region));
    return {"Region_" + name, [name](Object& root) { return BuildRegion(root, name); }};
}

Ref<RegionsManager> BuildRegionsManager(Object& root) {
    auto manager = root.Add<RegionsManager>();
    for (int region = 0; region < RegionsManager::COUNT; ++region) {
        // Both lists grow together, so a region's number finds its template and its icon at the
        // same index.
        manager->regionPrefabs.push_back(RegionTemplate(region));
        manager->regionIcons.emplace_back(
            Model::Icon(fmt::format("regions/{}#icon", RegionNames[size_t(region)]), {.yaw = 10}));
    }
    return manager;
}

kit::Node BuildRegionProgress(kit::Node parent) {
    constexpr float BarWidth = 680;
    constexpr int Milestones = 4;

    const kit::Node root = kit::Box(parent, "regionProgress").Size(820, 170);
    auto progress = root.Add<RegionProgressUi>();
    const kit::Node bar = kit::ProgressBar(root).Size(BarWidth, 56).Pin(Anchor::Left, 40, 0);
    progress->fill = bar["fill"];
    // Milestones carry the numbers of every third level from the region's first, and light up as that level begins.
    for (int i = 0; i < Milestones; ++i) {
        // Gives 0.066, 0.266, 0.466 and 0.666, or about 45, 181, 317 and 453 along the bar. The
        // 0.99 keeps each value just below a whole fifteenth, so a fill of 4/15 is already past
        // the second milestone.
        const float t = (float(i) * 3 + 0.99f) / 15;
        progress->nodes.push_back(AddMilestone(bar, t, BarWidth * t));
    }
    progress->icon = kit::Icon(root, {}, 190).CenterOn(Anchor::Right, -90, 14);
    return root;
}
