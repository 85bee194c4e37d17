/*
 * Submits the draw calls for walls and for the shadows under units. A wall's layout is worked out
 * afresh on every submit from its object's transform, so it keeps no state of its own.
 */
#include "match/board/BoardRenderers.h"

Bounds WallRenderer::bounds() const {
    return Bounds{{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}}.Transformed(object().worldMatrix());
}

void WallRenderer::Submit(DrawList& list) {
    constexpr int MostSegments = 64;
    constexpr float SegmentLength = 0.85f;

    Vec3 size = glm::abs(object().worldScale());
    Quat rotation = object().rotation();
    if (size.z > size.x) {
        std::swap(size.x, size.z);
        rotation *= Euler(0, 90, 0);
    }
    const auto draw = [&](const MeshPtr& mesh, float along, float length) {
        const Vec3 position = object().position() + rotation * Vec3(along, 0, 0);
        list.AddMesh(mesh, Material::Shared("lit"), Compose(position, rotation, {length, size.y, size.z}), {}, {},
                     true);
    };

    const float between = size.x - 2 * size.z;
    // Too short for two posts, so a single post spans the entire length.
    if (between < 0) return draw(post, 0, size.x);
    for (float side : {-0.5f, 0.5f}) draw(post, side * (size.x - size.z), size.z);
    // At least one stone, however small the gap. A gap of 3 gives 3 / 0.85 = 3.5, rounded to 4
    // stones, each 0.75 long.
    const int count = Clamp(RoundToInt(between / SegmentLength), 1, MostSegments);
    for (int i = 0; i < count; ++i)
        draw(segment, between * ((float(i) + 0.5f) / float(count) - 0.5f), between / float(count));
}

void UnitShadow::Submit(DrawList& list) {
    // Just above the connection lines.
    height = 0.07f;
    onGround = true;
    radius = 0.5f * figure->localScale().x;
    opacity = 0.45f;
    BlobShadow::Submit(list);
}
