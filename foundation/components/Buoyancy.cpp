#include "foundation/components/Buoyancy.h"

#include "engine/physics/Physics.h"

void Buoyancy::OnCreate() {
    if (!rb) rb = Get<Rigidbody>();
    if (!coll) coll = Get<Collider>();
}

void Buoyancy::OnTriggerStay(Collider& other) {
    auto* water = other.object().Cast<WaterSurface>();
    if (!water) return;
    yBound = water->SurfaceHeight();
    const float depth = yBound - (coll->bounds().center().y + offsetY);
    if (depth <= 0) return;

    const float force = buoyantForce * rb->mass * (1 + Clamp01(depth * depthPower));
    // A weaker push on the way up lets the bobbing die down.
    rb->AddForce(Axis::Up * (rb->velocity.y > 0 ? force * 0.85f : force));
}
