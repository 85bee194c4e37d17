/*
 * Cuts sprites and texts into textured four-cornered pieces and hands each to the subclass through
 * Emit. Sizes in units are multiplied by pixelsPerUnit before the atlas is asked for art, so that
 * value must be set before painting. Shapes are worked out as fractions of a rectangle, and the
 * same fractions then pick both the place on screen and the part of the atlas region.
 */
#include "engine/ui/draw/Painter.h"

#include <algorithm>

#include "engine/ui/Sprite.h"
#include "engine/ui/text/TextLayout.h"

namespace {

Painter::Corners CornersOf(const Rect& area) {
    const Vec2 low = area.min(), high = area.max();
    return {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)};
}

Vec2 PointIn(const Rect& area, Vec2 share) { return area.min() + area.size() * share; }

/// Where a clock hand, this far through its turn, meets the edge of the unit square.
Vec2 OnSquare(float turn) {
    // Sine gives x and cosine y, so turn 0 points up and growing turns run clockwise. Dividing by
    // the longer component pushes the point out to the edge: a turn of 0.125 gives (1, 1), the
    // upper right corner.
    const float angle = glm::radians(360 * turn);
    const Vec2 way(std::sin(angle), std::cos(angle));
    return 0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y));
}

} // namespace

Rect Within(const Rect& area, const Rect& share) {
    return Rect::FromCorners(PointIn(area, share.min()), PointIn(area, share.max()));
}

// The tighter axis decides. A 20 by 20 size in a 100 by 50 area fits 5 and 2.5 times, so the
// result is 50 by 50.
Rect FitInside(const Rect& area, Vec2 size) {
    const Vec2 fits = area.size() / size, half = size * std::min(fits.x, fits.y) / 2.f;
    return Rect::FromCorners(area.center() - half, area.center() + half);
}

Region Painter::Find(const Sprite& sprite, const Rect& area) const {
    return Atlas::Shared().Find(sprite, std::max(area.width, area.height) * pixelsPerUnit);
}

void Painter::Quad(const Region& region, const Rect& area, Color color) {
    if (region.texture && area.width > 0 && area.height > 0)
        Emit(region.texture, CornersOf(area), CornersOf(region.uv), color);
}

void Painter::Picture(const Sprite& sprite, const Rect& area, Color color, const Rect& share) {
    // Art is chosen for the whole area, not the share, so a bar that fills up keeps asking for the
    // same size.
    const Region region = Find(sprite, area);
    Quad({region.texture, Within(region.uv, share)}, Within(area, share), color);
}

void Painter::Turned(const Sprite& sprite, float pixels, Vec2 center, Vec2 right, Vec2 up, Color color) {
    // Here `pixels` already counts screen pixels and is not multiplied by pixelsPerUnit.
    const Region region = Atlas::Shared().Find(sprite, pixels);
    const Corners corners{center - right - up, center - right + up, center + right + up, center + right - up};
    if (region.texture) Emit(region.texture, corners, CornersOf(region.uv), color);
}

void Painter::Sliced(const Sprite& sprite, const Rect& area, float borderScale, Color color) {
    const Vec4 border = sprite.border();
    const Vec2 size = sprite.size(), low(border.x, border.w), high(border.z, border.y);
    // Corners that do not fit shrink on both axes alike, so that they stay round.
    const Vec2 room = area.size() / glm::max(low + high, 0.001f);
    // If the borders add up to 40 in an area 30 wide, room.x is 0.75, and at that scale they just
    // fit. The small floor above keeps a sprite without borders from dividing by zero.
    const float scale = std::min({borderScale, room.x, room.y});
    const Region region = Atlas::Shared().Find(sprite, std::max(size.x, size.y) * scale * pixelsPerUnit);

    // Four cuts on each axis bound three cells. Corners keep their scaled size while the middle
    // cells stretch. A border of zero gives cells without width or height, which Quad drops.
    const Vec2 places[] = {area.min(), area.min() + low * scale, area.max() - high * scale, area.max()};
    const Vec2 shares[] = {Vec2(0), low / size, 1.f - high / size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const Vec2* cuts) {
                return Rect::FromCorners({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y});
            };
            Quad({region.texture, Within(region.uv, cell(shares))}, cell(places), color);
        }
    }
}

void Painter::Sector(const Sprite& sprite, const Rect& area, float amount, bool anticlockwise, Color color) {
    const Region region = Find(sprite, area);
    const float way = anticlockwise ? -1 : 1;
    // Each step covers up to a quarter turn with the centre and three edge points. The middle
    // point of a full quarter is a corner of the square, so the quad fills that quarter exactly.
    // For an amount of 0.4 the second step has edges at 0.25, 0.375 and 0.4.
    for (float from = 0; region.texture && from < amount; from += 0.25f) {
        const auto edge = [&](float turn) { return OnSquare(way * std::min(from + turn, amount)); };
        Corners positions{Vec2(0.5f), edge(0), edge(0.125f), edge(0.25f)}, uvs;
        for (size_t i = 0; i < positions.size(); ++i) {
            // The uv must be taken first, because the next line overwrites the unit-square
            // position it is derived from.
            uvs[i] = PointIn(region.uv, positions[i]);
            positions[i] = PointIn(area, positions[i]);
        }
        Emit(region.texture, positions, uvs, color);
    }
}

void Painter::Text(const TextLayout& layout, const TextStyle& style, Vec2 origin, Color color) {
    const auto letter = [&](const PlacedGlyph& placed, float outline, float drop, Color ink) {
        const auto& cell = Atlas::Shared().Find(placed.glyph, placed.size * pixelsPerUnit, outline);
        const Vec2 pen = origin + placed.pen - Vec2(0, drop * placed.size);
        ink.a *= color.a;
        Quad(cell.region, Rect::FromCorners(pen + cell.box.min() * placed.size, pen + cell.box.max() * placed.size),
             ink);
    };

    // Every outline goes under every letter, or it would bite into the letter before.
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (!placed.sprite.empty()) continue;
        if (style.shadow > 0) letter(placed, style.outline, style.shadow, style.outlineColor);
        if (style.outline > 0) letter(placed, style.outline, 0, style.outlineColor);
    }
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (placed.sprite.empty()) {
            // Alpha is 1 here because `letter` multiplies by the label's alpha itself; passing
            // color.a would count it twice, making 0.5 into 0.25.
            letter(placed, 0, 0, placed.color.value_or(Color(color.r, color.g, color.b, 1)));
            continue;
        }
        const Sprite sprite(placed.sprite);
        const float side = TextLayout::PictureSize * placed.size;
        // Centres the picture at the height above the pen that TextLayout also uses to set the
        // baseline below the middle of a line. A picture at the line's largest scale therefore
        // sits in the line's middle.
        const Vec2 corner =
            origin + placed.pen + Vec2(0, (TextLayout::Midline - style.shadow / 2) * placed.size - side / 2);
        Picture(sprite, FitInside(Rect::FromCorners(corner, corner + side), sprite.size()), Color(1, 1, 1, color.a));
    }
}
