#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Light;
class LineRenderer;
class Renderer;

/// Tells when the renderer of its object comes into the view of a camera, and when it has left them all.
class VisibleEvent : public Component {
public:
    Event<> OnVisible, OnInvisible;

    void OnLateUpdate() override;

private:
    bool visible_ = false;
};

/// Changes how far the sun's shadows reach for as long as it is enabled.
class ShadowDistanceController : public Component {
public:
    float shadowDistance = 35;

    void OnEnable() override;
    /// In case the sun was enabled after it.
    void OnStart() override;
    void OnDisable() override;

private:
    Ref<Light> light_;
    float keptDistance_ = 0;
};

/// Sways the "_Position" of a gradient material about where it began.
class SolidGradientShaderOffsetter : public Component {
public:
    Ref<Renderer> r;
    float offset = 0;
    float timeMultiplier = 0;

    void OnStart() override;
    void OnUpdate() override;

private:
    float startingOffset = 0;
};

/// Scrolls a renderer's texture.
class TextureOffsetter : public Component {
public:
    /// Repeats a second.
    Vec2 direction;
    Ref<Renderer> rend;

    void OnUpdate() override;
};

/// Keeps a line stretched between two objects.
class LineRendererAnchors : public Component {
public:
    Ref<LineRenderer> line;
    Ref<Object> from, to;
    Vec3 offset{0, -0.05f, 0};

    void OnLateUpdate() override;
};
