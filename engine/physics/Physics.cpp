/*
 * Answers ray and sphere questions in two stages: the grid offers candidates by their boxes, then
 * the exact shape tests decide. Both ray calls go through Cast, which keeps its hits sorted in the
 * caller's span. OverlapSphere fills a list kept between calls, while CheckSphere leaves that list
 * alone and stops at the first contact.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/ColliderGrid.h"

namespace {

struct Overlaps {
    std::vector<Ref<Collider>> colliders;
};
RunStatic<Overlaps> overlaps;

int Cast(Vec3 origin, Vec3 direction, std::span<RaycastHit> hits, float maxDistance, LayerMask mask) {
    const float length = glm::length(direction);
    // Written this way round so that a NaN length is turned away as well.
    if (!(length > 1e-6f)) return 0;
    direction /= length;

    size_t count = 0;
    for (const auto* entry : ColliderGrid::Current().Along(origin, direction, maxDistance, mask)) {
        const auto hit = CastRay(entry->shape, origin, direction);
        if (!hit || hit->distance > maxDistance + TouchDistance) continue;

        // Candidates come in the order they were enabled, so going after equal distances keeps the
        // earlier collider first. In a full span the farthest drops out: with room for two, 3 and
        // 7 become 3 and 5 when a 5 arrives.
        const auto place = std::ranges::upper_bound(hits.first(count), hit->distance, {}, &RaycastHit::distance);
        if (place == hits.end()) continue;
        count = std::min(count + 1, hits.size());
        std::shift_right(place, hits.first(count).end(), 1);
        *place = {entry->collider, origin + direction * hit->distance, hit->normal, hit->distance};
    }
    return int(count);
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    RaycastHit hit;
    // With room for a single hit, Cast keeps the nearest.
    if (Cast(origin, direction, {&hit, 1}, maxDistance, mask) == 0) return {};
    return hit;
}

int Physics::RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask mask) {
    return Cast(ray.origin, ray.direction, hits, maxDistance, mask);
}

const std::vector<Ref<Collider>>& Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    const ColliderShape sphere = ColliderShape::Sphere(center, radius);
    auto& found = overlaps->colliders;
    found.clear();
    for (const auto* entry : ColliderGrid::Current().Near(sphere, mask))
        if (FindContact(sphere, entry->shape)) found.emplace_back(entry->collider);
    return found;
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask mask) {
    const ColliderShape sphere = ColliderShape::Sphere(center, radius);
    return std::ranges::any_of(ColliderGrid::Current().Near(sphere, mask),
                               [&](const auto* entry) { return FindContact(sphere, entry->shape).has_value(); });
}
