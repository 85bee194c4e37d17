/*
 * Animates controls under the finger, one by scale and the other by sliding its top onto its base.
 * Both remember a resting state, return to it on release, and end a running tween before they
 * start the next, so that quick taps do not leave two tweens pulling at one object.
 */
#include "foundation/components/ButtonFeedback.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float TravelSeconds = 0.15f;

} // namespace

void SelectablePressRelease::OnCreate() {
    if (!target) target = object();
    originalScale_ = useCustomOriginalScale ? customOriginalScale : target->localScale();
}

void SelectablePressRelease::OnDisable() {
    // A control that is hidden under the finger never hears of the release.
    if (std::exchange(held_, false) && target) ScaleTo(originalScale_);
}

void SelectablePressRelease::OnPointerDown(const PointerData&) {
    // A control that is not interactable ignores the press, while an object without any Selectable
    // still reacts.
    if (const auto control = object().Get<Selectable>(); control && !control->IsInteractable()) return;
    held_ = true;
    ScaleTo(targetScale);
    onPress();
}

void SelectablePressRelease::OnPointerUp(const PointerData&) {
    held_ = false;
    ScaleTo(originalScale_);
    onRelease();
}

void SelectablePressRelease::ScaleTo(Vec3 scale) {
    Tweens::Kill(target);
    Tweens::Scale(target, scale, duration).Eased(ease).Unscaled();
}

void CustomButton::OnEnable() {
    // The resting place is taken only on the first enabling, since at a later one the top may
    // still be where an interrupted press left it.
    if (!std::exchange(initialized, true)) startingTopLocalPos = top->object().localPosition();
    Tweens::Kill(top->object());
    top->object().SetLocalPosition(startingTopLocalPos);
}

void CustomButton::Down() {
    if (!Interactible) return;
    Tweens::Kill(top->object());
    Tweens::Move(top->object(), bottom->object().position(), TravelSeconds).Unscaled();
}

void CustomButton::Up() {
    if (!Interactible) return;
    Tweens::Kill(top->object());
    Tweens::LocalMove(top->object(), startingTopLocalPos, TravelSeconds).Unscaled();
}
