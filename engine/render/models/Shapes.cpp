/*
 * Builds the mesh of one line's shape. BuildShape looks the name up in Kinds, checks how many
 * numbers there are and calls the builder, which reads them through a Recipe and returns a
 * Polyhedron, in many cases by lofting a series of rings. Reshape then applies taper, centring and
 * jitter, and Triangulate adds normals using the line's crease or that of its kind. In coarse form
 * BuildCoarse first simplifies copies of the line and style and calls BuildShape again.
 */
#include "engine/render/models/Shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/render/models/Polyhedron.h"

namespace {

using Ring = Polyhedron::Ring;
using Outline = std::vector<Vec2>;

/// What a shape is built from: the numbers and details of its line.
struct Recipe {
    // Both are references, so a Recipe must not outlive the line and style it was made from.
    const ModelLine& line;
    const ShapeStyle& style;

    // The builders index without checking because BuildShape has already enforced the least count
    // in Kinds.
    float operator[](size_t index) const { return line.numbers.at(index); }
    float Or(size_t index, float fallback) const { return index < line.numbers.size() ? (*this)[index] : fallback; }
    int Sides(int fallback) const { return style.sides.value_or(fallback); }
    int Steps(int fallback) const { return line.steps.value_or(fallback); }
    /// Round things get fewer sides when they are too small for more to show.
    int SidesFor(float radius) const { return Sides(radius < 0.08f ? 6 : radius < 0.2f ? 8 : radius < 1.2f ? 10 : 16); }
    // By default 15% of the thinnest side up to 0.07, and none below 0.15: 0.3 gives 0.045 and 1
    // gives 0.07. A bevel set by the line replaces that, but half the thickness is the limit in
    // both cases, or opposite bevels would cross.
    float Bevel(float thinnest) const {
        float usual = thinnest < 0.15f ? 0 : std::min(0.07f, thinnest * 0.15f);
        return std::min(style.bevel.value_or(usual), std::abs(thinnest) / 2);
    }
    // `first` skips leading numbers such as a thickness. There must be at least that many, since
    // the subtraction is unsigned.
    Outline Pairs(size_t first) const {
        if ((line.numbers.size() - first) % 2) throw std::invalid_argument("its points need two numbers each");
        Outline pairs;
        for (size_t i = first; i < line.numbers.size(); i += 2) pairs.emplace_back((*this)[i], (*this)[i + 1]);
        return pairs;
    }
};

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }
float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

// Lays an outline flat: its second coordinate becomes z.
Ring Level(const Outline& outline, float y) {
    Ring ring;
    for (Vec2 point : outline) ring.emplace_back(point.x, y, point.y);
    return ring;
}

/// A side, rather than a corner, faces the front.
Outline Circle(float radius, int sides) {
    Outline circle;
    for (int i = 0; i < sides; i++)
        circle.push_back(Direction((Share(i, sides) + Share(1, 2 * sides)) * 360 - 90) * radius);
    return circle;
}

// Box relies on this order of corners. A width or depth of 0 still gives four corners, which lets
// Roof and Pyramid loft to a line or a point.
Outline Rectangle(float width, float depth) {
    return {Vec2(-width, -depth) / 2.f, Vec2(width, -depth) / 2.f, Vec2(width, depth) / 2.f, Vec2(-width, depth) / 2.f};
}

// Each profile point is a radius and a height. A profile that ends exactly where it began encloses
// a hollow ring and needs no caps.
Polyhedron Turned(const Outline& profile, int sides) {
    std::vector<Ring> rings;
    for (Vec2 point : profile) rings.push_back(Level(Circle(point.x, sides), point.y));
    return Polyhedron::Loft(rings, profile.front() != profile.back());
}

// Adds both ends, so steps + 1 points. Radii of 0 put them all in one place, where AddFace later
// welds them.
void AddArc(Outline& outline, Vec2 center, Vec2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; i++) outline.push_back(center + Direction(glm::mix(from, to, Share(i, steps))) * radii);
}

// Moves each edge inward by `distance` and keeps the number of points, which Loft needs to join
// the result to the original. The sign of the area tells which side is inside, so outlines may run
// either way.
Outline Inset(const Outline& outline, float distance) {
    size_t count = outline.size();
    float area = 0;
    for (size_t i = 0; i < count; i++)
        area += outline[i].x * outline[(i + 1) % count].y - outline[i].y * outline[(i + 1) % count].x;
    auto inward = [&](Vec2 edge) {
        return Vec2(-edge.y, edge.x) / std::max(glm::length(edge), 1e-6f) * glm::sign(area);
    };
    Outline inset;
    for (size_t i = 0; i < count; i++) {
        Vec2 a = inward(outline[i] - outline[(i + count - 1) % count]),
             b = inward(outline[(i + 1) % count] - outline[i]);
        // Dividing by 1 + dot(a, b) lengthens the move so that both edges shift by the full
        // distance: at a right angle the dot is 0 and the point moves by a + b. The lower bound of
        // 0.3 keeps sharp corners from shooting far away.
        inset.push_back(outline[i] + (a + b) * distance / std::max(1 + glm::dot(a, b), 0.3f));
    }
    return inset;
}

// Stands an outline up in x and y and gives it depth along z, centred on 0. The front and back
// rings are inset to form the bevel; with a bevel of 0 they coincide with their neighbours, and
// the faces between them vanish.
Polyhedron Upright(const Outline& outline, float depth, float bevel) {
    auto at = [&](float inset, float z) {
        Ring ring;
        for (Vec2 point : Inset(outline, inset)) ring.emplace_back(point, z);
        return ring;
    };
    float half = depth / 2;
    bevel = std::min(bevel, half);
    return Polyhedron::Loft({at(bevel, -half), at(0, bevel - half), at(0, half - bevel), at(bevel, half)});
}

Polyhedron Stretched(Polyhedron shape, Vec3 scale) {
    for (Vec3& point : shape.points) point *= scale;
    // A negative scale turns the shape inside out, so the faces are checked again.
    shape.FaceOutward();
    return shape;
}

// Depends only on index and seed, so a model bakes the same each time. The top 24 bits divided by
// 2^23 give 0 to just under 2, and subtracting 1 makes that -1 to just under 1.
float Noise(size_t index, int seed) {
    uint32_t hash = static_cast<uint32_t>(index + 1) * 0x9E3779B1u + static_cast<uint32_t>(seed) * 0x85EBCA6Bu;
    for (uint32_t factor : {0x7FEB352Du, 0x846CA68Bu}) hash = (hash ^ (hash >> 15)) * factor;
    return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

// Moves the shared points rather than the corners of single faces, so no gaps open between faces.
void Jitter(Polyhedron& shape, float reach, int seed) {
    for (size_t i = 0; i < shape.points.size(); i++)
        shape.points[i] += Vec3(Noise(3 * i, seed), Noise(3 * i + 1, seed), Noise(3 * i + 2, seed)) * reach;
}

Polyhedron Box(const Recipe& r) {
    Vec3 size = glm::abs(Vec3(r[0], r.Or(1, r[0]), r.Or(2, r[0])));
    float bevel = r.Bevel(std::min({size.x, size.y, size.z}));
    int steps = r.Steps(1);
    // Here x is how far the outline reaches beyond an inner rectangle, and y is the height: out
    // from 0 to the bevel at the foot and back in at the top. A box 1 wide with a bevel of 0.07
    // has an inner rectangle 0.86 wide.
    Outline profile;
    AddArc(profile, {0, bevel}, Vec2(bevel), -90, 0, steps);
    AddArc(profile, {0, size.y - bevel}, Vec2(bevel), 0, 90, steps);
    std::vector<Ring> rings;
    for (Vec2 point : profile) {
        Outline outline;
        // The first corner's arc runs from 180 to 270 degrees, and each following corner continues
        // a quarter turn on, matching the order in Rectangle.
        float angle = 180;
        for (Vec2 corner : Rectangle(size.x - 2 * bevel, size.z - 2 * bevel)) {
            AddArc(outline, corner, Vec2(point.x), angle, angle + 90, steps);
            angle += 90;
        }
        rings.push_back(Level(outline, point.y));
    }
    return Polyhedron::Loft(rings);
}

// Only the upper edge is bevelled; the foot stays sharp. A top radius of 0 allows no bevel and
// gives a cone.
Polyhedron Cylinder(const Recipe& r) {
    float top = r.Or(2, r[0]), bevel = r.Bevel(std::min(r[1], top));
    Outline profile{{r[0], 0}};
    AddArc(profile, {top - bevel, r[1] - bevel}, Vec2(bevel), 0, 90, r.Steps(1));
    return Turned(profile, r.SidesFor(std::max(r[0], top)));
}

Polyhedron Cone(const Recipe& r) { return Turned({{r[0], 0}, {0, r[1]}}, r.SidesFor(r[0])); }

Polyhedron Pyramid(const Recipe& r) {
    return Polyhedron::Loft({Level(Rectangle(r[0], r.Or(2, r[0])), 0), Level(Rectangle(0, 0), r[1])});
}

Polyhedron Roof(const Recipe& r) {
    // The upper ring has no depth, so it closes into a ridge along x above the middle.
    return Polyhedron::Loft({Level(Rectangle(r[0], r[2]), 0), Level(Rectangle(r[0], 0), r[1])});
}

Polyhedron Wedge(const Recipe& r) {
    Polyhedron shape = Roof(r);
    for (Vec3& point : shape.points)
        if (point.y != 0) point.z = r[2] / 2;
    return shape;
}

Polyhedron Arch(const Recipe& r) {
    // Half a circle if the height allows, otherwise a flattened arc. Width 2 and height 3 give a
    // rise of 1 on walls of 2; height 0.5 gives a rise of 0.4995. The factor leaves the walls a
    // little height, so the arc does not end on the foot's corners.
    float radius = r[0] / 2, rise = std::min(radius, r[1] * 0.999f);
    Outline outline{{-radius, 0}, {radius, 0}};
    AddArc(outline, {0, r[1] - rise}, {radius, rise}, 0, 180, r.Steps(r[0] < 0.6f ? 4 : 6));
    return Upright(outline, r[2], r.style.bevel.value_or(0));
}

Polyhedron Dome(const Recipe& r) {
    int sides = r.SidesFor(r[0]);
    Outline profile;
    AddArc(profile, {0, 0}, {r[0], r.Or(1, r[0])}, 0, 90, r.Steps(std::max(2, (sides + 2) / 4)));
    return Turned(profile, sides);
}

Polyhedron Capsule(const Recipe& r) {
    int sides = r.Sides(r[0] < 0.08f ? 6 : r[0] < 0.4f ? 8 : 10), steps = r.Steps(std::max(2, sides / 3));
    // The height includes both round ends, so a capsule lower than twice its radius gets flattened
    // ends: radius 0.5 and height 0.6 give a rise of 0.3.
    float rise = std::min(r[0], r[1] / 2);
    Outline profile;
    AddArc(profile, {0, rise}, {r[0], rise}, -90, 0, steps);
    AddArc(profile, {0, r[1] - rise}, {r[0], rise}, 0, 90, steps);
    return Turned(profile, sides);
}

Polyhedron Lathe(const Recipe& r) {
    Outline profile = r.Pairs(0);
    // The widest point decides how many sides are worth having.
    return Turned(profile, r.SidesFor(std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x));
}

Polyhedron Slab(const Recipe& r) {
    Outline outline = r.Pairs(1);
    float bevel = std::min(r.style.bevel.value_or(0), std::abs(r[0]));
    // Bevels the upper edge only. The outline lies in x and z, whereas Extrusion stands the same
    // numbers up in x and y.
    return Polyhedron::Loft({Level(outline, 0), Level(outline, r[0] - bevel), Level(Inset(outline, bevel), r[0])});
}

Polyhedron Extrusion(const Recipe& r) { return Upright(r.Pairs(1), r[0], r.style.bevel.value_or(0)); }

Polyhedron FacingUp(const Outline& anticlockwise) {
    Polyhedron shape;
    // Anticlockwise in x and z means facing down, hence the reversal. FaceOutward could not help,
    // because a single face at height 0 encloses no volume.
    shape.AddFace(Level({anticlockwise.rbegin(), anticlockwise.rend()}, 0));
    return shape;
}

Polyhedron Disc(const Recipe& r) { return FacingUp(Circle(r[0], r.SidesFor(r[0]))); }
Polyhedron Plane(const Recipe& r) { return FacingUp(Rectangle(r[0], r.Or(1, r[0]))); }

Vec3 Radii(const Recipe& r) { return {r[0], r.Or(1, r[0]), r.Or(2, r[0])}; }

Polyhedron Sphere(const Recipe& r) {
    Vec3 radii = Radii(r);
    int sides = r.SidesFor(std::max({radii.x, radii.y, radii.z}));
    Outline profile;
    // Built as a unit sphere around the origin and stretched afterwards. A single step would join
    // the poles directly and leave no surface, so there are at least two.
    AddArc(profile, {0, 0}, Vec2(1), -90, 90, std::max(2, r.Steps((sides + 1) / 2)));
    return Stretched(Turned(profile, sides), radii);
}

Polyhedron Rock(const Recipe& r) {
    // An icosahedron is two pentagons, a tenth of a turn apart, between two poles.
    auto corner = [](int i) {
        // The two constants put the corners at a distance of about 1 from the centre; odd corners
        // lie above, even ones below.
        Vec2 around = Direction(36 * static_cast<float>(i)) * 0.894f;
        return Vec3(around.x, i % 2 ? 0.447f : -0.447f, around.y);
    };
    std::vector<Ring> triangles;
    for (int i = 0; i < 10; i++) {
        Vec3 a = corner(i), b = corner((i + 1) % 10), c = corner((i + 2) % 10), pole(0, i % 2 ? 1 : -1, 0);
        // Neighbouring triangles in the band point up and down by turns, so every other one is
        // listed backwards to face the same way.
        triangles.push_back(i % 2 ? Ring{c, b, a} : Ring{a, b, c});
        triangles.push_back(i % 2 ? Ring{a, pole, c} : Ring{c, pole, a});
    }
    int steps = std::min(r.Steps(1), 4);
    for (int step = 1; step < steps; step++) {
        // The exchange empties the list while the loop walks the old one. Each pass cuts a
        // triangle into four and pushes the new corners out to the sphere: 20, 80, 320 and at most
        // 1280 triangles.
        for (const Ring& t : std::exchange(triangles, {})) {
            Vec3 ab = glm::normalize(t[0] + t[1]), bc = glm::normalize(t[1] + t[2]), ca = glm::normalize(t[2] + t[0]);
            triangles.insert(triangles.end(), {{t[0], ab, ca}, {t[1], bc, ab}, {t[2], ca, bc}, {ab, bc, ca}});
        }
    }
    Polyhedron shape;
    for (const Ring& triangle : triangles) shape.AddFace(triangle);
    // Finer rocks have shorter edges and get smaller bumps. This happens before stretching, so the
    // bumps grow with the radii.
    Jitter(shape, 0.15f / static_cast<float>(steps), r.line.seed);
    return Stretched(shape, Radii(r));
}

Polyhedron Torus(const Recipe& r) {
    float arc = r.Or(2, 360);
    // One side per 30 degrees of arc, or per 18 for a radius of 1 or more: a full ring gets 12 or
    // 20. Here `sides` counts around the ring and `steps` around its cross-section.
    int sides = r.Sides(std::max(3, static_cast<int>(std::min(std::abs(arc), 360.f) / (r[0] < 1 ? 30 : 18))));
    std::vector<Ring> rings(sides + 1);
    for (int i = 0; i <= sides; i++) {
        Vec2 out = Direction(arc * Share(i, sides));
        for (Vec2 point : Circle(r[1], std::max(3, r.Steps(r[1] < 0.05f ? 4 : 6))))
            rings[i].emplace_back(out.x * (r[0] + point.x), point.y, out.y * (r[0] + point.x));
    }
    // In a full ring the last cross-section falls on the first and is welded to it; a shorter arc
    // needs its ends closed.
    return Polyhedron::Loft(rings, std::abs(arc) < 360);
}

Polyhedron Star(const Recipe& r) {
    // `sides` counts the points of the star. Even corners use the outer number and odd ones the
    // inner, starting at the top; the first and last rings are single points that make both faces
    // rise to the middle.
    int corners = 2 * r.Sides(5);
    Ring rim;
    for (int i = 0; i < corners; i++) rim.emplace_back(Direction(90 + 360 * Share(i, corners)) * r[i % 2], 0);
    return Polyhedron::Loft({Ring(corners, {0, 0, -r[2] / 2}), rim, Ring(corners, {0, 0, r[2] / 2})});
}

Polyhedron Tube(const Recipe& r) {
    if (r.line.numbers.size() % 3 != 1) throw std::invalid_argument("its points need three numbers each");
    Ring path;
    for (size_t i = 1; i < r.line.numbers.size(); i += 3) path.emplace_back(r[i], r[i + 1], r[i + 2]);
    int last = static_cast<int>(path.size()) - 1;
    std::vector<Ring> rings(path.size());
    Vec3 side(0);
    for (int i = 0; i <= last; i++) {
        // Clamped to existing segments, so the two ends use the direction of their only neighbour.
        // Points in between take the average of both sides. The seven numbers required by Kinds
        // guarantee at least one segment.
        auto heading = [&](int from) {
            return glm::normalize(path[std::clamp(from, 0, last - 1) + 1] - path[std::clamp(from, 0, last - 1)]);
        };
        Vec3 along = glm::normalize(heading(i - 1) + heading(i));
        if (!std::isfinite(along.x)) throw std::invalid_argument("its path stands still or doubles back");
        // The cross-section is carried from point to point, so that the tube does not twist.
        side -= along * glm::dot(side, along);
        // True at the first point, and again if the path turns to run along `side` itself. The
        // helper axis changes for steep paths, because a cross product with a nearly parallel axis
        // would vanish.
        if (glm::length(side) < 0.01f)
            side = glm::cross(along, std::abs(along.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1));
        side = glm::normalize(side);
        // Taper follows the path here, not the height: 0.5 over three points gives 1, 0.75 and 0.5
        // of the radius. Reshape therefore leaves tubes out of its own taper.
        for (Vec2 point : Circle(r[0] * glm::mix(1.f, r.line.taper, Share(i, last)), r.Sides(r[0] < 0.2f ? 6 : 8)))
            rings[i].push_back(path[i] + side * point.x + glm::cross(along, side) * point.y);
    }
    return Polyhedron::Loft(rings);
}

struct Kind {
    std::string_view name;
    Polyhedron (*build)(const Recipe&);
    // Both limits are inclusive. Builders read fixed positions up to the least count without
    // asking, so lowering it means changing the builder too.
    size_t leastNumbers, mostNumbers;
    /// Degrees; edges sharper than this are crisp unless the line says otherwise.
    float crease = 50;
};

constexpr size_t Many = 1024;
// With the usual 50 degrees a ten-sided cylinder, whose sides meet at 36, looks round, while a
// six-sided one at 60 shows its edges. A crease of 1 keeps practically every edge crisp.
constexpr Kind Kinds[] = {
    {"box", Box, 1, 3},
    {"cyl", Cylinder, 2, 3},
    {"cone", Cone, 2, 2},
    {"pyramid", Pyramid, 2, 3, 1},
    {"roof", Roof, 3, 3, 1},
    {"wedge", Wedge, 3, 3, 1},
    {"arch", Arch, 3, 3},
    {"dome", Dome, 1, 2, 65},
    {"capsule", Capsule, 2, 2, 100},
    {"lathe", Lathe, 4, Many},
    {"slab", Slab, 7, Many},
    {"extrude", Extrusion, 7, Many},
    {"disc", Disc, 1, 1},
    {"plane", Plane, 1, 2},
    {"sphere", Sphere, 1, 3, 100},
    {"rock", Rock, 1, 3, 1},
    {"torus", Torus, 2, 3, 92},
    {"star", Star, 3, 3, 1},
    {"tube", Tube, 7, Many, 70},
};

void Reshape(Polyhedron& shape, const ModelLine& line) {
    if (shape.points.empty()) return;
    // These are copies, so moving the points below does not disturb the measurements.
    auto [lowest, highest] = std::ranges::minmax(shape.points, {}, [](Vec3 point) { return point.y; });
    float height = highest.y - lowest.y;
    for (Vec3& point : shape.points) {
        // Narrows towards the top around the y axis: a taper of 0.5 gives 0.75 halfway up. Without
        // height there is nothing to divide by, and the width is kept.
        float width =
            line.shape == "tube" || height == 0 ? 1 : glm::mix(1.f, line.taper, (point.y - lowest.y) / height);
        point *= Vec3(width, 1, width);
        if (line.mid) point.y -= lowest.y + height / 2;
    }
    // The seed is moved by one so that a rock does not repeat the pattern of its built-in jitter.
    Jitter(shape, line.jitter, line.seed + 1);
    if (line.taper == 1 && line.jitter == 0) return;

    // Corners may have met, and faces with them.
    Polyhedron welded;
    for (const auto& face : shape.faces) {
        Ring corners;
        for (int index : face) corners.push_back(shape.points[index]);
        welded.AddFace(corners);
    }
    shape = std::move(welded);
}

/// Drops the bevels, and makes round things from six sides, or four when they are small.
MeshPtr BuildCoarse(ModelLine line, ShapeStyle style) {
    // Needs at least one number, which BuildShape checks first. The first number of a lathe is
    // just the radius of one profile point, so it says nothing about the overall size.
    const bool small = std::ranges::max(line.numbers) < 0.2f || (line.shape != "lathe" && line.numbers[0] < 0.2f);
    // Without this, BuildShape would come straight back here.
    style.coarse = false;
    style.bevel = 0;
    // A star is exempt because its sides are its points, and fewer of them would make a different
    // figure.
    if (line.shape != "star") style.sides = std::min(style.sides.value_or(6), small ? 4 : 6);
    if (line.shape == "capsule" && small) {
        // A limb: three sides and flat ends.
        line.shape = "cyl";
        // Capsule and cylinder both begin with radius and height, so the numbers can stay as they
        // are.
        style.sides = 3;
    }
    if (line.shape == "sphere") line.steps = small ? 2 : line.numbers[0] < 0.3f ? 3 : 4;
    if (line.shape == "dome") line.steps = 2;
    if (line.shape == "torus") line.steps = 3;
    if (line.shape == "capsule" || line.shape == "box" || line.shape == "cyl") line.steps = 1;
    return BuildShape(line, style);
}

} // namespace

MeshPtr BuildShape(const ModelLine& line, const ShapeStyle& style) {
    // A line without numbers goes on to the checks below and gets their message, since every kind
    // needs at least one.
    if (style.coarse && !line.numbers.empty()) return BuildCoarse(line, style);
    auto kind = std::ranges::find(Kinds, line.shape, &Kind::name);
    if (kind == std::end(Kinds)) throw std::invalid_argument(fmt::format("'{}' is not a shape", line.shape));
    if (line.numbers.size() < kind->leastNumbers || line.numbers.size() > kind->mostNumbers)
        throw std::invalid_argument(fmt::format("a {} cannot have {} numbers", line.shape, line.numbers.size()));

    Polyhedron shape = kind->build({line, style});
    Reshape(shape, line);
    MeshPtr mesh = Mesh::Create();
    shape.Triangulate(style.crease.value_or(kind->crease), *mesh);
    return mesh;
}
