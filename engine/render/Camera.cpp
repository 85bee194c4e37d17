/*
 * Keeps a list of the enabled cameras and converts between world, viewport and screen positions.
 * OnEnable appends and OnDisable removes, so the list runs in order of enabling, which settles
 * ties in Main and All. Projection, points and rays all take their measure from HalfExtentsAt, so
 * they agree with each other. In the points, z is the distance along the camera's forward axis.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Core.h"
#include "engine/render/Texture.h"

namespace {
RunStatic<std::vector<Ref<Camera>>> enabledCameras;
}

void Camera::OnEnable() { enabledCameras->push_back(this); }

void Camera::OnDisable() { std::erase(*enabledCameras, Ref<Camera>(this)); }

Ref<Camera> Camera::Main() {
    // Searched from the back, so of several main cameras the one enabled last wins.
    auto found =
        std::find_if(enabledCameras->rbegin(), enabledCameras->rend(), [](auto& camera) { return camera->isMain; });
    return found == enabledCameras->rend() ? Ref<Camera>() : *found;
}

std::vector<Ref<Camera>> Camera::All() {
    // False sorts before true, so cameras that draw into a texture come first, then lower depths;
    // upper_bound keeps equals in order of enabling.
    auto rank = [](const Ref<Camera>& camera) { return std::pair(!camera->targetTexture, camera->depth); };
    std::vector<Ref<Camera>> cameras;
    for (const auto& camera : *enabledCameras)
        cameras.insert(std::ranges::upper_bound(cameras, rank(camera), {}, rank), camera);
    return cameras;
}

Vec2 Camera::pixelSize() const {
    // At least one pixel each way for the screen, so that aspect never divides by zero there.
    return targetTexture ? Vec2(targetTexture->width(), targetTexture->height()) : glm::max(Screen::Size(), 1.f);
}

float Camera::aspect() const { return pixelSize().x / pixelSize().y; }

Vec2 Camera::HalfExtentsAt(float distance) const {
    const float half =
        orthographic ? orthographicSize : distance * std::tan(Clamp(fieldOfView, 0.01f, 179) * DegToRad / 2);
    return {half * aspect(), half};
}

Viewpoint Camera::viewpoint() const {
    const Vec2 half = HalfExtentsAt(nearClipPlane);
    const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    return {.position = object().position(),
            .right = object().right(),
            .up = object().up(),
            .forward = object().forward(),
            .projection = project(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane),
            .orthographic = orthographic};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Inverse(object().rotation()) * (world - object().position());
    const Vec2 half = HalfExtentsAt(local.z);
    return {0.5f + Ratio(local.x, 2 * half.x), 0.5f + Ratio(local.y, 2 * half.y), local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(pixelSize(), 1); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) * 2.f - 1.f) * HalfExtentsAt(viewport.z), viewport.z);
    return object().position() + object().rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(pixelSize(), 1)); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // Orthographic rays are all parallel to forward; the others lean towards their point at
    // distance 1.
    const Vec2 aside = orthographic ? Vec2(0) : (viewport * 2.f - 1.f) * HalfExtentsAt(1);
    return {ViewportToWorldPoint({viewport, nearClipPlane}), object().rotation() * Normalized(Vec3(aside, 1))};
}
