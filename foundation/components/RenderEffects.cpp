/*
 * Small components that act on rendering as frames pass. Some recompute a value from the clock or
 * from other objects, while the shadow controller borrows a light's setting between enabling and
 * disabling.
 */
#include "foundation/components/RenderEffects.h"

#include "engine/core/Time.h"
#include "engine/effects/Ribbon.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

void VisibleEvent::OnLateUpdate() {
    const auto renderer = Get<Renderer>();
    const auto sees = [&](const Ref<Camera>& camera) {
        const Viewpoint viewpoint = camera->viewpoint();
        return (camera->cullingMask & MaskOf(object().layer())) &&
               Frustum(viewpoint.projection * viewpoint.view()).Touches(renderer->bounds());
    };
    const bool visible = renderer && renderer->isLive() && std::ranges::any_of(Camera::All(), sees);
    // The new state is stored before the event fires, and an unchanged state fires nothing. Since
    // visible_ begins false, an object that starts out of sight sends no OnInvisible.
    if (std::exchange(visible_, visible) != visible) visible ? OnVisible() : OnInvisible();
}

void ShadowDistanceController::OnEnable() {
    light_ = Light::ShiningOn(AllLayers);
    if (light_) keptDistance_ = std::exchange(light_->shadowDistance, shadowDistance);
}

void ShadowDistanceController::OnStart() {
    // Skipped once a light is held, because a second run would save this component's own distance
    // as the one to restore.
    if (!light_) OnEnable();
}

void ShadowDistanceController::OnDisable() {
    if (light_) light_->shadowDistance = keptDistance_;
}

void SolidGradientShaderOffsetter::OnStart() { startingOffset = r->material().GetFloat("_Position"); }

void SolidGradientShaderOffsetter::OnUpdate() {
    // Computed from the starting value rather than the last one, so the sway cannot drift.
    r->material().SetFloat("_Position", float(std::sin(Time::Now() * timeMultiplier)) * offset + startingOffset);
}

void TextureOffsetter::OnUpdate() {
    const Vec2 tiling = rend->material().GetVector("_MainTex_ST");
    rend->material().SetVector("_MainTex_ST", Vec4(tiling, direction * float(Time::Now())));
}

void LineRendererAnchors::OnLateUpdate() { line->positions = {from->position() + offset, to->position() + offset}; }
