/*
 * Makes a ball of triangles by splitting the faces of an icosahedron, and supplies what is needed
 * to cut it into tiles: triangle centres, a clockwise order for corners, and fans that fill
 * outlines. The builders append to the caller's vertices without moving earlier ones, so existing
 * indices stay valid. Midpoints stay on the straight edges, so a round ball needs its vertices
 * normalized afterwards.
 */
#include "world/hexsphere/Geometry.h"

#include "engine/core/Format.h"
#include "engine/effects/Ribbon.h"

namespace {
void DrawLine(std::vector<Vec3> points, float duration, Color color) {
    Object& object = Object::Create("Debug line");
    auto line = object.Add<LineRenderer>();
    line->positions = std::move(points);
    line->width = 0.01f;
    line->alignment = RibbonAlignment::View;
    line->SetColor(color);
    Destroy(object, duration);
}
} // namespace

void Geometry::Icosahedron(std::vector<Vec3>& vertices, std::vector<int>& indices) {
    constexpr int faces[][3] = {{4, 0, 5},  {4, 3, 0},  {3, 1, 0},  {0, 1, 2},  {0, 2, 5},   {2, 8, 5},   {2, 7, 8},
                                {1, 7, 2},  {1, 6, 7},  {6, 11, 7}, {11, 8, 7}, {11, 10, 8}, {11, 9, 10}, {9, 4, 10},
                                {4, 5, 10}, {10, 5, 8}, {3, 4, 9},  {3, 9, 6},  {3, 6, 1},   {11, 6, 9}};
    // Indices are offset by the vertices already present, so this has to run before the corners
    // are added below.
    for (const auto& face : faces)
        for (int corner : face) indices.push_back(corner + int(vertices.size()));

    constexpr float a = 0.8506508f, b = 0.5257311f;
    vertices.insert(vertices.end(), {{0, a, b},
                                     {0, a, -b},
                                     {a, b, 0},
                                     {-a, b, 0},
                                     {-b, 0, a},
                                     {b, 0, a},
                                     {-b, 0, -a},
                                     {b, 0, -a},
                                     {a, -b, 0},
                                     {-a, -b, 0},
                                     {0, -a, b},
                                     {0, -a, -b}});
}

void Geometry::Subdivide(std::vector<Vec3>& vertices, std::vector<int>& indices, bool removeSourceTriangles) {
    Midpoints midpoints;
    std::vector<int> output = removeSourceTriangles ? std::vector<int>() : indices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const int ab = GetMidpointIndex(midpoints, vertices, a, b);
        const int bc = GetMidpointIndex(midpoints, vertices, b, c);
        const int ca = GetMidpointIndex(midpoints, vertices, c, a);
        // The three corner triangles and the middle one wind the same way as their source, so no
        // face turns over.
        output.insert(output.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ca, ab, bc});
    }
    indices = std::move(output);
}

int Geometry::GetMidpointIndex(Midpoints& midpoints, std::vector<Vec3>& vertices, int a, int b) {
    // The smaller number goes first in the key, so an edge from 7 to 3 and one from 3 to 7 both
    // become 3_7, and the triangles on either side share one vertex.
    const auto [entry, isNew] =
        midpoints.try_emplace(Format("{0}_{1}", std::min(a, b), std::max(a, b)), vertices.size());
    if (isNew) vertices.push_back((vertices.at(a) + vertices.at(b)) / 2.f);
    return entry->second;
}

Vec3 MeshTriangle::GetIncenter() const {
    const auto& [a, b, c] = Vertices;
    // Each corner is weighted by the length of the side opposite it.
    const float la = Distance(c, b), lb = Distance(a, c), lc = Distance(a, b);
    return (la * a + lb * b + lc * c) / (la + lb + lc);
}

void MeshTriangle::DrawNormal(float duration, Color color) const {
    const auto& [a, b, c] = Vertices;
    DrawLine({GetIncenter(), GetIncenter() + Normalized(Cross(a - b, a - c))}, duration, color);
}

void MeshTriangle::DrawTriangle(float duration, Color color) const {
    DrawLine({Vertices[0], Vertices[1], Vertices[2], Vertices[0]}, duration, color);
}

int ClockwiseComparer2D::Compare(Vec2 first, Vec2 second) const {
    const auto rank = [this](Vec2 point) {
        // Passing x before y to atan2 measures the angle clockwise from +y: (0, 1) gives 0 and (1,
        // 0) a quarter turn.
        const Vec2 offset = point - mOrigin;
        return std::pair(std::atan2(offset.x, offset.y), Dot(offset, offset));
    };
    return first == second ? 0 : rank(first) < rank(second) ? -1 : 1;
}

void AppendFan(std::vector<int>& triangles, int first, int count) {
    // Six corners give 4 triangles and five give 3; fewer than three add nothing.
    for (int i = 1; i < count - 1; ++i) triangles.insert(triangles.end(), {first, first + i, first + i + 1});
}
