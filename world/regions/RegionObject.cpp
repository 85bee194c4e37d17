/*
 * Measures the frame rate while the landscape stands and, once slow frames have used up a time
 * allowance, fades its shadows out and stops measuring.
 */
#include "world/regions/RegionObject.h"

#include "engine/motion/Tween.h"
#include "engine/render/Light.h"

namespace {
constexpr float LowestFrameRate = 25;
}

void RegionObject::OnStart() {
    lowFpsTimer = timeToRemoveShadows;
    if (Lights) lights = Lights->GetAllInChildren<Light>();
}

void RegionObject::OnUpdate() {
    if (!doFPSCheck) return;

    deltaTime += (Time::UnscaledDelta() - deltaTime) * 0.1f;
    // At 0.03 seconds a frame the product is 0.75 and the allowance refills; at 0.05 it is 1.25
    // and the allowance drains.
    if (deltaTime * LowestFrameRate <= 1) {
        lowFpsTimer = std::min(lowFpsTimer + Time::Delta(), timeToRemoveShadows);
        return;
    }
    lowFpsTimer -= Time::Delta();
    if (lowFpsTimer < 0) RemoveShadows();
}

void RegionObject::RemoveShadows() {
    doFPSCheck = false;
    if (lights.empty()) return;

    const auto fade = [this](float strength) {
        for (const auto& light : lights) light->shadowStrength = strength;
    };
    // All lights follow the first one's strength, and shadows are switched off only once they have
    // faded.
    Tweens::Value(this, lights.front()->shadowStrength, 0, 1, fade).OwnedBy(Lights).OnComplete([this] {
        for (const auto& light : lights) light->shadows = false;
    });
}
