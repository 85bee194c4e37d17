#pragma once

#include "engine/ui/Pointer.h"

class LayoutController;
class LineRenderer;

/// Draws walls from click to click for as long as the pen key is held.
class ObstaclePenTool : public Component, public PressHandler {
public:
    Ref<LayoutController> layoutController;
    Ref<LineRenderer> linePreview;
    float minWidth = 0.5f, maxWidth = 8;
    /// Lies over everything else, and is only enabled while the pen is out.
    Ref<Collider> collider;
    std::string penToolKey = "P";

    void OnPointerClick(const PointerData& event) override;

    void OnCreate() override { _width = minWidth; }
    void OnLateUpdate() override;

private:
    void AddSegment(Vec3 from, Vec3 to);

    float _width = 0;
    bool _initialPointPlaced = false;
    Vec3 _previousPoint;
    int _currentSegmentCount = 0;
};
