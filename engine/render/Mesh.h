#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Gl.h"

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// A colour in four bytes.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    Color32() = default;
    Color32(Color color);
    operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

/// What a vertex is made of, each from 0 to 255: how much it takes the light and the dark team colour, how much it
/// shines by itself, and how glossy it is.
struct Surface {
    uint8_t teamLight = 0, teamDark = 0, glow = 0, gloss = 0;
};

/// A vertex as the shaders receive it.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color32 color{};
    Vec3 normal{0, 1, 0};
    Surface surface{};
};

/// One drawn copy of a mesh, as the shaders receive it.
struct MeshInstance {
    explicit MeshInstance(const Mat4& transform, Color tint = {1, 1, 1, 1}, Color light = {1, 1, 1, 1},
                          Color dark = {1, 1, 1, 1});

    glm::mat3x4 rows;
    Vec4 tint;
    Color32 teamLight, teamDark;
};

/// Triangles, clockwise when seen from the front. The arrays other than `vertices` and `triangles` may be left empty.
class Mesh {
public:
    static MeshPtr Create() { return std::make_shared<Mesh>(); }
    // Shared meshes of size 1 around the origin, with texture coordinates. Clone one before changing it.
    /// Upright, facing -z.
    static const MeshPtr& Quad();
    /// Level, facing up.
    static const MeshPtr& Plane();
    static const MeshPtr& Cube();
    static const MeshPtr& Sphere();

    MeshPtr Clone() const;

    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<Color32> colors;
    std::vector<Surface> surfaces;

    /// Call after changing the arrays of a mesh that is already in use: measures it again and has it uploaded.
    void MarkChanged();
    /// Smooths over the triangles that share each vertex.
    void RecalculateNormals();
    /// Adds a moved copy of another mesh, to make one mesh out of many still things.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1), Color tint = {1, 1, 1, 1});

    const Bounds& bounds() const;
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    /// Changes with every `MarkChanged`, and is never the same for two meshes.
    uint64_t version() const { return version_; }
    Vertex vertex(size_t index) const;
    /// The triangle list, less any triangle that names a missing vertex.
    const std::vector<uint32_t>& indices() const;

    /// The GPU's copy, brought up to date. Only while drawing.
    gl::Geometry& geometry() const;

private:
    static uint64_t NextVersion();
    void Measure() const;

    uint64_t version_ = NextVersion();
    mutable std::array<uint64_t, 3> measured_{};
    mutable bool uploaded_ = false;
    mutable Bounds bounds_;
    mutable std::vector<uint32_t> indices_;
    mutable std::unique_ptr<gl::Geometry> geometry_;
};

/// Empty buffers laid out for `Vertex` and `MeshInstance`.
std::unique_ptr<gl::Geometry> MakeSceneGeometry();
/// Whether a transform turns clockwise into anticlockwise.
bool Mirrors(const Mat4& transform);
/// What turns a normal when `transform` moves its surface; the result needs normalising.
glm::mat3 NormalMatrix(const Mat4& transform);
