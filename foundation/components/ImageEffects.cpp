/*
 * Simple visual effects for interface objects: a pop by scale, a fade-in, a colour change and a
 * scrolling texture.
 */
#include "foundation/components/ImageEffects.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void AnimatedShowHide::Show() {
    object().SetLocalScale(0);
    ScaleTo(visibleScale);
}

void AnimatedShowHide::ScaleTo(float scale) {
    Tweens::Kill(object());
    Tweens::Scale(object(), scale, duration).Eased(ease).Delay(delay);
}

void FadeInOnEnable::OnEnable() {
    // An unfinished fade would otherwise leave the image a little fainter each time.
    fade_.Complete();
    // The image's own alpha becomes the goal of the fade: at 0.8 it drops to 0 and climbs back to
    // 0.8.
    const float alpha = std::exchange(image->color.a, 0);
    fade_ = Tweens::Fade(image, alpha, duration).Eased(ease).Delay(delay);
}

void SpriteRendererModifier::ChangeColor() { targetSprite->color = targetColor; }

void TextureRawImageOffsetter::OnUpdate() {
    rend->uvRect.x = direction.x * float(Time::Now());
    rend->uvRect.y = direction.y * float(Time::Now());
}
