#pragma once

#include <memory>
#include <vector>

#include "engine/Core.h"
#include "engine/physics/ColliderShape.h"

class Mesh;

/// A volume that rays and overlap tests find while it is enabled. It follows its object and is on that object's layer.
class Collider : public Component {
public:
    /// A trigger stops nothing; it tells both objects when it touches another collider (`OnTriggerEnter` and so on).
    bool isTrigger = false;
    /// The layers that this trigger, or this solid collider of a body, makes contacts with.
    LayerMask contactMask = AllLayers;

    ColliderShape shape() const { return MakeShape(); }
    /// The box around it, in world space.
    Bounds bounds() const;

protected:
    virtual ColliderShape MakeShape() const = 0;
    /// A box given in the object's space.
    ColliderShape PlaceBox(Vec3 center, Vec3 size) const;
    void MarkChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { MarkChanged(); }

private:
    friend class ColliderGrid;
    int slot_ = -1;
};

/// A box that turns and scales with its object.
class BoxCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    Vec3 size() const { return size_; }
    void SetBox(Vec3 center, Vec3 size);
    void SetCenter(Vec3 center) { SetBox(center, size_); }
    void SetSize(Vec3 size) { SetBox(center_, size); }

private:
    ColliderShape MakeShape() const override { return PlaceBox(center_, size_); }

    Vec3 center_{0}, size_{1};
};

/// A sphere that grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    float radius() const { return radius_; }
    void SetSphere(Vec3 center, float radius);
    void SetRadius(float radius) { SetSphere(center_, radius); }

private:
    ColliderShape MakeShape() const override;

    Vec3 center_{0};
    float radius_ = 0.5f;
};

/// The surface of a mesh. Set the mesh again after changing it.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    ColliderShape MakeShape() const override;

    std::shared_ptr<Mesh> mesh_;
    mutable std::vector<Vec3> worldCorners_;
};
