/*
 * Turns objects by elapsed time or by pointer movement, the latter measured in screen widths.
 */
#include "foundation/components/Rotator.h"

#include "engine/Core.h"

namespace {
Vec2 RelativePointer() { return Input::PointerPosition() / float(Screen::Width()); }
} // namespace

void Rotator::OnUpdate() { object().Rotate(rotation * Time::Delta()); }

void Rotate::OnUpdate() { object().Rotate(eulerAngles * speed * Time::Delta()); }

void DragObjectRotator::OnMouseDown() {
    _isRotating = true;
    _mouseReference = RelativePointer();
}

void DragObjectRotator::OnUpdate() {
    if (!_isRotating) return;
    // The exchange moves the reference on, so each frame turns by its own movement. A tenth of the
    // width rightwards gives -5 degrees at sensitivity 50.
    const Vec2 offset = RelativePointer() - std::exchange(_mouseReference, RelativePointer());
    object().Rotate({0, -(offset.x + offset.y) * sensitivity, 0});
}
