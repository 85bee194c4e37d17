#include "tools/editor/ObstaclePenTool.h"

#include "engine/effects/Ribbon.h"
#include "tools/editor/EditorDraggable.h"
#include "tools/editor/LayoutController.h"

namespace {
constexpr float WidthStep = 0.5f, WallHeight = 2;
/// A line of no length is not drawn, and this much is enough for its round caps to make a dot.
constexpr Vec3 DotLength{0.01f, 0, 0};
} // namespace

void ObstaclePenTool::OnLateUpdate() {
    const bool held = Input::KeyHeld(penToolKey);
    collider->SetEnabled(held);
    linePreview->SetEnabled(held);
    if (!held || Input::KeyDown(penToolKey)) {
        _initialPointPlaced = false;
        _currentSegmentCount = 0;
    }
    if (held) {
        const Vec3 end = EditorDraggable::Snap(EditorDraggable::GroundPoint());
        linePreview->positions = {_initialPointPlaced ? _previousPoint : end - DotLength, end};
        linePreview->roundCaps = !_initialPointPlaced;
    }

    if (Input::KeyDown("[")) _width -= WidthStep;
    if (Input::KeyDown("]")) _width += WidthStep;
    linePreview->width = _width = Clamp(_width, minWidth, maxWidth);
}

void ObstaclePenTool::OnPointerClick(const PointerData& event) {
    const Vec3 point = EditorDraggable::Snap(Tidy(EditorDraggable::GetWorldPosition(event)));
    if (std::exchange(_initialPointPlaced, true)) AddSegment(_previousPoint, point);
    _previousPoint = point;
}

void ObstaclePenTool::AddSegment(Vec3 from, Vec3 to) {
    // A wall's length runs along its own x axis.
    const Vec3 across = Cross(Normalized(from - to), Axis::Up);
    const Vec3 angles = across == Vec3(0) ? Vec3(0) : EulerAngles(LookRotation(across));
    // Later segments are longer by their width, which closes the joints.
    const float length = Distance(from, to) + (_currentSegmentCount++ > 0 ? _width : 0);
    layoutController->AddObstacle(Tidy((from + to) / 2.f), Tidy(angles), Tidy({length, WallHeight, _width}));
}
