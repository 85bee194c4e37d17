#pragma once

#include "engine/scene/Component.h"

class Rigidbody;

/// What a component beside a trigger implements to let things float in it.
class WaterSurface {
public:
    virtual ~WaterSurface() = default;
    virtual float SurfaceHeight() = 0;
};

/// Pushes a body up while it is in water, the harder the deeper it lies.
class Buoyancy : public Component {
public:
    float buoyantForce = 8;
    float depthPower = 1;
    float offsetY = 0;
    /// Those of its own object, unless given.
    Ref<Rigidbody> rb;
    Ref<Collider> coll;

    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;

private:
    float yBound = 0;
};
