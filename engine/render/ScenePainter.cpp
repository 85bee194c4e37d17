/*
 * Paints a draw list into a render texture. The shadow map is brought up to date first, then the
 * frame's constants go into a uniform buffer, and then the target is bound, cleared and filled
 * batch by batch. Meshes are drawn as instances, loose triangles as ranges of one shared buffer.
 */
#include "engine/render/ScenePainter.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/Batches.h"
#include "engine/render/Texture.h"

namespace {

/// The `Frame` block of shaders/frame.glsl.
struct FrameUniforms {
    Mat4 viewProjection, toShadowMap;
    Vec4 eye, toSun, sunColor, skyColor, groundColor;
    // The matrices and vectors come first so that they start at multiples of 16 bytes. The padding
    // fills the last 16, for 240 in all.
    float time, rim, shadowStrength, shadowTexel;
    float shadowOffset, padding[3];
};

void DrawOnce(gl::Geometry& geometry, size_t firstIndex, size_t indexCount) {
    // One instance with an identity transform, so the vertices keep their own coordinates.
    const MeshInstance inPlace[] = {MeshInstance(Mat4(1))};
    geometry.DrawInstances(firstIndex, indexCount, std::as_bytes(std::span(inPlace)));
}

void PaintGradient(Color bottom, Color top) {
    Material gradient("gradient");
    // Neither tests nor writes depth, so the whole background is covered and everything drawn
    // later still lands in front of it.
    gradient.state = {.cull = Cull::Off, .depthTest = false, .depthWrite = false};
    gradient.SetColor("_Bottom", bottom);
    gradient.SetColor("_Top", top);
    gradient.Apply();
    DrawOnce(Mesh::Quad()->geometry(), 0, Mesh::Quad()->indices().size());
}

} // namespace

void ScenePainter::Paint(const DrawList& list, const SceneSettings& settings, RenderTexture& target) {
    const Lighting& lighting = settings.lighting;
    // The order matters: with shadows off or at zero strength, Update is not called and no map is
    // drawn.
    bool shadowed = lighting.shadows && lighting.shadowStrength > 0 &&
                    shadows_.Update(list, settings.sunDirection, lighting.shadowDistance);
    if (shadowed) shadows_.Bind();
    UploadFrame(list.viewpoint(), settings);

    // Must follow the shadow map's update, which can leave its own framebuffer bound.
    target.Begin();
    gl::Clear(settings.background);
    if (settings.background && settings.backgroundTop) PaintGradient(*settings.background, *settings.backgroundTop);
    PaintBatches(list, settings.frontToBack, shadowed);
}

void ScenePainter::UploadFrame(const Viewpoint& viewpoint, const SceneSettings& settings) {
    const Lighting& lighting = settings.lighting;
    // An orthographic camera has no single eye point, so its eye is a direction with w 0. A
    // perspective one gives its position with w 1.
    FrameUniforms frame{
        .viewProjection = viewpoint.projection * viewpoint.view(),
        .toShadowMap = shadows_.lookup(),
        .eye = viewpoint.orthographic ? Vec4(-viewpoint.forward, 0) : Vec4(viewpoint.position, 1),
        .toSun = Vec4(-settings.sunDirection, 0),
        .sunColor = ToVec4(lighting.color) * lighting.intensity,
        .skyColor = ToVec4(lighting.skyColor),
        .groundColor = ToVec4(lighting.groundColor),
        .time = settings.time,
        .rim = lighting.rim,
        .shadowStrength = lighting.shadowStrength,
        .shadowTexel = shadows_.texel(),
        .shadowOffset = shadows_.worldTexel(),
        .padding = {},
    };
    frame_.Create();
    // This also binds the buffer to the general GL_UNIFORM_BUFFER target, which the upload below
    // writes to.
    glBindBufferBase(GL_UNIFORM_BUFFER, gl::FrameBinding, frame_.id());
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

void ScenePainter::PaintBatches(const DrawList& list, bool frontToBack, bool shadowed) {
    const std::vector<Batch> batches = MakeBatches(list, frontToBack);

    // Loose triangles are put in drawing order first, so that each batch of them is one range of one buffer.
    std::vector<uint32_t> indices;
    indices.reserve(list.indices().size());
    for (const Batch& batch : batches) {
        for (const auto* item : batch.items) {
            // Mesh items pass through here too and must have no indices, because nextIndex below
            // moves on for loose batches alone.
            auto range = std::span(list.indices()).subspan(item->firstIndex, item->indexCount);
            indices.insert(indices.end(), range.begin(), range.end());
        }
    }
    loose_->Upload(list.vertices(), indices);

    const Material* applied = nullptr;
    size_t nextIndex = 0;
    std::vector<MeshInstance> instances;
    for (const Batch& batch : batches) {
        if (std::exchange(applied, batch.material) != batch.material) batch.material->Apply(shadowed);
        RenderState state = batch.material->state;
        // A mirroring transform reverses the winding of triangles, so the face to cull is swapped.
        // This changes a copy, not the material's own state.
        if (batch.mirrored && state.cull != Cull::Off) state.cull = state.cull == Cull::Back ? Cull::Front : Cull::Back;
        gl::Apply(state);

        if (batch.mesh) {
            instances.clear();
            for (const auto* item : batch.items)
                instances.emplace_back(item->transform, item->tint, item->team.light, item->team.dark);
            batch.mesh->geometry().DrawInstances(0, batch.mesh->indices().size(), std::as_bytes(std::span(instances)));
        } else {
            size_t count = 0;
            for (const auto* item : batch.items) count += item->indexCount;
            // Draws from the old nextIndex and moves it past this batch: loose batches of 6 and 12
            // indices start at 0 and 6, even with a mesh batch between them.
            DrawOnce(*loose_, std::exchange(nextIndex, nextIndex + count), count);
        }
    }
}
