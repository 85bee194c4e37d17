/*
 * Keeps the enabled lights in the order they were enabled, so ShiningOn, searching from the back,
 * meets the newest first. A light enabled again moves to the end; no match gives an empty Ref.
 */
#include "engine/render/Light.h"

#include "engine/Core.h"

namespace {
RunStatic<std::vector<Ref<Light>>> enabledLights;
}

void Light::OnEnable() { enabledLights->push_back(this); }

void Light::OnDisable() { std::erase(*enabledLights, Ref<Light>(this)); }

Ref<Light> Light::AddSun(Object& parent) { return parent.Child("Sun").SetLocalEulerAngles(SunAngles).Add<Light>(); }

Ref<Light> Light::ShiningOn(LayerMask layers) {
    auto found = std::find_if(enabledLights->rbegin(), enabledLights->rend(),
                              [layers](auto& light) { return light->cullingMask & layers; });
    return found == enabledLights->rend() ? Ref<Light>() : *found;
}
