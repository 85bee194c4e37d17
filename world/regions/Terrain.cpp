/*
 * Builds a region's ground and sea as rings of quads around the board. Spokes run outward from the
 * edge of a core rectangle, and each contour is a closed line at one distance along them, shifted
 * by a small wave. DistanceAt undoes that shift, so that HeightAt can find the contours on either
 * side of a point and agree closely with the mesh. Contours must be listed from the innermost
 * outward.
 */
#include "world/regions/Terrain.h"

namespace {

/// The contours are this rectangle, grown with round corners.
constexpr Vec2 CoreMin{-4.6f, -8.6f}, CoreMax{4.6f, 10};
// Long sides get 14 steps and short ones half as many, which makes both about 1.3 units long.
constexpr int CornerSteps = 8, SideSteps = 14;
constexpr float Horizon = 300;

/// A place on the core's edge, and the way outward from it.
struct Spoke {
    Vec2 foot, outward;

    /// The contours are all shifted in or out by this much here.
    float Waviness() const {
        // Sampled 3 units out, because all spokes of a corner share one foot and would otherwise
        // get the same shift.
        const Vec2 at = foot + outward * 3.f;
        return 0.3f * std::sin(at.x * 0.83f + at.y * 0.61f + 1) + 0.2f * std::sin(at.y * 1.27f - at.x * 1.13f);
    }
    // At distance 0 the wave is left out, so the first ring meets the straight edge of the core
    // without a gap.
    Vec2 At(float distance) const { return foot + outward * (distance > 0 ? distance + Waviness() : 0); }
};

/// Anticlockwise from above.
std::vector<Spoke> Spokes() {
    const Vec2 corners[] = {CoreMax, {CoreMin.x, CoreMax.y}, CoreMin, {CoreMax.x, CoreMin.y}};
    std::vector<Spoke> spokes;
    for (int corner = 0; corner < 4; ++corner) {
        Vec2 outward;
        // Includes the last step, which leaves `outward` square to the side that follows; the
        // side's spokes reuse it.
        for (int step = 0; step <= CornerSteps; ++step) {
            const float angle = (float(corner) + float(step) / CornerSteps) * Pi / 2;
            outward = {std::cos(angle), std::sin(angle)};
            spokes.push_back({corners[corner], outward});
        }
        const int steps = corner % 2 ? SideSteps : SideSteps / 2;
        // Runs from 1 to below `steps`, since the corners have already placed both ends.
        for (int step = 1; step < steps; ++step)
            spokes.push_back({Lerp(corners[corner], corners[(corner + 1) % 4], float(step) / float(steps)), outward});
    }
    return spokes;
}

/// The ring of ground between two contours. `uv.x` is the distance beyond `origin`.
void AddBand(Mesh& mesh, const RegionDesign::Contour& inner, const RegionDesign::Contour& outer, float origin) {
    const std::vector<Spoke> spokes = Spokes();
    const auto place = [](const Spoke& spoke, const RegionDesign::Contour& contour) {
        const Vec2 point = spoke.At(contour.distance);
        return Vec3(point.x, contour.height, point.y);
    };
    for (size_t i = 0; i < spokes.size(); ++i) {
        // The remainder joins the last spoke to the first and closes the ring.
        const Spoke &here = spokes[i], &next = spokes[(i + 1) % spokes.size()];
        const Vec3 corners[] = {place(here, inner), place(next, inner), place(next, outer), place(here, outer)};
        const Vec3 facet = Normalized(Cross(corners[2] - corners[0], corners[3] - corners[1]));
        // Each quad has four vertices of its own, so a cliff can keep one flat normal and one
        // colour.
        const int first = int(mesh.vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            const auto& contour = corner < 2 ? inner : outer;
            mesh.vertices.push_back(corners[corner]);
            // Ground that is no cliff is lit as if level, however steep it is.
            mesh.normals.push_back(outer.cliff ? facet : Axis::Up);
            mesh.colors.emplace_back(outer.cliff ? outer.color : contour.color);
            mesh.uv.emplace_back(contour.distance - origin, 0);
        }
        mesh.triangles.insert(mesh.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

void AddCore(Mesh& mesh, Color color) {
    const int centre = int(mesh.vertices.size());
    const std::vector<Spoke> spokes = Spokes();
    mesh.vertices.emplace_back(0);
    for (int i = 0, count = int(spokes.size()); i < count; ++i) {
        mesh.vertices.emplace_back(spokes[size_t(i)].foot.x, 0, spokes[size_t(i)].foot.y);
        // Names the next spoke before this one, which winds the triangle clockwise from above,
        // like those of the bands.
        mesh.triangles.insert(mesh.triangles.end(), {centre, centre + 1 + (i + 1) % count, centre + 1 + i});
    }
    mesh.normals.resize(mesh.vertices.size(), Axis::Up);
    mesh.colors.resize(mesh.vertices.size(), color);
    mesh.uv.resize(mesh.vertices.size());
}

} // namespace

float Terrain::DistanceAt(Vec2 point) {
    // Clamping gives the nearest point of the core, which is the foot of the spoke through this
    // point.
    const Vec2 foot = glm::clamp(point, CoreMin, CoreMax);
    if (foot == point) return 0;
    // A point 5 units out where the wave is 0.2 lies on the contour of distance 4.8.
    return std::max(0.f, Distance(foot, point) - Spoke{foot, Normalized(point - foot)}.Waviness());
}

float Terrain::HeightAt(const RegionDesign& design, Vec2 point) {
    const float distance = DistanceAt(point);
    RegionDesign::Contour inner;
    float height = 0;
    for (const auto& outer : design.land) {
        height = Lerp(inner.height, outer.height, InverseLerp(inner.distance, outer.distance, distance));
        // Stops at the first contour that reaches the point. Between height 0 at distance 2 and
        // height 1 at distance 4, distance 3 gives 0.5.
        if (distance <= outer.distance) break;
        inner = outer;
    }
    return design.sea ? std::max(height, design.sea->height) : height;
}

MeshPtr Terrain::BuildLand(const RegionDesign& design) {
    const MeshPtr mesh = Mesh::Create();
    // The land needs at least one contour, or `at` throws. Its colour also covers the core, which
    // lies at height 0.
    RegionDesign::Contour inner{.color = design.land.at(0).color};
    AddCore(*mesh, inner.color);
    // The exchange passes on the previous contour and stores this one, so `inner` ends as the
    // outermost.
    for (const auto& outer : design.land) AddBand(*mesh, std::exchange(inner, outer), outer, 0);
    // Without a sea, the last contour runs on level to the horizon.
    if (!design.sea) AddBand(*mesh, inner, {Horizon, inner.height, inner.color}, 0);
    mesh->MarkChanged();
    return mesh;
}

MeshPtr Terrain::BuildSea(const RegionSea& sea) {
    const MeshPtr mesh = Mesh::Create();
    const RegionDesign::Contour offshore{sea.shore + 8, sea.height, sea.shallow};
    // Begins 0.4 inside the shore so that water and land overlap; `uv.x` is -0.4 there, 0 at the
    // shore and 8 offshore.
    AddBand(*mesh, {sea.shore - 0.4f, sea.height, sea.shallow}, offshore, sea.shore);
    AddBand(*mesh, offshore, {Horizon, sea.height, sea.shallow}, sea.shore);
    mesh->MarkChanged();
    return mesh;
}
