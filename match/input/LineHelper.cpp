#include "match/input/LineHelper.h"

namespace {
/// The crossing lies `d / f` of the way along the first segment and `e / f` along the second.
struct Crossing {
    float d, e, f;

    Crossing(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
        const Vec2 a = p2 - p1, b = p3 - p4, c = p1 - p3;
        d = b.y * c.x - b.x * c.y;
        e = a.x * c.y - a.y * c.x;
        f = a.y * b.x - a.x * b.y;
    }

    bool IsOnBothSegments() const {
        const auto within = [this](float value) { return std::min(0.f, f) <= value && value <= std::max(0.f, f); };
        return within(d) && within(e);
    }
};
} // namespace

bool LineHelper::FasterDoesIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const Crossing crossing(p1, p2, p3, p4);
    return std::abs(crossing.f) >= 0.001f && crossing.IsOnBothSegments();
}

bool LineHelper::DoesIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection) {
    for (int axis : {0, 1})
        if (std::max(p1[axis], p2[axis]) < std::min(p3[axis], p4[axis]) ||
            std::max(p3[axis], p4[axis]) < std::min(p1[axis], p2[axis]))
            return false;

    const Crossing crossing(p1, p2, p3, p4);
    // Segments along one line have no single point to give.
    if (crossing.f == 0 || !crossing.IsOnBothSegments()) return false;
    for (int axis : {0, 1}) {
        const float along = crossing.d * (p2[axis] - p1[axis]);
        const float offset = same_sign(along, crossing.f) ? crossing.f / 2 : -crossing.f / 2;
        intersection[axis] = p1[axis] + (along + offset) / crossing.f;
    }
    return true;
}
