#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Circles a point as the player drags, for looking at a board from all sides. It never turns upside down.
class OrbitalCamera : public Component {
public:
    float minDistance = 10, maxDistance = 13;
    Ref<Camera> cam;
    float DistanceToTarget = 10;
    Vec3 Target;

    void CalculateDistanceBasedOnWorldDimensions(int columns, int rows, int depths);
    /// Puts the camera at its current distance.
    void RefreshLocation() { Move({}); }

    void OnUpdate() override;

private:
    void Move(Vec2 delta);
    void Place(Vec2 delta);

    Vec2 previousPosition;
};
