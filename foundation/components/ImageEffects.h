#pragma once

#include "engine/motion/Tween.h"

class Image;
class RawImage;

/// Pops its object in and out of sight by its scale.
class AnimatedShowHide : public Component {
public:
    float visibleScale = 1;
    float duration = 0.12f;
    Ease ease = Ease::InOutQuad;
    float delay = 0.1f;

    void Show();
    void Hide() { ScaleTo(0); }

private:
    void ScaleTo(float scale);
};

/// Fades an image in whenever it is enabled.
class FadeInOnEnable : public Component {
public:
    Ref<Image> image;
    float duration = 0.1f;
    float delay = 0.2f;
    Ease ease = Ease::InOutQuad;

    void OnEnable() override;

private:
    Tween fade_;
};

/// A change of an image's colour that a template can bind to an event.
class SpriteRendererModifier : public Component {
public:
    Ref<Image> targetSprite;
    Color targetColor;

    void ChangeColor();
};

/// Scrolls the texture of a raw image.
class TextureRawImageOffsetter : public Component {
public:
    /// Repeats a second.
    Vec2 direction;
    Ref<RawImage> rend;

    void OnUpdate() override;
};
