/*
 * Animates interface pieces by unscaled time. Idle motion applies just the change since its last
 * update, so whatever else places the object is kept. The pop and the knob head for a fixed goal
 * instead.
 */
#include "foundation/kit/Motion.h"

#include <numbers>

#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"

namespace kit {

void IdleMotion::OnUpdate() {
    constexpr float Turn = 2 * std::numbers::pi_v<float>, Period = 1.4f;
    const float seconds = Time::UnscaledDelta(), before = std::sin(phase_);
    phase_ = std::fmod(phase_ + seconds * Turn / Period, Turn);
    const float now = std::sin(phase_);

    Object& self = object();
    // The divisor takes out the last update's pulse: at 0.05, a sine going from 0 to 1 multiplies
    // by 1.05, and going back by 1 / 1.05.
    if (pulse != 0) self.SetLocalScale(self.localScale() * ((1 + pulse * now) / (1 + pulse * before)));
    if (bob != 0) self.SetLocalPosition(self.localPosition() + Vec3(0, bob * (now - before), 0));
    if (degreesPerSecond != 0) self.Rotate({0, 0, degreesPerSecond * seconds});
}

void PopOnEnable::OnEnable() {
    const Vec3 scale = object().localScale();
    // One that waits its turn must not be seen before it.
    const float from = delay > 0 ? 0 : 0.7f;
    pop_ = Tweens::Scale(object(), scale, 0.3f).From(scale * from).Delay(delay).Eased(Ease::OutBack).Unscaled();
}

// The exponent makes the slide independent of frame rate: two short frames cover what one of their
// joint length does.
void SwitchKnob::OnLateUpdate() { Approach(1 - std::exp(-22 * Time::UnscaledDelta())); }

void SwitchKnob::Approach(float share) {
    if (!toggle) return;
    RectTransform& rect = RectTransform::Of(object());
    const Vec2 now = rect.anchoredPosition();
    rect.SetAnchoredPosition({glm::mix(now.x, toggle->isOn() ? travel : -travel, share), now.y});
}

} // namespace kit
