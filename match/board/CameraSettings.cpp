/*
 * Copies the position, rotation and field of view of a camera, and applies them to another at once
 * or as a flight.
 */
#include "match/board/CameraSettings.h"

#include "engine/motion/RenderTweens.h"
#include "engine/render/Camera.h"

CameraSettings::CameraSettings(const Camera& camera)
    : pos(camera.object().position()), rot(camera.object().rotation()), fov(camera.fieldOfView) {}

void CameraSettings::SetToSetting(Camera& camera) const {
    camera.object().SetPosition(pos).SetRotation(rot);
    camera.fieldOfView = fov;
}

void CameraSettings::AnimateToSetting(Ref<Camera> camera, Action callback) const {
    if (!camera) return;
    Tweens::Move(camera->object(), pos, 1);
    Tweens::Rotate(camera->object(), EulerAngles(rot), 1);
    const Tween zoom = Tweens::FieldOfView(camera, fov, 1);
    // The zoom stands for all three tweens: they start together and last equally long, so its end
    // is the end of the flight.
    if (callback) zoom.OnComplete(std::move(callback));
}
