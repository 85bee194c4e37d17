/*
 * Turns pointer drags into an orbit around Target: Place rebuilds the camera's position from
 * rotation and distance, and Move undoes a step that would tip it over.
 */
#include "foundation/components/OrbitalCamera.h"

#include "engine/Core.h"
#include "engine/render/Camera.h"

void OrbitalCamera::CalculateDistanceBasedOnWorldDimensions(int columns, int rows, int depths) {
    const int largest = std::max({columns, rows, depths});
    // With the default distances, a largest side of 6 gives 11 and one of 8 gives 13.
    DistanceToTarget = largest > 5 ? Lerp(minDistance, maxDistance, (largest - 5) / 3.f) : 10;
}

void OrbitalCamera::OnUpdate() {
    const Vec2 pointer = cam->ScreenToViewportPoint(Input::PointerPosition());
    // A new press restarts the measurement, so the first step of a drag is zero.
    if (Input::ButtonDown()) previousPosition = pointer;
    if (Input::ButtonHeld()) Move(std::exchange(previousPosition, pointer) - pointer);
}

void OrbitalCamera::Move(Vec2 delta) {
    const Quat before = cam->object().rotation();
    Place(delta);
    if (cam->object().up().y >= 0) return;
    // Place sets the position afresh, so restoring the rotation is enough before the sideways part
    // is tried alone.
    cam->object().SetRotation(before);
    Place({delta.x, 0});
}

void OrbitalCamera::Place(Vec2 delta) {
    cam->object()
        .SetPosition(Target)
        .Rotate({delta.y * 180, 0, 0})
        .Rotate({0, delta.x * -180, 0}, Space::World)
        .Translate({0, 0, -DistanceToTarget});
}
