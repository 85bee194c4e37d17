#pragma once

#include "engine/Core.h"

class LineRenderer;
class WorldLabel;

/// The plate that the town stands on and the border around it, which grow with the build radius.
class Ground : public Component {
public:
    Vec3 centerOffset{0.5f, 0, 0.5f};
    float padding = 2;
    Ref<Object> ground;
    /// Each piece keeps to the side of the plate that it starts on.
    std::vector<Ref<Object>> sidesX, sidesZ, corners;
    float duration = 0.5f;
    Curve animationCurve{{0, 0}, {1, 1}};

    void SetRadius(float radius, bool animated);
    void SetPosition(Vec3 position) { object().SetPosition(position + centerOffset); }
    void TestRadiusIncrease() { SetRadius(_currentRadius + 1, true); }

private:
    void SetSide(float side);

    float _currentRadius = 0;
};

/// The outline of the land that the town will grow into, with the next level written along each side.
class NextRadiusController : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    std::vector<Ref<WorldLabel>> levelTexts;
    std::array<Ref<Object>, 4> textRoots;

    /// At the last level it hides for good.
    void Refresh(bool isMaxLevel, int level, int radius);
};
