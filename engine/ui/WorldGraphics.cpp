/*
 * Draws flat sprites and labels among the models by turning a painter's 2D quads into world-space
 * vertices. Submit works out the plane's origin and axes, drops what is behind the camera or fully
 * transparent, and hands Paint a WorldPainter. Each quad then passes through Emit into the draw
 * list, under a material shared by texture and onTop.
 */
#include "engine/ui/WorldGraphics.h"

#include "engine/ui/draw/Painter.h"

namespace {

/// One material for each texture in use, so that everything on one atlas page is drawn together.
class WorldMaterials {
public:
    // The reference is good only until a later call clears the set, so use it straight away.
    const MaterialPtr& For(const TexturePtr& texture, bool onTop) {
        const std::pair key(texture.get(), onTop);
        if (const auto known = materials_.find(key); known != materials_.end()) return known->second;

        // Materials keep their textures alive, so the set is not left to grow.
        if (materials_.size() >= 64) materials_.clear();
        const MaterialPtr material = Material::Unlit({1, 1, 1, 1}, texture);
        material->state.depthTest = !onTop;
        // Both settings are needed: without a depth test, a model drawn later would still paint
        // over it.
        if (onTop) material->queue = RenderQueue::Overlay;
        return materials_[key] = material;
    }

private:
    std::map<std::pair<const Texture*, bool>, MaterialPtr> materials_;
};
RunStatic<WorldMaterials> materials;

class WorldPainter : public Painter {
public:
    WorldPainter(DrawList& list, Vec3 origin, Vec3 right, Vec3 up, bool onTop)
        : list_(list), origin_(origin), right_(right), up_(up), onTop_(onTop) {}

private:
    void Emit(const TexturePtr& texture, const Corners& positions, const Corners& uvs, Color color) override {
        std::array<Vertex, 4> quad;
        for (size_t i = 0; i < quad.size(); ++i)
            quad[i] = {origin_ + right_ * positions[i].x + up_ * positions[i].y, uvs[i], color};
        list_.AddQuads(materials->For(texture, onTop_), quad);
    }

    DrawList& list_;
    Vec3 origin_, right_, up_;
    bool onTop_;
};

} // namespace

void WorldGraphic::Submit(DrawList& list) {
    const Viewpoint& view = list.viewpoint();
    const Mat4 toWorld = object().worldMatrix();
    Vec3 right = toWorld[0], up = toWorld[1];
    if (billboard) {
        // The axes' lengths carry the object's scale, so a billboard takes the camera's directions
        // but keeps those lengths.
        right = view.right * glm::length(right);
        up = view.up * glm::length(up);
    }
    const Vec3 origin = Vec3(toWorld[3]) + right * offset.x + up * offset.y;
    // An orthographic view does not shrink with distance, so 1 makes the division below do
    // nothing.
    const float depth = view.orthographic ? 1 : glm::dot(origin - view.position, view.forward);
    if (depth <= 0 || color.a <= 0) return;

    WorldPainter painter(list, origin, right, up, onTop);
    // Screen pixels to one local unit, for choosing how finely to draw. With an up axis of length
    // 1, a projection term of 2, a depth of 10 and a screen 1080 high, it is 2 / 10 * 540 = 108.
    painter.pixelsPerUnit = glm::length(up) * view.projection[1][1] / depth * Screen::Size().y / 2;
    Paint(painter);
}

void WorldSprite::Paint(Painter& painter) {
    const float amount = std::min(fillAmount, 1.f);
    const Rect area = Rect::FromCorners(-size / 2.f, size / 2.f), share{0, 0, amount, 1};
    if (sprite.border() != Vec4(0) && !radial) return painter.Sliced(sprite, Within(area, share), borderScale, color);

    // The empty sprite measures 1 by 1 and would be fitted as a square, so it takes the whole area
    // instead.
    const Rect fitted = sprite ? FitInside(area, sprite.size()) : area;
    if (radial)
        painter.Sector(sprite, fitted, amount, false, color);
    else
        painter.Picture(sprite, fitted, color, share);
}

WorldLabel::WorldLabel() {
    billboard = true;
    fontSize = 1;
    minFontSize = 0;
    outline = 0.11f;
    shadow = 0.06f;
}

void WorldLabel::Paint(Painter& painter) {
    const TextLayout& set = layout();
    // Chosen for each axis: the limit where there is one, otherwise the text's own size. A text 3
    // by 1 with only its width limited, to 5, is aligned within 5 by 1.
    const Vec2 frame = glm::mix(set.size, maxSize, glm::lessThan(maxSize, Vec2(TextLayout::Unbounded)));
    painter.Text(set, *this, -frame * AnchorPoint(alignment), color);
}
