/*
 * Collects what renderers submit for one camera as items, in submission order; nothing is sorted
 * here. SortAt stores an order and a distance that later submissions copy into their items. A mesh
 * in view becomes an instance or, if it is small and its material allows, world-space triangles in
 * shared vertex and index arrays. Appends to those arrays end in CloseRange, which stretches the
 * last item or starts another.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace {

/// Up to this size, moving a mesh's vertices on the CPU costs less than an instance or a draw call of its own.
constexpr size_t MaxMergedVertices = 32;

} // namespace

// The transpose undoes the rotation only while the three axes are perpendicular and of unit
// length. From (0, 0, -10) looking along +z, the world origin gets a view z of 10, so distance
// ahead is positive.
Mat4 Viewpoint::view() const {
    Mat4 view(glm::transpose(glm::mat3(right, up, forward)));
    view[3] = Vec4(-Vec3(view * Vec4(position, 0)), 1);
    return view;
}

// A clip-space point is inside while -w <= x <= w, and likewise for y and z, so each side is the
// last row plus or minus another. The planes stay unnormalized, as Touches needs only the sign.
Frustum::Frustum(const Mat4& viewProjection) {
    Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; axis++) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

// Tests the box corner furthest along each plane's normal. With plane (1, 0, 0, 1) and half-width
// 1, a centre at x = -2 gives 0 and touches; x = -3 gives -1 and fails. A box just outside a
// frustum corner can still pass.
bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        return glm::dot(Vec3(plane), bounds.center()) + plane.w + glm::dot(glm::abs(Vec3(plane)), bounds.extents()) >=
               0;
    });
}

DrawList::DrawList(const Viewpoint& viewpoint)
    : viewpoint_(viewpoint), frustum_(viewpoint.projection * viewpoint.view()) {}

void DrawList::SortAt(Vec3 position, int sortingOrder) {
    float distance = glm::dot(position - viewpoint_.position, viewpoint_.forward);
    // A NaN is unequal even to itself, so it would upset sorting and keep CloseRange from joining
    // ranges.
    distance_ = std::isfinite(distance) ? distance : 0;
    sortingOrder_ = sortingOrder;
}

void DrawList::AddMesh(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& transform, Color tint,
                       const TeamColors& team, bool castsShadow) {
    if (!mesh || !material || mesh->indices().empty()) return;
    Bounds bounds = mesh->bounds().Transformed(transform);
    if (bounds.extents() == Vec3(0)) return;
    bool small = mesh->vertices.size() <= MaxMergedVertices;
    // Comes before the view test, because a mesh out of view can still throw its shadow into it.
    if (castsShadow && material->state.blend == Blend::Opaque) casters_.push_back({mesh, transform, bounds});
    if (!frustum_.Touches(bounds)) return;

    if (small && material->mergesSmallMeshes) return AddMerged(*mesh, material, transform, tint, team);
    items_.push_back({.material = material,
                      .mesh = mesh,
                      .transform = transform,
                      .tint = tint,
                      .team = team,
                      .sortingOrder = sortingOrder_,
                      .distance = distance_});
}

void DrawList::AddMerged(const Mesh& mesh, const MaterialPtr& material, const Mat4& transform, Color tint,
                         const TeamColors& team) {
    glm::mat3 turn = NormalMatrix(transform);
    std::array<Vertex, MaxMergedVertices> moved;
    for (size_t i = 0; i < mesh.vertices.size(); i++) {
        Vertex& vertex = moved[i] = mesh.vertex(i);
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.normal = turn * vertex.normal;
        // Each slot fades from white to its team colour by weight. With teamLight 0 and teamDark
        // 255 this gives 1 + (dark - 1), which is dark; with both 0 it stays white and changes
        // nothing.
        Vec4 slot = glm::mix(Vec4(1), ToVec4(team.light), vertex.surface.teamLight / 255.f);
        slot += (ToVec4(team.dark) - 1.f) * (vertex.surface.teamDark / 255.f);
        vertex.color = Color(vertex.color) * tint * Color{slot.r, slot.g, slot.b, 1};
        vertex.surface.teamLight = vertex.surface.teamDark = 0;
    }
    size_t first = indices_.size();
    AddTriangles(material, std::span(moved).first(mesh.vertices.size()), mesh.indices());
    // Mirroring flips the winding, which would cull the wrong faces. Reversing just the new
    // indices turns 0 1 2 back into 2 1 0.
    if (Mirrors(transform)) std::reverse(indices_.begin() + static_cast<ptrdiff_t>(first), indices_.end());
}

void DrawList::AddTriangles(const MaterialPtr& material, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices) {
    // One index out of range drops the whole batch before anything is appended.
    if (!material || std::ranges::any_of(indices, [&](uint32_t index) { return index >= vertices.size(); })) return;
    size_t firstIndex = indices_.size();
    auto firstVertex = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (uint32_t index : indices.first(indices.size() / 3 * 3)) indices_.push_back(firstVertex + index);
    CloseRange(material, firstIndex);
}

void DrawList::AddQuads(const MaterialPtr& material, std::span<const Vertex> vertices) {
    if (!material) return;
    size_t firstIndex = indices_.size();
    auto quad = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // A quad starting at vertex 8 becomes 8 9 10 and 8 10 11. One to three leftover vertices get
    // no indices.
    for (; quad + 4 <= vertices_.size(); quad += 4)
        indices_.insert(indices_.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
    CloseRange(material, firstIndex);
}

void DrawList::AddQuad(const MaterialPtr& material, Vec3 center, Vec3 right, Vec3 up, Color color, Vec4 uv) {
    Color32 packed = color;
    Vec3 normal = glm::cross(up, right);
    const Vertex corners[] = {{center - right - up, {uv.x, uv.y}, packed, normal},
                              {center - right + up, {uv.x, uv.w}, packed, normal},
                              {center + right + up, {uv.z, uv.w}, packed, normal},
                              {center + right - up, {uv.z, uv.y}, packed, normal}};
    AddQuads(material, corners);
}

void DrawList::CloseRange(const MaterialPtr& material, size_t firstIndex) {
    size_t count = indices_.size() - firstIndex;
    if (count == 0) return;
    Item* last = items_.empty() ? nullptr : &items_.back();
    // Only the last item is compared, so submission order is kept. Its range ends exactly at
    // firstIndex, so raising the count is enough to join them.
    if (last && !last->mesh && last->material == material && last->sortingOrder == sortingOrder_ &&
        last->distance == distance_) {
        last->indexCount += count;
        return;
    }
    items_.push_back({.material = material,
                      .firstIndex = firstIndex,
                      .indexCount = count,
                      .sortingOrder = sortingOrder_,
                      .distance = distance_});
}
