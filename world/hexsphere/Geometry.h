#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/RunStatic.h"

/// The ball of triangles whose corners become a planet's tiles.
namespace Geometry {
/// The vertex in the middle of each edge that has been split.
using Midpoints = std::unordered_map<std::string, int>;

/// Adds the twelve corners and twenty faces.
void Icosahedron(std::vector<Vec3>& vertices, std::vector<int>& indices);
/// Cuts every triangle into four.
void Subdivide(std::vector<Vec3>& vertices, std::vector<int>& indices, bool removeSourceTriangles);
int GetMidpointIndex(Midpoints& midpoints, std::vector<Vec3>& vertices, int a, int b);
} // namespace Geometry

/// One triangle of the ball.
struct MeshTriangle {
    MeshTriangle(std::array<int, 3> indices, std::array<Vec3, 3> vertices)
        : Id((*ID)++), Indices(indices), Vertices(vertices) {}

    Vec3 GetIncenter() const;
    // These leave lines in the scene for a while, for finding faults in the ball.
    void DrawNormal(float duration, Color color) const;
    void DrawTriangle(float duration, Color color) const;

    static inline RunStatic<int> ID;
    int Id;
    /// Its places in the index list, not the numbers of its vertices.
    std::array<int, 3> Indices;
    std::array<Vec3, 3> Vertices;
};

/// Orders points clockwise about an origin; of two in the same direction, the nearer comes first.
struct ClockwiseComparer2D {
    Vec2 mOrigin;

    int Compare(Vec2 first, Vec2 second) const;
};

/// The same, seen from above.
struct ClockwiseComparer {
    Vec3 mOrigin;

    int Compare(Vec3 first, Vec3 second) const {
        return ClockwiseComparer2D{XZ(mOrigin)}.Compare(XZ(first), XZ(second));
    }
    bool operator()(Vec3 first, Vec3 second) const { return Compare(first, second) < 0; }
};

/// Adds the triangles that fill a convex outline, whose corners are `count` vertices in a row.
void AppendFan(std::vector<int>& triangles, int first, int count);
