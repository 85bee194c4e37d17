/*
 * Turns an object by dragging and moves the camera around its target. Each frame the camera
 * follows the first mode that applies: a turn to a new target, a swing to a point, or direct
 * input, so wheel and axes do nothing until a running move has ended. setTarget and
 * moveToPointOnSphere only record where to go and raise a flag; OnUpdate does the moving and the
 * flag falls when it is done.
 */
#include "world/hexsphere/PlanetControls.h"

#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"

namespace {
constexpr float SmallestView = 1.5f;
} // namespace

void InputController::OnUpdate() {
    // A press that begins over the UI sets no start, so its whole drag is ignored.
    if (Input::ButtonDown() && !Ui::IsPointerOverUi()) _startPosition = Input::PointerPosition();
    if (!Input::ButtonHeld()) _startPosition.reset();
    if (!_startPosition) return;

    // Measured from where the press began, so holding still away from that point keeps turning:
    // 250 pixels on a screen 1000 wide turn at a quarter of _rotationSpeed.
    const Vec2 drag = (Input::PointerPosition() - *_startPosition) / float(Screen::Width());
    _targetTransform->Rotate(Vec3(drag.y, -drag.x, 0) * Time::Delta() * _rotationSpeed, Space::World);
}

void CameraController::OnStart() {
    object().LookAt(target->position());
    prevTarget = target;
}

void CameraController::setTarget(Ref<Object> newTarget) {
    target = newTarget;
    moveToNewTarget();
}

void CameraController::moveToNewTarget() {
    if (target == prevTarget) return;
    targetRot = LookRotation(target->position() - object().position(), object().up());
    prevRot = object().rotation();
    t = 0;
    changingTarget = true;
}

void CameraController::moveToPointOnSphere(Vec3 point) {
    // Both positions count as directions from the origin, around which the swing runs.
    targetAngle = Angle(object().position(), point);
    prevRot = object().rotation();
    targetPos = point;
    movingToPoint = true;
}

void CameraController::OnUpdate() {
    if (changingTarget)
        TurnToTarget(*Get<Camera>());
    else if (movingToPoint)
        SwingToPoint();
    else
        FollowInput(*Get<Camera>());
}

void CameraController::TurnToTarget(Camera& camera) {
    t += Time::Delta() * transitionSpeed;
    object().SetRotation(Slerp(prevRot, targetRot, t));

    // The planet at the origin is seen whole; anything else is zoomed in on.
    const bool wholePlanet = target->position() == Vec3();
    // Over a whole turn t grows by about 1, so the zoom adds up to about 3 at any transitionSpeed.
    const float zoom = Time::Delta() * transitionSpeed * (wholePlanet ? 3 : -3);
    camera.fieldOfView += zoom;
    camera.orthographicSize = Clamp(camera.orthographicSize + zoom, SmallestView, maxZoomOut);
    if (wholePlanet) object().SetPosition(Normalized(object().position()) * 15.f);

    if (t < 1) return;
    changingTarget = false;
    prevTarget = target;
}

void CameraController::SwingToPoint() {
    const float step = Time::Delta() * transitionSpeed * 25;
    const Vec3 position = object().position();
    targetAngle -= step;
    // Turning the position about the origin keeps its distance, and RotateTowards stops at the
    // point instead of passing it. At a transitionSpeed of 2 the camera swings 50 degrees a
    // second.
    object().SetPosition(RotateTowards({}, FromToRotation(position, targetPos), step) * position).LookAt({});
    movingToPoint = targetAngle > 0;
}

void CameraController::FollowInput(Camera& camera) {
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    // Only the wheel's sign counts, so each frame in which it moves zooms by one fixed notch.
    if (wheel < 0) {
        camera.fieldOfView += 5;
        camera.orthographicSize += 1;
    } else if (wheel > 0) {
        camera.fieldOfView = std::max(camera.fieldOfView - 2.5f, 5.f);
        camera.orthographicSize = std::max(camera.orthographicSize - 1, SmallestView);
    }

    if (const float way = Input::GetAxis("Horizontal"))
        object().RotateAround(target->position(), object().up(), way * (invertHoriz ? -rotateSpeed : rotateSpeed));
    if (const float way = Input::GetAxis("Vertical"))
        object().RotateAround(target->position(), object().right(),
                              way * (invertVertical ? rotateSpeed : -rotateSpeed));
}
