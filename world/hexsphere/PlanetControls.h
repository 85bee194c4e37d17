#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Turns a planet for as long as the player holds a drag, the faster the longer the drag.
class InputController : public Component {
public:
    Ref<Object> _targetTransform;
    /// Degrees a second for a drag as long as the screen is wide.
    float _rotationSpeed = 10;

    void OnUpdate() override;

private:
    std::optional<Vec2> _startPosition;
};

/// Orbits the camera of its object about a target with the arrow keys, and zooms it with the wheel.
class CameraController : public Component {
public:
    Ref<Object> target;
    /// Degrees a frame.
    float rotateSpeed = 1;
    float transitionSpeed = 1;
    bool invertHoriz = false, invertVertical = false;
    float maxZoomOut = 5;

    void setTarget(Ref<Object> newTarget);
    void moveToNewTarget();
    /// Swings round until it looks down on that point.
    void moveToPointOnSphere(Vec3 point);

    void OnStart() override;
    void OnUpdate() override;

private:
    void TurnToTarget(Camera& camera);
    void SwingToPoint();
    void FollowInput(Camera& camera);

    Ref<Object> prevTarget;
    bool changingTarget = false, movingToPoint = false;
    Quat targetRot, prevRot;
    Vec3 targetPos;
    float t = 0, targetAngle = 0;
};

/// The settings of the planet painting tool.
class PlanetTools : public Component {
public:
    enum class ToolMode { PaintHeight, PaintNavWeight, PaintGroupID, PaintObject, PaintMaterial, Select };

    ToolMode Mode = ToolMode::PaintHeight;
    float SelectRadius = 0.1f;
    float ExtrudeHeight = 0;
    int HeightMode = 0;
    int SelectedGroup = 0;
    int ObjectMode = 0;
    std::vector<Ref<Object>> ObjectList;
    int SelectedObjectIndex = 0;
    float ObjectScale = 1;
    int SelectedPathCost = 0;
    int NavCostMode = 0;
};
