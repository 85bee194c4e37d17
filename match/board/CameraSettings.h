#pragma once

#include "engine/Core.h"

class Camera;

/// A camera's pose, kept so that the next scene's camera can fly in from it.
struct CameraSettings {
    Vec3 pos;
    Quat rot;
    float fov = 0;

    CameraSettings() = default;
    explicit CameraSettings(const Camera& camera);

    bool empty() const { return !(fov > 0); }
    void SetToSetting(Camera& camera) const;
    /// Takes a second. An empty handle does nothing.
    void AnimateToSetting(Ref<Camera> camera, Action callback = {}) const;
};
