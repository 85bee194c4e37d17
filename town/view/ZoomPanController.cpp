/*
 * Moves, turns and zooms the town's camera rig from touches and the mouse wheel. Input is read
 * first in each late update, and the rig then glides towards its target position and rotation. A
 * pan moves rig and target together, while an animated SetPosition moves only the target.
 */
#include "town/view/ZoomPanController.h"

#include "engine/ui/Pointer.h"

// The bounds are not applied here; Pan clamps before it calls this.
void ZoomPanController::SetPosition(Vec3 position, bool animate) {
    _targetPosition = position;
    if (!animate) object().SetPosition(position);
}

void ZoomPanController::OnLateUpdate() {
    // Forgets the finger, so a drag begun before the rig was switched off does not carry on
    // afterwards.
    if (!IsActive) return _panFinger.reset();
    cam->opaqueSortMode = camSortMode;
    UpdateTouch();
    UpdateMouse();
    object().SetPosition(SmoothDamp(object().position(), _targetPosition, _velocity, smoothTime, Time::Delta()));
    // Covers a tenth of the remaining turn each frame: of 45 degrees, 40.5 are left after the
    // first.
    object().SetRotation(Slerp(object().rotation(), _targetRotation, 0.1f));
}

void ZoomPanController::UpdateTouch() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() == 2) {
        const float distance = Distance(touches[0].position, touches[1].position);
        // The first frame of a pinch only records the distance, as there is nothing to compare it
        // with. Zooming also needs a pan finger, which is unset if the first touch landed on the
        // interface.
        if (_pinchDistance && _panFinger) Zoom(distance - *_pinchDistance, zoomSpeedTouch);
        _pinchDistance = distance;
        return;
    }
    const bool wasPinch = std::exchange(_pinchDistance, {}).has_value();
    if (touches.size() != 1) return;

    const Touch& touch = touches[0];
    if (touch.phase == Touch::Phase::Began || wasPinch) {
        // After a pinch the finger that is left starts afresh, or the town would jump.
        _previousPanPosition = touch.position;
        _panFinger = Ui::IsPointerOverUi(touch.position) ? std::nullopt : std::optional(touch.finger);
    } else if (touch.phase == Touch::Phase::Moved && touch.finger == _panFinger) {
        Pan(touch.position);
    }
}

// The left button is a finger, which leaves the mouse only its wheel.
void ZoomPanController::UpdateMouse() {
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0 && !Ui::IsPointerOverUi()) Zoom(wheel, zoomSpeedMouse);
}

void ZoomPanController::Zoom(float amount, float speed) {
    // A smaller size is a closer view, so spreading the fingers or a positive wheel value zooms
    // in.
    cam->orthographicSize = Clamp(cam->orthographicSize - amount * speed, minZoom, maxZoom);
}

float ZoomPanController::CalculatePanMultiplier() const {
    // Halfway between the default zooms, at 7.5, the default multiplier of 2 gives 1.5.
    return Lerp(1.f, panSpeedMultiplier, InverseLerp(minZoom, maxZoom, cam->orthographicSize));
}

void ZoomPanController::Pan(Vec2 position) {
    // Previous minus current, so the town follows the finger: dragging right by a tenth of the
    // screen at closest zoom moves the rig one unit to the camera's left.
    const Vec2 pull = cam->ScreenToViewportPoint(_previousPanPosition - position) * panSpeed * CalculatePanMultiplier();
    Vec3 place = object().position() + WithY(cam->object().rotation() * Vec3(pull, 0), 0);
    place.x = Clamp(place.x, panBounds.min().x, panBounds.max().x);
    // The bounds are a flat rectangle, whose y is the world's z.
    place.z = Clamp(place.z, panBounds.min().y, panBounds.max().y);
    SetPosition(place, false);
    _previousPanPosition = position;
}
