/*
 * Builds each tween from a getter, a setter, an end value and a time, all passed to To. Colours,
 * alphas and fill amounts are written straight into their fields through Field, while sliders and
 * rectangles go through their own setters, so that whatever depends on them is updated at each
 * step.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldGraphics.h"

namespace Tweens {

namespace {

/// The field belongs to the target, and a tween never outlives its target.
template <class T>
Tween Field(Tracked& target, T& field, T to, float seconds) {
    // No setter runs here, so this suits only fields whose change calls for no further work.
    return To(target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

Tween AnchoredAxis(Ref<RectTransform> rect, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        // The whole position is read again at each step and only one axis replaced, so tweens of x
        // and y can run on the same rectangle at once.
        Vec2 position = rect->anchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    };
    return To(rect->object(), [=] { return rect->anchoredPosition()[axis]; }, set, to, seconds);
}

} // namespace

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) { return Field(*group, group->alpha, alpha, seconds); }
Tween Fade(Graphic& graphic, float alpha, float seconds) { return Field(graphic, graphic.color.a, alpha, seconds); }
// Writes all four channels, alpha included, so it competes with a Fade running on the same
// graphic.
Tween Tint(Graphic& graphic, Color color, float seconds) { return Field(graphic, graphic.color, color, seconds); }
Tween Fade(WorldGraphic& graphic, float alpha, float seconds) {
    return Field(graphic, graphic.color.a, alpha, seconds);
}
Tween Tint(WorldGraphic& graphic, Color color, float seconds) { return Field(graphic, graphic.color, color, seconds); }
Tween Fill(Ref<Image> image, float amount, float seconds) { return Field(*image, image->fillAmount, amount, seconds); }

Tween Slide(Ref<Slider> slider, float value, float seconds) {
    return To(slider, [=] { return slider->value(); }, [=](float now) { slider->SetValue(now); }, value, seconds);
}

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds) {
    // Values are offsets from the anchors, so if the parent is resized midway the rectangle still
    // ends at the right offset.
    const auto set = [=](Vec2 position) { rect->SetAnchoredPosition(position); };
    return To(rect->object(), [=] { return rect->anchoredPosition(); }, set, to, seconds);
}

Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float seconds) { return AnchoredAxis(rect, 0, to, seconds); }
Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float seconds) { return AnchoredAxis(rect, 1, to, seconds); }

Tween SizeDelta(Ref<RectTransform> rect, Vec2 to, float seconds) {
    // Each step resizes about the pivot, which stays put, and lets anchored children follow.
    const auto set = [=](Vec2 size) { rect->SetSizeDelta(size); };
    return To(rect->object(), [=] { return rect->sizeDelta(); }, set, to, seconds);
}

} // namespace Tweens
