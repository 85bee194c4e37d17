#pragma once

#include <limits>
#include <optional>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

/// Where a ray met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0}, normal{0};
    float distance = 0;
};

/// What `OnCollisionEnter` is told. `collider` is the other one, and `normal` points away from it.
struct Collision {
    Ref<Collider> collider;
    Vec3 point{0}, normal{0}, relativeVelocity{0};
};

/// Exact questions about the enabled colliders, triggers included, as they stand at the moment of asking. Touching
/// counts. Where nothing else decides, the collider enabled first comes first.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();
inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// The nearest hit. A ray ignores a collider that it starts in or on, and one without a direction hits nothing.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = Unlimited,
                                  LayerMask mask = AllLayers);
inline std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited, LayerMask mask = AllLayers) {
    return Raycast(ray.origin, ray.direction, maxDistance, mask);
}
/// Fills `hits` with the nearest hits, nearest first, and returns how many it wrote.
int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = Unlimited, LayerMask mask = AllLayers);

/// The colliders that a sphere touches. The list is reused by the next call, so copy it before anything that may ask
/// again.
const std::vector<Ref<Collider>>& OverlapSphere(Vec3 center, float radius, LayerMask mask = AllLayers);
bool CheckSphere(Vec3 center, float radius, LayerMask mask = AllLayers);

/// The engine's fixed step: moves the bodies, then reports contacts.
void Step(float seconds);

} // namespace Physics
