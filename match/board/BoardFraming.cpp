#include "match/board/BoardFraming.h"

#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "match/board/Building.h"
#include "match/board/GameCamera.h"

namespace {

constexpr Vec2 CanvasSize{1080, 1920};
/// In canvas units.
constexpr float HudHeight = 260, PowerBarHeight = 290;
/// A little over what the game camera insists on, so that it has no need to back off further.
constexpr float SideMargin = 0.102f;
constexpr float TowerRadius = 1.5f, TallestRoof = 5.1f, CounterHeight = 1.9f;
constexpr float Nearest = 30, Farthest = 200, Step = 0.25f;

} // namespace

Rect BoardFraming::FreeViewport() {
    const Vec2 screen = Screen::Size();
    const Rect safe = Screen::SafeArea();
    const float scale = std::min(screen.x / CanvasSize.x, screen.y / CanvasSize.y);
    const float bottom = safe.y + PowerBarHeight * scale, top = safe.max().y - HudHeight * scale;
    return {0, Ratio(bottom, screen.y), 1, Ratio(top - bottom, screen.y)};
}

void BoardFraming::OnUpdate() {
    if (Screen::Size() == fittedSize_ && Screen::SafeArea() == fittedArea_) return;

    Tweens::Complete(object());
    Tweens::Complete(Get<Camera>());
    Fit();
    for (const auto& building : FindAllInScene<Building>()) Get<GameCamera>()->FrameBuilding(*building);
}

void BoardFraming::Fit() {
    fittedSize_ = Screen::Size();
    fittedArea_ = Screen::SafeArea();
    const Camera& camera = *Get<Camera>();
    Object& eye = object().SetEulerAngles({Pitch, 0, 0});
    const Rect free = FreeViewport();
    const Vec3 lowest(0, 0, -BoardExtent.y - TowerRadius), widest(-BoardExtent.x, 0, -BoardExtent.y);
    // Tall towers lean outward in the picture, most of all in the near corners.
    const Vec3 leaning = widest + Vec3(-TowerRadius, TallestRoof, 0);
    const Vec3 highest = Vec3(0, TallestRoof, BoardExtent.y) + eye.up() * CounterHeight;

    // Each step back also slides the camera toward where the board sits in the middle of the free part.
    float slide = 0;
    for (float distance = Nearest; distance < Farthest; distance += Step) {
        eye.SetPosition(eye.up() * slide - eye.forward() * distance);
        const float bottom = camera.WorldToViewportPoint(lowest).y, top = camera.WorldToViewportPoint(highest).y;
        const bool fitsAcross =
            camera.WorldToViewportPoint(widest).x >= SideMargin && camera.WorldToViewportPoint(leaning).x >= 0;
        if (fitsAcross && bottom >= free.y && top <= free.max().y) return;
        slide += ((bottom + top) / 2 - free.center().y) * 2 * distance * std::tan(camera.fieldOfView / 2 * DegToRad);
    }
}
