#pragma once

#include <memory>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/ShadowMap.h"

class RenderTexture;

/// Everything about a picture other than what is in it.
struct SceneSettings {
    Lighting lighting{};
    Vec3 sunDirection{0, -1, 0};
    /// Seconds, for shaders that move.
    float time = 0;
    /// Without a background, only depth is wiped.
    std::optional<Color> background{}, backgroundTop{};
    bool frontToBack = true;
};

/// Turns draw lists into pictures: shadows, then background, then the batches in order.
class ScenePainter {
public:
    explicit ScenePainter(int shadowMapSize) : shadows_(shadowMapSize) {}

    /// The target still has to be resolved afterwards.
    void Paint(const DrawList& list, const SceneSettings& settings, RenderTexture& target);

private:
    void UploadFrame(const Viewpoint& viewpoint, const SceneSettings& settings);
    void PaintBatches(const DrawList& list, bool frontToBack, bool shadowed);

    ShadowMap shadows_;
    gl::Handle frame_{gl::Handle::Buffer};
    std::unique_ptr<gl::Geometry> loose_ = MakeSceneGeometry();
};
