/*
 * Builds the paved rim around a building from textured quads, with a random material and the
 * building's footprint as its size.
 */
#include "town/life/TownProps.h"

#include "town/model/Building.h"

namespace {
/// One stretch of road along an axis, and the part of the picture that it shows.
struct Span {
    float from, to, uvFrom, uvTo;
};

// The pieces meet without gaps: 3 cells give 0 to 0.5, 0.5 to 1.5, 1.5 to 2.5 and 2.5 to 3. The
// end pieces show the outer quarters of the picture, and those between repeat its middle half.
Span SpanOf(int index, int cells) {
    const float at = float(index);
    if (index == 0) return {0, 0.5f, 0, 0.25f};
    return index == cells ? Span{at - 0.5f, at, 0.75f, 1} : Span{at - 0.5f, at + 0.5f, 0.25f, 0.75f};
}
} // namespace

void RoadSprite::Submit(DrawList& list) {
    if (!sharedMaterial) return;
    const Vec3 origin = object().position();
    const auto corner = [&](float x, float z, float u, float v) { return Vertex{origin + Vec3(x, 0, z), {u, v}}; };
    // The pieces are centred on grid lines, and there is one more line than cells.
    for (int i = 0; i <= size.x; ++i) {
        for (int j = 0; j <= size.y; ++j) {
            // Only the rim is paved.
            if (i > 0 && i < size.x && j > 0 && j < size.y) continue;
            const Span x = SpanOf(i, size.x), z = SpanOf(j, size.y);
            const Vertex quad[] = {corner(x.from, z.from, x.uvFrom, z.uvFrom), corner(x.from, z.to, x.uvFrom, z.uvTo),
                                   corner(x.to, z.to, x.uvTo, z.uvTo), corner(x.to, z.from, x.uvTo, z.uvFrom)};
            list.AddQuads(sharedMaterial, quad);
        }
    }
}

void RoadPlacement::CreateRoad() {
    roadSprite->sharedMaterial =
        roadSpritesAssets.at(size_t(Random::Decoration().Range(0, int(roadSpritesAssets.size()))));
    roadSprite->object().SetLocalPosition({0, 0.005f, 0});
    roadSprite->size = {building->FootprintX, building->FootprintY};
}
