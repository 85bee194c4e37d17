#pragma once

#include "engine/render/Camera.h"

/// The rig that carries the town's camera: a finger pans it, two fingers or the wheel zoom, and it turns in eighths.
class ZoomPanController : public Component {
public:
    Ref<::Camera> cam;
    /// World units for a drag across the screen and up it, when zoomed right in.
    Vec2 panSpeed{10, 20};
    /// Where the rig may stand, in x and z.
    Rect panBounds{0, 0, 100, 100};
    /// Scales `panSpeed` when zoomed right out.
    float panSpeedMultiplier = 2;
    float smoothTime = 0.2f;
    float minZoom = 5, maxZoom = 10;
    float zoomSpeedMouse = 1, zoomSpeedTouch = 1;
    OpaqueSortMode camSortMode = OpaqueSortMode::NoDistanceSort;
    /// While off, the rig neither listens nor glides.
    bool IsActive = true;

    ::Camera& Camera() const { return *cam; }
    void SetBounds(float radius) { panBounds.width = panBounds.height = 2 * radius; }
    void SetPosition(Vec3 position, bool animate);
    void Rotate() { _targetRotation *= Euler(0, -45, 0); }

    void OnLateUpdate() override;

private:
    void UpdateTouch();
    void UpdateMouse();
    void Zoom(float amount, float speed);
    void Pan(Vec2 position);
    float CalculatePanMultiplier() const;

    Vec2 _previousPanPosition{0};
    std::optional<int> _panFinger;
    std::optional<float> _pinchDistance;
    Vec3 _velocity{0}, _targetPosition{0};
    Quat _targetRotation = Euler(0, 45, 0);
};
