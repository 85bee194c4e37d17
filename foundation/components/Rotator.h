#pragma once

#include "engine/scene/Component.h"

/// Spins its object about its own axes.
class Rotator : public Component {
public:
    /// Degrees a second.
    Vec3 rotation;

    void OnUpdate() override;
};

/// Spins its object about its own axes, at a speed that can be changed without touching the axes.
class Rotate : public Component {
public:
    float speed = 0;
    Vec3 eulerAngles;

    void OnUpdate() override;
};

/// Lets the player turn an object by pressing on its collider and dragging.
class DragObjectRotator : public Component {
public:
    /// Degrees for a drag across the whole screen.
    float sensitivity = 50;

    void OnMouseDown() override;
    void OnMouseUp() override { _isRotating = false; }
    void OnUpdate() override;

private:
    Vec2 _mouseReference;
    bool _isRotating = false;
};
