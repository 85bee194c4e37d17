/*
 * Turns all shown graphics into one list of screen-space quads, then draws that list batch by
 * batch. For each graphic, Draw first sets the transform, clip and alpha; the graphic's Paint then
 * calls the Painter methods, which end in Emit, and Emit reads that shared state. Nothing reaches
 * the screen until Flush uploads the collected vertices once and draws the batches in painting
 * order.
 */
#include "engine/ui/draw/CanvasPainter.h"

#include "engine/ui/Canvas.h"

namespace {

/// The scale to draw an object's art for. It ignores pops and squashes, which would each need art of their own.
float RestingScale(float scale) { return scale < 0.55f ? 0.5f : scale < 1.3f ? 1 : scale < 1.8f ? 1.5f : 2.5f; }

} // namespace

void CanvasPainter::Draw() {
    for (const ShownGraphic& shown : ShownGraphics()) {
        if (shown.alpha * shown.graphic->color.a <= 0) continue;
        toScreen_ = shown.graphic->object().worldMatrix();
        clip_ = shown.clip;
        alpha_ = shown.alpha;
        const float scale = std::max(glm::length(Vec2(toScreen_[0])), glm::length(Vec2(toScreen_[1])));
        // The canvas scale is divided out so that only the object's own scale is rounded. With a
        // canvas scale of 2 and a total scale of 2.2, the object's 1.1 rests at 1 and art is drawn
        // for 2 pixels per unit.
        pixelsPerUnit = shown.canvasScale * RestingScale(scale / shown.canvasScale);
        if (scale > 0) Guarded(shown.graphic, [&] { shown.graphic->Paint(*this); });
    }
    Flush();
    // Must follow Flush: the queued quads hold places on the atlas pages, which Trim may start
    // afresh.
    Atlas::Shared().Trim();
}

void CanvasPainter::Emit(const TexturePtr& texture, const Corners& positions, const Corners& uvs, Color color) {
    Corners points;
    Vec2 low(INFINITY), high(-INFINITY);
    for (size_t i = 0; i < points.size(); ++i) {
        points[i] = toScreen_ * Vec4(positions[i], 0, 1);
        low = glm::min(low, points[i]);
        high = glm::max(high, points[i]);
    }
    if (glm::any(glm::lessThan(high, clip_.min())) || glm::any(glm::greaterThan(low, clip_.max()))) return;

    // Only the last batch may grow. Joining an earlier one with the same texture would draw this
    // quad beneath what was painted in between.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_)
        batches_.push_back({texture, clip_, indices_.size()});
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
        indices_.push_back(static_cast<uint32_t>(vertices_.size()) + corner);
    batches_.back().indexCount += 6;
    color.a *= alpha_;
    for (size_t i = 0; i < points.size(); ++i) vertices_.push_back({points[i], uvs[i], color});
}

void CanvasPainter::Flush() {
    if (batches_.empty()) return;
    // A model's icon is drawn when it is first bound, which must not happen under our clip or program.
    for (const Batch& batch : batches_) batch.texture->Bind(0);

    gl::Apply({Blend::Alpha, Cull::Off, false, false});
    gl::Program& program = gl::Program::Get("canvas");
    program.Use();
    program.Set("_ScreenSize", Screen::Size());
    geometry_.Upload(vertices_, indices_);
    for (const Batch& batch : batches_) {
        // Rounds the edges, not the size, so clips that share an edge still meet: 10.4 to 20.6
        // becomes 10 to 21, 11 pixels wide.
        const glm::ivec2 low(glm::round(batch.clip.min())), high(glm::round(batch.clip.max()));
        gl::Scissor(low.x, low.y, high.x - low.x, high.y - low.y);
        program.Set("_MainTex", *batch.texture);
        geometry_.Draw(batch.firstIndex, batch.indexCount);
    }
    gl::NoScissor();
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}
