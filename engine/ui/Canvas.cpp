/*
 * Fits root canvases to the screen and works out which graphics are shown and in what order.
 * ShownGraphics starts at each listed root canvas and Collect goes down from there. Order, alpha,
 * clip and raycast state are passed by value, so a change reaches an object's descendants but not
 * its siblings.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <map>

#include "engine/ui/RectTransform.h"

namespace {

RunStatic<ActiveList<Canvas>> canvases;

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min(), b.min());
    // Rectangles that do not meet give an empty one, never a negative size: for 0 to 10 and 20 to
    // 30, both ends become 20.
    return Rect::FromCorners(low, glm::max(low, glm::min(a.max(), b.max())));
}

using Ordered = std::map<int, std::vector<ShownGraphic>>;

void Collect(Object& object, int order, ShownGraphic state, Ordered& shown) {
    if (!object.activeSelf()) return;
    const auto rect = object.Get<RectTransform>();
    // Parents are visited first, so each rectangle follows one that is already up to date.
    if (rect) rect->FollowParent();
    // A nested canvas replaces the order it inherits; it does not add to it.
    if (const auto canvas = object.Get<Canvas>(); canvas && canvas->enabled()) order = canvas->sortingOrder;
    if (const auto group = object.Get<CanvasGroup>(); group && group->enabled()) {
        // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
        state.alpha *= std::clamp(group->alpha, 0.f, 1.f);
        state.blocksRaycasts &= group->blocksRaycasts;
    }
    if (const auto mask = object.Get<RectMask>(); mask && mask->enabled() && rect)
        state.clip = Intersection(state.clip, rect->screenRect());

    // An object's own graphics go in before those of its children, after its own group and mask
    // have been applied.
    for (const auto& component : object.components()) {
        state.graphic = dynamic_cast<Graphic*>(component.get());
        if (rect && state.graphic && state.graphic->enabled()) shown[order].push_back(state);
    }
    for (int i = 0; i < object.childCount(); ++i) Collect(object.child(i), order, state, shown);
}

} // namespace

bool Canvas::isRoot() const {
    for (auto above = object().parent(); above; above = above->parent()) {
        // A disabled canvas above counts too.
        if (above->Get<Canvas>()) return false;
    }
    return true;
}

float Canvas::scaleFactor() const {
    // The smaller ratio makes the whole reference area fit. A 1600 by 900 screen with a reference
    // of 800 by 600 gives 2 and 1.5, so the factor is 1.5.
    const Vec2 fits = Screen::Size() / glm::max(referenceSize, 1.f);
    return std::max(0.001f, std::min(fits.x, fits.y));
}

void Canvas::Fit() {
    if (!isRoot()) return;
    RectTransform& rect = RectTransform::Of(object());
    const float scale = scaleFactor();
    const Vec3 center(Screen::Size() / 2.f, 0);
    rect.SetSizeDelta(Screen::Size() / scale);
    if (object().localScale() != Vec3(scale)) object().SetLocalScale(Vec3(scale));
    if (object().position() != center) object().SetPosition(center);
}

void Canvas::FitAll() {
    canvases->ForEach([](Canvas& canvas) { canvas.Fit(); });
}

void Canvas::OnEnable() {
    canvases->Add(*this, entry_);
    Fit();
}

void Canvas::OnDisable() { canvases->Remove(entry_); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(object()); }

bool Graphic::Covers(Vec2 screen) const {
    const RectTransform& transform = rectTransform();
    const Rect area = transform.rect();
    // Small graphics are widened about their center: 20 across with a minimum of 44 reaches 22 to
    // each side.
    const Vec2 reach = glm::max(area.size(), minTouchSize) / 2.f;
    return glm::all(glm::lessThanEqual(glm::abs(transform.ScreenToLocal(screen) - area.center()), reach));
}

std::vector<ShownGraphic> ShownGraphics() {
    Ordered ordered;
    const Rect screen = Rect::FromCorners(Vec2(0), Screen::Size());
    canvases->ForEach([&](Canvas& canvas) {
        if (canvas.isRoot()) Collect(canvas.object(), 0, {nullptr, 1, screen, canvas.scaleFactor(), true}, ordered);
    });

    std::vector<ShownGraphic> shown;
    // The map is sorted by key, so lower orders come first.
    for (const auto& [order, graphics] : ordered) shown.insert(shown.end(), graphics.begin(), graphics.end());
    return shown;
}
