#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Math.h"

/// Shapes this close count as touching, so that rounding never decides whether a ray along the ground meets a box
/// that stands on it.
inline constexpr float TouchDistance = 1e-4f;

/// A collider's volume in world space.
struct ColliderShape {
    enum class Kind { Box, Sphere, Mesh };

    Kind kind = Kind::Box;
    Vec3 center{0};
    /// Half the size along each of `axes`: three times the radius for a sphere, the enclosing box for a mesh.
    Vec3 extents{0};
    Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    /// A mesh's triangles, three corners each.
    std::span<const Vec3> corners{};

    static ColliderShape Sphere(Vec3 center, float radius) {
        return {.kind = Kind::Sphere, .center = center, .extents = Vec3(radius)};
    }
    /// Half the size of the enclosing box along the world's axes.
    Vec3 WorldExtents() const;
};

/// Where a ray enters a shape.
struct ShapeHit {
    float distance;
    Vec3 normal;
};

/// How two shapes overlap: moving the first by `depth` along `normal` leaves them just touching.
struct ShapeContact {
    Vec3 point;
    Vec3 normal;
    float depth;
};

/// `direction` has length 1. A ray that starts inside or on a box or sphere misses it; a mesh is only its surface, hit
/// from either side.
std::optional<ShapeHit> CastRay(const ColliderShape& shape, Vec3 origin, Vec3 direction);

/// Exact, except that a mesh meets anything but a sphere as its enclosing box.
std::optional<ShapeContact> FindContact(const ColliderShape& first, const ColliderShape& second);
