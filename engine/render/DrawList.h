#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

/// The two colours that fill a model's "team" and "team2" slots.
struct TeamColors {
    Color light{0.24f, 0.61f, 1, 1};
    Color dark{0.12f, 0.37f, 0.77f, 1};
};

/// Where a picture is taken from.
struct Viewpoint {
    Vec3 position{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    Mat4 projection{1};
    bool orthographic = false;

    Mat4 view() const;
};

/// The six sides of what a projection can see.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;
};

/// Everything that one camera is about to draw. Renderers add to it in any order; it is then sorted, and whatever
/// shares a material is drawn in as few calls as that order allows.
class DrawList {
public:
    /// One thing to draw: an instance of a mesh or, without a mesh, a range of `indices()`.
    struct Item {
        MaterialPtr material;
        MeshPtr mesh{};
        Mat4 transform{1};
        Color tint{1, 1, 1, 1};
        TeamColors team{};
        size_t firstIndex = 0, indexCount = 0;
        int sortingOrder = 0;
        float distance = 0;
    };
    /// A mesh that throws a shadow, whether or not it is in view itself.
    struct Caster {
        MeshPtr mesh;
        Mat4 transform;
        Bounds bounds;
    };

    explicit DrawList(const Viewpoint& viewpoint);

    /// For turning things toward the camera.
    const Viewpoint& viewpoint() const { return viewpoint_; }

    /// Says where what follows is sorted among see-through things. A camera calls it before each renderer submits.
    void SortAt(Vec3 position, int sortingOrder = 0);

    /// One instance of a mesh; dropped if it is out of view.
    void AddMesh(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& transform, Color tint = {1, 1, 1, 1},
                 const TeamColors& team = {}, bool castsShadow = false);
    /// Triangles in world space, with indices counted from the first of these vertices.
    void AddTriangles(const MaterialPtr& material, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    /// Quads in world space, four vertices each, clockwise.
    void AddQuads(const MaterialPtr& material, std::span<const Vertex> vertices);
    /// A quad reaching `right` and `up` each way from its centre. `uv` is left, bottom, right, top.
    void AddQuad(const MaterialPtr& material, Vec3 center, Vec3 right, Vec3 up, Color color, Vec4 uv = {0, 0, 1, 1});

    const std::vector<Item>& items() const { return items_; }
    const std::vector<Caster>& casters() const { return casters_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

private:
    void AddMerged(const Mesh& mesh, const MaterialPtr& material, const Mat4& transform, Color tint,
                   const TeamColors& team);
    void CloseRange(const MaterialPtr& material, size_t firstIndex);

    Viewpoint viewpoint_;
    Frustum frustum_;
    int sortingOrder_ = 0;
    float distance_ = 0;
    std::vector<Item> items_;
    std::vector<Caster> casters_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};
