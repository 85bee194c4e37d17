#pragma once

#include "engine/Core.h"

class Building;
class Camera;

/// The match camera: it backs off until the whole board is in view, flies in from the last scene, and shakes.
class GameCamera : public Component {
public:
    /// On the same object.
    Ref<Camera> cam;

    void FrameBuilding(const Building& building);
    void AnimateIntoPos();
    void Shake();

    void OnStart() override;
};
