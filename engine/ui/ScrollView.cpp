#include "engine/ui/ScrollView.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

/// Rates of decay, each second: of coasting, and of the distance beyond an end.
constexpr float Friction = 3, SpringBack = 14;
/// The furthest that content can be pulled beyond an end.
constexpr float Give = 260;

} // namespace

void ScrollView::ScrollToStart() { ScrollBy({1e7f, -1e7f}); }

void ScrollView::ScrollTo(const Object& item) {
    if (const auto layout = content->object().Get<LayoutGroup>()) layout->Rebuild();
    const RectTransform& view = RectTransform::Of(object());
    ScrollBy(view.rect().center() - view.ScreenToLocal(item.position()));
}

void ScrollView::ScrollBy(Vec2 offset) {
    velocity = Vec2(0);
    content->SetAnchoredPosition(WithinEnds(content->anchoredPosition() + offset * Axes()));
}

void ScrollView::OnBeginDrag(const PointerData& event) {
    dragging_ = true;
    lastPosition_ = content->anchoredPosition();
    grip_ = lastPosition_ - RectTransform::Of(object()).ScreenToLocal(event.position - event.delta) * Axes();
}

void ScrollView::OnDrag(const PointerData& event) {
    if (!dragging_) return;
    const Vec2 wanted = grip_ + RectTransform::Of(object()).ScreenToLocal(event.position) * Axes();
    const Vec2 allowed = WithinEnds(wanted), beyond = wanted - allowed;
    content->SetAnchoredPosition(allowed + Give * beyond / (glm::abs(beyond) + 2 * Give));
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    Vec2 position = content->anchoredPosition();
    if (dragging_) {
        velocity = glm::mix(velocity, (position - lastPosition_) / seconds, 1 - std::exp(-20 * seconds));
        lastPosition_ = position;
        return;
    }

    const Vec2 beyond = position - WithinEnds(position);
    if (beyond == Vec2(0) && velocity == Vec2(0)) return;
    velocity *= std::exp(-(beyond == Vec2(0) ? Friction : 2 * SpringBack) * seconds);
    if (glm::length(velocity) < 8) velocity = Vec2(0);
    const float pull = glm::length(beyond) < 0.5f ? 1 : 1 - std::exp(-SpringBack * seconds);
    content->SetAnchoredPosition(position + velocity * seconds - beyond * pull);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity = Vec2(0);
}

Vec2 ScrollView::WithinEnds(Vec2 position) const {
    const Rect view = RectTransform::Of(object()).rect(), inner = content->rect();
    const Vec2 origin = Vec2(content->object().localPosition()) - content->anchoredPosition();
    // The positions at which the content's high edges, and its low ones, meet the view's.
    const Vec2 highMeets = view.max() - inner.max() - origin, lowMeets = view.min() - inner.min() - origin;
    // Content that is too small to scroll rests against the left and the top.
    if (horizontal) position.x = std::min(std::max(position.x, highMeets.x), lowMeets.x);
    if (vertical) position.y = std::max(std::min(position.y, lowMeets.y), highMeets.y);
    return position;
}
