/*
 * Turns colliders into world-space shapes and tells the current grid when one is enabled, disabled
 * or changed. The box that bounds returns is taken from a freshly made shape, while the setters
 * store their new values first and then call MarkChanged.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderGrid.h"
#include "engine/render/Mesh.h"

Bounds Collider::bounds() const {
    const ColliderShape placed = MakeShape();
    return Bounds::Around(placed.center, placed.WorldExtents() * 2.f);
}

// The absolute value keeps the half sizes positive under a mirroring scale: size 2, 4, 2 at scale
// -1, 1, 3 gives 1, 2, 3.
ColliderShape Collider::PlaceBox(Vec3 center, Vec3 size) const {
    const glm::mat3 axes = glm::mat3_cast(object().rotation());
    return {.center = object().TransformPoint(center),
            .extents = glm::abs(size * object().worldScale()) / 2.f,
            .axes = {axes[0], axes[1], axes[2]}};
}

void Collider::MarkChanged() {
    if (slot_ >= 0) ColliderGrid::Current().MarkChanged(*this);
}

void Collider::OnEnable() { ColliderGrid::Current().Add(*this); }

void Collider::OnDisable() { ColliderGrid::Current().Remove(*this); }

void BoxCollider::SetBox(Vec3 center, Vec3 size) {
    center_ = center;
    size_ = size;
    MarkChanged();
}

void SphereCollider::SetSphere(Vec3 center, float radius) {
    center_ = center;
    radius_ = radius;
    MarkChanged();
}

ColliderShape SphereCollider::MakeShape() const {
    // The result has a single radius, so the largest axis counts: radius 0.5 at scale 1, -3, 2
    // gives 1.5.
    const Vec3 radii = glm::abs(object().worldScale() * radius_);
    return ColliderShape::Sphere(object().TransformPoint(center_), std::max({radii.x, radii.y, radii.z}));
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // The grid's copy of the shape points into `worldCorners_`, so it is made anew before it is next read.
    MarkChanged();
}

ColliderShape MeshCollider::MakeShape() const {
    Bounds local;
    // Refilled on each call, so asking for the bounds rewrites it as well.
    worldCorners_.clear();
    for (size_t i = 0; mesh_ && i < mesh_->triangles.size(); ++i) {
        const auto index = size_t(mesh_->triangles[i]);
        if (index >= mesh_->vertices.size()) break;
        const Vec3 corner = mesh_->vertices[index];
        // Starting from the first corner keeps the box's initial value out of the result.
        if (i == 0) local = {corner, corner};
        local.Include(corner);
        worldCorners_.push_back(object().TransformPoint(corner));
    }
    ColliderShape placed = PlaceBox(local.center(), local.size());
    placed.kind = ColliderShape::Kind::Mesh;
    placed.corners = worldCorners_;
    return placed;
}
