/*
 * Moves, turns or stretches an object as the pointer travels over the ground. A press selects it
 * and stores its distance from the pointer, the start of a drag stores the first ground point, and
 * then each late update and the release hand the newest point to Follow. Follow relies on both
 * stored vectors, so the press and the start of the drag must come before it.
 */
#include "tools/editor/EditorDraggable.h"

#include "engine/render/Camera.h"

Vec3 Tidy(Vec3 value) {
    // Adding zero turns -0 into 0.
    return glm::round(value * 1000.f) / 1000.f + 0.f;
}

Vec3 EditorDraggable::Snap(Vec3 point) {
    // Rounds to the nearest multiple, with halves going to the even one: at a step of 0.5, 1.3
    // becomes 1.5 and 1.25 becomes 1. A step of 0 has to be caught before the division.
    const float step = *SnapValue;
    return step == 0 ? point : glm::roundEven(point / step) * step + 0.f;
}

Vec3 EditorDraggable::GroundPoint(Vec2 screen) {
    // Using the ray's origin and dropping its height is exact for a camera that looks straight
    // down without perspective.
    return Tidy(WithY(Camera::Main()->ScreenPointToRay(screen).origin, 0));
}

void EditorDraggable::OnPointerDown(const PointerData& event) {
    Select(true);
    _dragOffset = object().position() - GetWorldPosition(event);
}

void EditorDraggable::OnBeginDrag(const PointerData& event) {
    _isDragging = true;
    // A quick pointer has left a thin wall by now, so what it hits says nothing.
    _lastDragPosition = GroundPoint(event.pressPosition);
}

void EditorDraggable::OnPointerUp(const PointerData& event) {
    // Follows once more, so that movement since the last late update is not lost. A press that
    // never became a drag moves nothing.
    if (std::exchange(_isDragging, false)) Follow(GroundPoint(event.position));
}

void EditorDraggable::OnPointerClick(const PointerData&) {
    if (Input::KeyHeld("X")) RequestDestroy();
}

void EditorDraggable::OnLateUpdate() {
    if (_isDragging) Follow(GroundPoint());
}

void EditorDraggable::Follow(Vec3 pointer) {
    const Vec3 last = std::exchange(_lastDragPosition, pointer);
    if (pointer == last) return;

    // Turning and stretching add up these small changes: 0.5 units turn it by 5 degrees at the
    // default speed. Moving starts from the pointer's full position instead, so rounding to the
    // grid does not build up from frame to frame.
    const float dx = pointer.x - last.x;
    if (canRotate && Input::KeyHeld("Left Alt"))
        object().SetEulerAngles(object().eulerAngles() + Vec3(0, dx * _rotationSpeed, 0));
    else if (canScale && Input::KeyHeld("Left Shift"))
        object().SetLocalScale(Tidy(object().localScale() + Vec3(dx, 0, 0)));
    else
        object().SetPosition(Snap(Tidy(glm::clamp(pointer + _dragOffset, _bounds.min, _bounds.max))));
}

void EditorObstacle::Construct(Vec3 scale) {
    canRotate = canScale = true;
    object().SetLocalScale(scale);
}

void EditorObstacle::SetAngles(Vec3 degrees) { object().SetLocalEulerAngles(givenAngles_ = degrees); }

Vec3 EditorObstacle::Angles() const {
    // Rotations are compared rather than angles, since one rotation can be written as different
    // Euler angles.
    return object().localRotation() == Euler(givenAngles_) ? givenAngles_ : Tidy(object().eulerAngles());
}
