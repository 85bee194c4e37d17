#pragma once

#include "engine/motion/Tween.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
class WorldGraphic;

/// Tweens of the interface. Those of a rectangle have its object as their target; the others, the component given.
namespace Tweens {

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
/// For an image or a label.
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Fade(WorldGraphic& graphic, float alpha, float seconds);
Tween Tint(WorldGraphic& graphic, Color color, float seconds);
template <class T>
Tween Fade(const Ref<T>& graphic, float alpha, float seconds) {
    return Fade(*graphic, alpha, seconds);
}
template <class T>
    requires std::derived_from<T, Graphic> || std::derived_from<T, WorldGraphic>
Tween Tint(const Ref<T>& graphic, Color color, float seconds) {
    return Tint(*graphic, color, seconds);
}

Tween Fill(Ref<Image> image, float amount, float seconds);
Tween Slide(Ref<Slider> slider, float value, float seconds);
Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds);
Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float seconds);
Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float seconds);
Tween SizeDelta(Ref<RectTransform> rect, Vec2 to, float seconds);

} // namespace Tweens
