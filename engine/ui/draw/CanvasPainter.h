#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/draw/Painter.h"

/// Draws all canvases over the cameras, in one call for each run of quads that share a texture and a clip.
class CanvasPainter : private Painter {
public:
    void Draw();

private:
    struct Corner {
        Vec2 position, uv;
        Color32 color;
    };
    struct Batch {
        TexturePtr texture;
        Rect clip;
        size_t firstIndex = 0, indexCount = 0;
    };

    void Emit(const TexturePtr& texture, const Corners& positions, const Corners& uvs, Color color) override;
    void Flush();

    Mat4 toScreen_{1};
    Rect clip_;
    float alpha_ = 1;
    std::vector<Corner> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;
    gl::Geometry geometry_{{sizeof(Corner),
                            {{2, offsetof(Corner, position)},
                             {2, offsetof(Corner, uv)},
                             {4, offsetof(Corner, color), gl::Attribute::Bytes}}}};
};
