#pragma once

#include <memory>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

class RenderTexture;

/// What a camera wipes before it draws. `DepthOnly` draws over the cameras before it.
enum class CameraClear { Color, DepthOnly };
enum class OpaqueSortMode { FrontToBack, NoDistanceSort };

/// Looks along its object's forward axis. Screen points are pixels from the lower left, viewport points run from 0 to
/// 1, and the z of both is the distance ahead of the camera.
class Camera : public Component {
public:
    /// The enabled camera with `isMain` that was enabled last; empty if there is none.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order they draw.
    static std::vector<Ref<Camera>> All();

    bool isMain = true;
    /// Cameras draw in rising order of depth, those with a target texture first.
    float depth = 0;
    /// One bit for each layer that is drawn.
    LayerMask cullingMask = AllLayers;
    std::shared_ptr<RenderTexture> targetTexture;

    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClipPlane = 0.3f, farClipPlane = 1000;

    CameraClear clear = CameraClear::Color;
    Color backgroundColor{0.55f, 0.81f, 0.98f, 1};
    /// If set, the background fades from `backgroundColor` at the bottom to this at the top.
    std::optional<Color> backgroundTop;
    OpaqueSortMode opaqueSortMode = OpaqueSortMode::FrontToBack;

    Vec2 pixelSize() const;
    float aspect() const;
    Viewpoint viewpoint() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const { return screen / pixelSize(); }
    Vec2 ViewportToScreenPoint(Vec2 viewport) const { return viewport * pixelSize(); }
    /// The ray starts on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 HalfExtentsAt(float distance) const;
};
