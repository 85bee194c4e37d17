/*
 * Holds triangle meshes on the CPU and brings a GPU copy up to date when one is asked for. Callers
 * edit the public arrays freely; bounds(), indices() and geometry() first go through Measure,
 * which compares the version and two array sizes with those it last saw and rebuilds the derived
 * data if they differ. An edit that keeps both sizes goes unnoticed until MarkChanged gives the
 * mesh a new version. Optional arrays may be shorter than `vertices`, and vertex() fills the gaps
 * with defaults.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

namespace {

// Rounds to the nearest step and clamps: 0.5 gives 127.5 + 0.5 = 128, and 2 gives 255. Negative
// values and NaN fail the comparison and give 0, so the cast never sees them.
uint8_t ToByte(float value) { return value > 0 ? static_cast<uint8_t>(std::min(value, 1.f) * 255 + 0.5f) : 0; }

/// Adds a square of side 1 around `center`, seen from the side where `right` runs to the right.
void AddSquare(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up) {
    int first = static_cast<int>(mesh.vertices.size());
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.vertices.push_back(center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f));
        // With `right` +x and `up` +y this is (0, 0, -1), towards the viewer. The corners run
        // clockwise from the lower left, which makes that side the front.
        mesh.normals.push_back(glm::cross(up, right));
        mesh.uv.push_back(corner);
    }
    for (int corner : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(first + corner);
}

MeshPtr Square(Vec3 up) {
    MeshPtr mesh = Mesh::Create();
    AddSquare(*mesh, Vec3(0), {1, 0, 0}, up);
    return mesh;
}

Vec3 UnitOrUp(Vec3 direction) {
    float length = glm::length(direction);
    return length > 0 ? direction / length : Vec3(0, 1, 0);
}

} // namespace

Color32::Color32(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

const MeshPtr& Mesh::Quad() {
    static const MeshPtr quad = Square({0, 1, 0});
    return quad;
}

const MeshPtr& Mesh::Plane() {
    static const MeshPtr plane = Square({0, 0, 1});
    return plane;
}

const MeshPtr& Mesh::Cube() {
    static const MeshPtr cube = [] {
        MeshPtr mesh = Create();
        for (Vec3 out : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
            // The top and bottom need another `up`, since the cross product of parallel vectors is
            // zero and would flatten the square to a line.
            Vec3 up = out.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
            AddSquare(*mesh, out * 0.5f, glm::cross(out, up), up);
        }
        return mesh;
    }();
    return cube;
}

const MeshPtr& Mesh::Sphere() {
    static const MeshPtr sphere = [] {
        // Gives 25 x 15 = 375 vertices. The last column lies on the first but has u = 1 instead of
        // 0, so a texture wraps without running backwards across the seam.
        constexpr int around = 24, along = 14;
        MeshPtr mesh = Create();
        for (int row = 0; row <= along; row++) {
            for (int column = 0; column <= around; column++) {
                Vec2 uv(static_cast<float>(column) / around, static_cast<float>(row) / along);
                float turn = glm::radians(360 * uv.x), rise = glm::radians(180 * uv.y - 90);
                Vec3 normal(std::cos(turn) * std::cos(rise), std::sin(rise), std::sin(turn) * std::cos(rise));
                int here = static_cast<int>(mesh->vertices.size()), above = here + around + 1;
                mesh->vertices.push_back(normal * 0.5f);
                mesh->normals.push_back(normal);
                mesh->uv.push_back(uv);
                // The last row and column have no neighbour beyond them, so they start no square.
                if (row < along && column < around)
                    mesh->triangles.insert(mesh->triangles.end(), {here, above, above + 1, here, above + 1, here + 1});
            }
        }
        return mesh;
    }();
    return sphere;
}

// The copy comes from Create, so it has its own version and makes its own GPU buffers; only the
// arrays are carried over.
MeshPtr Mesh::Clone() const {
    MeshPtr copy = Create();
    copy->vertices = vertices;
    copy->triangles = triangles;
    copy->normals = normals;
    copy->uv = uv;
    copy->colors = colors;
    copy->surfaces = surfaces;
    return copy;
}

// Counts from 1, so no version equals the zero in a new mesh's `measured_` and the first Measure
// does its work. The counter is atomic, so meshes made on different threads still get different
// numbers.
uint64_t Mesh::NextVersion() {
    static std::atomic<uint64_t> last;
    return ++last;
}

void Mesh::MarkChanged() { version_ = NextVersion(); }

void Mesh::RecalculateNormals() {
    // Makes indices() check the triangles again. An index changed in place leaves the sizes alike,
    // and the loop below reads `vertices` without a range check.
    MarkChanged();
    normals.assign(vertices.size(), Vec3(0));
    const auto& corners = indices();
    for (size_t i = 0; i < corners.size(); i += 3) {
        Vec3 a = vertices[corners[i]], b = vertices[corners[i + 1]], c = vertices[corners[i + 2]];
        // The cross product is twice as long as the triangle's area, so larger triangles pull the
        // shared normal further their way.
        for (size_t k = i; k < i + 3; k++) normals[corners[k]] += glm::cross(b - a, c - a);
    }
    for (Vec3& normal : normals) normal = UnitOrUp(normal);
    MarkChanged();
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
    // The optional arrays are first brought to exactly this length, so that the values pushed
    // below line up with their vertices. Old vertices without a value get the same defaults that
    // vertex() would give.
    size_t first = vertices.size();
    normals.resize(first, {0, 1, 0});
    uv.resize(first, Vec2(0));
    colors.resize(first);
    surfaces.resize(first);

    glm::mat3 turn = NormalMatrix(transform);
    for (size_t i = 0; i < other.vertices.size(); i++) {
        Vertex source = other.vertex(i);
        vertices.emplace_back(transform * Vec4(source.position, 1));
        normals.push_back(UnitOrUp(turn * source.normal));
        uv.push_back(source.uv);
        colors.emplace_back(Color(source.color) * tint);
        surfaces.push_back(source.surface);
    }
    // As a number this is 0 or 1, so a mirrored copy takes its corners in the order i, i + 2, i +
    // 1 and still faces outwards.
    bool mirrored = Mirrors(transform);
    const auto& corners = other.indices();
    for (size_t i = 0; i < corners.size(); i += 3)
        for (size_t k : {i, i + 1 + mirrored, i + 2 - mirrored})
            triangles.push_back(static_cast<int>(first + corners[k]));
    MarkChanged();
}

Vertex Mesh::vertex(size_t index) const {
    // Throws std::out_of_range for an index past the vertices; the other arrays fall back to the
    // defaults of Vertex.
    Vertex result{vertices.at(index)};
    if (index < uv.size()) result.uv = uv[index];
    if (index < colors.size()) result.color = colors[index];
    if (index < normals.size()) result.normal = normals[index];
    if (index < surfaces.size()) result.surface = surfaces[index];
    return result;
}

void Mesh::Measure() const {
    // The sizes are compared too, so that a forgotten MarkChanged cannot leave indices that point past the vertices.
    std::array<uint64_t, 3> now{version_, vertices.size(), triangles.size()};
    if (measured_ == now) return;
    measured_ = now;
    uploaded_ = false;

    // Starting from a real vertex keeps the origin out of the bounds. An empty mesh gets a box of
    // no size at the origin.
    Vec3 low = vertices.empty() ? Vec3(0) : vertices[0], high = low;
    for (Vec3 point : vertices) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    bounds_ = {low, high};

    indices_.clear();
    auto exists = [this](int index) { return index >= 0 && static_cast<size_t>(index) < vertices.size(); };
    // Leftover indices are ignored: seven make two triangles. Negative ones are dropped here,
    // before they could turn into huge unsigned numbers.
    for (auto corner = triangles.begin(); triangles.end() - corner >= 3; corner += 3)
        if (std::all_of(corner, corner + 3, exists)) indices_.insert(indices_.end(), corner, corner + 3);
}

const Bounds& Mesh::bounds() const {
    Measure();
    return bounds_;
}

const std::vector<uint32_t>& Mesh::indices() const {
    Measure();
    return indices_;
}

// Uploads again after Measure saw a change or when the buffers report that they hold nothing. It
// sends `indices_`, not `triangles`, so the GPU gets no index without a vertex.
gl::Geometry& Mesh::geometry() const {
    Measure();
    if (!geometry_) geometry_ = MakeSceneGeometry();
    if (!uploaded_ || !geometry_->uploaded()) {
        std::vector<Vertex> packed(vertices.size());
        for (size_t i = 0; i < packed.size(); i++) packed[i] = vertex(i);
        geometry_->Upload(packed, indices_);
        uploaded_ = true;
    }
    return *geometry_;
}

// GLM stores columns, so transposing puts the matrix's rows first, and the 3x4 type drops the last
// one, which is 0, 0, 0, 1 for a move, turn or scale. The x offset ends up in rows[0].w.
MeshInstance::MeshInstance(const Mat4& transform, Color tint, Color light, Color dark)
    : rows(glm::transpose(transform)), tint(ToVec4(tint)), teamLight(light), teamDark(dark) {}

std::unique_ptr<gl::Geometry> MakeSceneGeometry() {
    constexpr auto bytes = gl::Attribute::Bytes;
    return std::make_unique<gl::Geometry>(gl::Layout{sizeof(Vertex),
                                                     {{3, offsetof(Vertex, position)},
                                                      {2, offsetof(Vertex, uv)},
                                                      {4, offsetof(Vertex, color), bytes},
                                                      {3, offsetof(Vertex, normal)},
                                                      {4, offsetof(Vertex, surface), bytes}}},
                                          gl::Layout{sizeof(MeshInstance),
                                                     {{4, offsetof(MeshInstance, rows)},
                                                      {4, offsetof(MeshInstance, rows) + sizeof(Vec4)},
                                                      {4, offsetof(MeshInstance, rows) + 2 * sizeof(Vec4)},
                                                      {4, offsetof(MeshInstance, tint)},
                                                      {4, offsetof(MeshInstance, teamLight), bytes},
                                                      {4, offsetof(MeshInstance, teamDark), bytes}}});
}

// Flipping one axis gives a negative determinant; flipping two is a half turn and gives a positive
// one.
bool Mirrors(const Mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

// Cross products of the columns equal the inverse transpose times the determinant, without a
// division that would fail for a flattened axis. Scaling x by 2 yields the diagonal (1, 2, 2), so
// the normal (1, 1, 0) becomes (1, 2, 0), leaning away from the stretched axis. The sign undoes
// the determinant's when the transform mirrors.
glm::mat3 NormalMatrix(const Mat4& transform) {
    Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
    return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (Mirrors(transform) ? -1.f : 1.f);
}
