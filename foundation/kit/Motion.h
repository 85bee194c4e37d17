#pragma once

#include "engine/motion/Tween.h"

class Toggle;

namespace kit {

/// Keeps a piece alive by pulsing, bobbing or turning it, on top of wherever else it is put.
class IdleMotion : public Component {
public:
    float pulse = 0, bob = 0, degreesPerSecond = 0;

protected:
    void OnUpdate() override;

private:
    float phase_ = 0;
};

/// Springs its object up to size each time it appears.
class PopOnEnable : public Component {
public:
    float delay = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { pop_.Complete(); }

private:
    Tween pop_;
};

/// Slides a switch's knob to the side that its toggle is on.
class SwitchKnob : public Component {
public:
    Ref<Toggle> toggle;
    float travel = 0;

protected:
    void OnEnable() override { Approach(1); }
    void OnLateUpdate() override;

private:
    void Approach(float share);
};

} // namespace kit
