/*
 * Finds where a ray enters a box, sphere or mesh and how two such shapes touch, from world-space
 * values and without keeping any state. CastRay and FindContact pick a routine by kind. Boxes are
 * handled along their own axes, where each axis can be treated separately, and sphere contacts
 * build on the nearest point of the other shape. Contact normals point from the second shape
 * towards the first, and TouchDistance lets a small gap count as contact.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float Far = std::numeric_limits<float>::infinity();
constexpr float Parallel = 1e-7f;

// Gives a world vector in the box's coordinates. This, and the way back in NearestOnBox, hold only
// for axes of length 1 at right angles.
Vec3 AlongAxes(const ColliderShape& box, Vec3 v) {
    return {glm::dot(v, box.axes[0]), glm::dot(v, box.axes[1]), glm::dot(v, box.axes[2])};
}

Vec3 NearestOnBox(const ColliderShape& box, Vec3 point) {
    const Vec3 local = glm::clamp(AlongAxes(box, point - box.center), -box.extents, box.extents);
    return box.center + box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

Vec3 NearestOnSegment(Vec3 a, Vec3 b, Vec3 point) {
    const float lengthSquared = glm::dot(b - a, b - a);
    return lengthSquared > 0 ? a + (b - a) * std::clamp(glm::dot(point - a, b - a) / lengthSquared, 0.f, 1.f) : a;
}

Vec3 NearestOnTriangle(const Vec3* corner, Vec3 point) {
    const Vec3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
    // A triangle without area has no normal to project along, so its edges alone decide.
    bool overFace = glm::dot(normal, normal) > 0;
    Vec3 nearest = corner[0];
    for (int i = 0; i < 3; ++i) {
        const Vec3 a = corner[i], b = corner[(i + 1) % 3];
        // The point is over the face if it is on the inner side of all three edges. Comparing with
        // the normal makes either winding work.
        overFace = overFace && glm::dot(glm::cross(b - a, point - a), normal) >= 0;
        const Vec3 onEdge = NearestOnSegment(a, b, point);
        if (glm::distance(onEdge, point) < glm::distance(nearest, point)) nearest = onEdge;
    }
    return overFace ? point - normal * (glm::dot(point - corner[0], normal) / glm::dot(normal, normal)) : nearest;
}

std::optional<ShapeHit> CastAtBox(const ColliderShape& box, Vec3 origin, Vec3 direction) {
    const Vec3 from = AlongAxes(box, origin - box.center), step = AlongAxes(box, direction);
    float enter = 0, leave = Far;
    // Stays -1 when no side is entered ahead of the start, which is how a ray that begins in, on
    // or past the box comes to miss.
    int face = -1;
    for (int i = 0; i < 3; ++i) {
        const float reach = box.extents[i] + TouchDistance;
        if (std::abs(step[i]) < Parallel) {
            if (std::abs(from[i]) > reach) return {};
            continue;
        }
        const float side = std::copysign(reach, step[i]);
        if (const float t = (-side - from[i]) / step[i]; t > enter) {
            enter = t;
            face = i;
        }
        leave = std::min(leave, (side - from[i]) / step[i]);
    }
    if (face < 0 || enter > leave) return {};
    // Takes the slack off again: with a half size of 1 and a start 5 from the centre, straight on,
    // `enter` is 3.9999 and the result 4. At a grazing angle that could overshoot the far side,
    // hence the limit.
    const float withoutSlack = std::min(enter + TouchDistance / std::abs(step[face]), leave);
    return ShapeHit{withoutSlack, box.axes[face] * -std::copysign(1.f, step[face])};
}

std::optional<ShapeHit> CastAtSphere(const ColliderShape& sphere, Vec3 origin, Vec3 direction) {
    const float radius = sphere.extents.x;
    const Vec3 toCenter = sphere.center - origin;
    const float along = glm::dot(toCenter, direction);
    if (along < 0 || glm::length(toCenter) <= radius + TouchDistance) return {};
    const float miss = glm::length(toCenter - direction * along);
    if (miss > radius + TouchDistance) return {};
    // The slack lets `miss` slightly exceed the radius, which would mean the root of a negative
    // number. With `along` 5, `miss` 0.6 and radius 1, the distance is 5 - 0.8 = 4.2.
    const float distance = along - std::sqrt(std::max(0.f, radius * radius - miss * miss));
    return ShapeHit{distance, radius > 0 ? (direction * distance - toCenter) / radius : -direction};
}

std::optional<ShapeHit> CastAtMesh(const ColliderShape& mesh, Vec3 origin, Vec3 direction) {
    // Keeps a ray from slipping between two triangles that share an edge.
    constexpr float Seam = 1e-5f;
    std::optional<ShapeHit> nearest;
    for (size_t i = 0; i + 2 < mesh.corners.size(); i += 3) {
        const Vec3 first = mesh.corners[i + 1] - mesh.corners[i], second = mesh.corners[i + 2] - mesh.corners[i];
        const Vec3 normal = glm::cross(first, second);
        const float facing = -glm::dot(direction, normal);
        // Both sides grow with the triangle's area, so this tests the angle alone. A triangle
        // without area gives 0 on both and is skipped too.
        if (std::abs(facing) <= Parallel * glm::length(normal)) continue;

        const Vec3 offset = origin - mesh.corners[i], sweep = glm::cross(offset, direction);
        // The weights of the second and third corners at the point hit. Dividing by the signed
        // `facing` makes them right from either side.
        const float u = glm::dot(second, sweep) / facing, v = -glm::dot(first, sweep) / facing;
        const float distance = glm::dot(offset, normal) / facing;
        if (u < -Seam || v < -Seam || u + v > 1 + Seam || distance <= TouchDistance) continue;
        if (!nearest || distance < nearest->distance)
            nearest = ShapeHit{distance, glm::normalize(normal) * std::copysign(1.f, facing)};
    }
    return nearest;
}

/// The contact of a sphere with a shape whose point nearest to the sphere's centre is known.
std::optional<ShapeContact> SphereAgainstPoint(const ColliderShape& sphere, Vec3 point) {
    const float distance = glm::distance(sphere.center, point);
    if (distance > sphere.extents.x + TouchDistance) return {};
    // With the centre exactly on the point there is no direction to take, so up is used.
    return ShapeContact{point, distance > 0 ? (sphere.center - point) / distance : Vec3(0, 1, 0),
                        sphere.extents.x - distance};
}

std::optional<ShapeContact> SphereAgainstSphere(const ColliderShape& first, const ColliderShape& second) {
    // Growing the first sphere by the second's radius reduces the second to its centre; the point
    // is then moved out to its surface. Radii 1 and 2 with centres 2.5 apart give a depth of 0.5.
    auto contact =
        SphereAgainstPoint(ColliderShape::Sphere(first.center, first.extents.x + second.extents.x), second.center);
    if (contact) contact->point += contact->normal * second.extents.x;
    return contact;
}

std::optional<ShapeContact> SphereAgainstBox(const ColliderShape& sphere, const ColliderShape& box) {
    const Vec3 local = AlongAxes(box, sphere.center - box.center);
    // The distance from the centre to the nearer face on each axis, negative when outside. The
    // least of them picks the way out: for a half size of 1, a centre at 0.75 and radius 0.5, the
    // room is 0.25 and the depth 0.75.
    const Vec3 room = box.extents - glm::abs(local);
    const int face = room.x < room.y && room.x < room.z ? 0 : room.y <= room.z ? 1 : 2;
    if (room[face] < 0) return SphereAgainstPoint(sphere, NearestOnBox(box, sphere.center));

    const Vec3 normal = box.axes[face] * std::copysign(1.f, local[face]);
    return ShapeContact{sphere.center + normal * room[face], normal, sphere.extents.x + room[face]};
}

std::optional<ShapeContact> SphereAgainstMesh(const ColliderShape& sphere, const ColliderShape& mesh) {
    std::optional<ShapeContact> deepest;
    for (size_t i = 0; i + 2 < mesh.corners.size(); i += 3) {
        const auto contact = SphereAgainstPoint(sphere, NearestOnTriangle(&mesh.corners[i], sphere.center));
        if (contact && (!deepest || contact->depth > deepest->depth)) deepest = contact;
    }
    return deepest;
}

/// Two boxes are apart exactly when their shadows are apart on a face normal or on the cross of two edges.
std::optional<ShapeContact> BoxAgainstBox(const ColliderShape& first, const ColliderShape& second) {
    ShapeContact contact{NearestOnBox(second, first.center), {0, 1, 0}, Far};
    auto overlapOn = [&](Vec3 axis) {
        const float length = glm::length(axis);
        // Nearly parallel edges give a cross product too short to normalise, so this axis is
        // passed over as not separating the boxes.
        if (length < 1e-3f) return true;
        axis /= length;
        const float apart = glm::dot(first.center - second.center, axis);
        const float depth = glm::dot(glm::abs(AlongAxes(first, axis)), first.extents) +
                            glm::dot(glm::abs(AlongAxes(second, axis)), second.extents) - std::abs(apart);
        // The axis of least overlap is the shortest way apart; the sign turns it towards the first
        // box.
        if (depth < contact.depth) {
            contact.depth = depth;
            contact.normal = axis * std::copysign(1.f, apart);
        }
        return depth >= -TouchDistance;
    };
    for (int i = 0; i < 3; ++i) {
        if (!overlapOn(first.axes[i]) || !overlapOn(second.axes[i])) return {};
        for (const Vec3& edge : second.axes)
            if (!overlapOn(glm::cross(first.axes[i], edge))) return {};
    }
    return contact;
}

} // namespace

Vec3 ColliderShape::WorldExtents() const {
    if (kind == Kind::Sphere) return extents;
    // A box with half sizes of 1, turned 45 degrees about y, reaches 0.707 + 0.707 = 1.414 along
    // x.
    return glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
}

std::optional<ShapeHit> CastRay(const ColliderShape& shape, Vec3 origin, Vec3 direction) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box: return CastAtBox(shape, origin, direction);
    case ColliderShape::Kind::Sphere: return CastAtSphere(shape, origin, direction);
    case ColliderShape::Kind::Mesh: return CastAtMesh(shape, origin, direction);
    }
    return {};
}

std::optional<ShapeContact> FindContact(const ColliderShape& first, const ColliderShape& second) {
    if (first.kind == ColliderShape::Kind::Sphere) {
        switch (second.kind) {
        case ColliderShape::Kind::Box: return SphereAgainstBox(first, second);
        case ColliderShape::Kind::Sphere: return SphereAgainstSphere(first, second);
        case ColliderShape::Kind::Mesh: return SphereAgainstMesh(first, second);
        }
    }
    if (second.kind != ColliderShape::Kind::Sphere) return BoxAgainstBox(first, second);

    // What is left is a box or mesh against a sphere. Swapped, it takes the branch above, so this
    // recurses just once, and the normal is turned to move the first shape again.
    auto contact = FindContact(second, first);
    if (contact) contact->normal = -contact->normal;
    return contact;
}
