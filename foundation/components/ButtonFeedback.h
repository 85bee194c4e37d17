#pragma once

#include "engine/motion/Ease.h"
#include "engine/ui/Pointer.h"

class RectTransform;

/// Squashes a control while it is held. It moves in real time, since buttons also work while the game is paused.
class SelectablePressRelease : public Component, public PressHandler {
public:
    Event<> onPress, onRelease;
    /// Its own object when empty.
    Ref<Object> target;
    Vec3 targetScale{1.05f, 0.95f, 1};
    float duration = 0.1f;
    Ease ease = Ease::InOutSine;
    bool useCustomOriginalScale = false;
    Vec3 customOriginalScale{1};

    void OnPointerDown(const PointerData&) override;
    void OnPointerUp(const PointerData&) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void ScaleTo(Vec3 scale);

    Vec3 originalScale_{1};
    bool held_ = false;
};

/// A button whose top sinks onto its base while it is held.
class CustomButton : public Component, public PressHandler {
public:
    Ref<RectTransform> top, bottom;
    bool Interactible = true;
    Vec3 startingTopLocalPos{0};
    bool initialized = false;

    void Down();
    void Up();

    void OnPointerDown(const PointerData&) override { Down(); }
    void OnPointerUp(const PointerData&) override { Up(); }

protected:
    void OnEnable() override;
};
