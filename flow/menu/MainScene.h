#pragma once

#include "engine/Core.h"

class Avatar;
class Camera;

/// Looks after the camera of a menu scene and the player's unit that stands in it.
class MainScene : public Component {
public:
    Ref<Avatar> avatar;
    Ref<Camera> cam;
    /// The camera's pose while the skin shop is open, and otherwise.
    Ref<Object> avatarCameraTarget, originalCameraTarget;

    /// Dresses the unit in what the player has equipped.
    void RefreshAvatar();

    void OnStart() override;

private:
    void FocusOnAvatar(bool focus);
};
