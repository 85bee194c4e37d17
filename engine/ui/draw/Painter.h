#pragma once

#include <array>

#include "engine/ui/draw/Atlas.h"

struct TextLayout;
struct TextStyle;

/// The part of `area` that `share` gives in fractions of it.
Rect Within(const Rect& area, const Rect& share);
/// The largest centred part of `area` that has the proportions of `size`.
Rect FitInside(const Rect& area, Vec2 size);

/// Turns sprites and texts into flat quads. A subclass puts them on the screen or into the world.
class Painter {
public:
    /// Clockwise from the lower left.
    using Corners = std::array<Vec2, 4>;

    virtual ~Painter() = default;

    /// About how many screen pixels one unit covers, which decides how finely things are drawn.
    float pixelsPerUnit = 1;

    void Quad(const Region& region, const Rect& area, Color color);
    /// Shows `share` of the sprite, in the place it has when the whole sprite fills `area`.
    void Picture(const Sprite& sprite, const Rect& area, Color color, const Rect& share = {0, 0, 1, 1});
    /// A picture centred on a point and reaching `right` and `up` each way from it.
    void Turned(const Sprite& sprite, float pixels, Vec2 center, Vec2 right, Vec2 up, Color color);
    void Sliced(const Sprite& sprite, const Rect& area, float borderScale, Color color);
    /// A slice of the picture, as of a pie, from the top.
    void Sector(const Sprite& sprite, const Rect& area, float amount, bool anticlockwise, Color color);
    void Text(const TextLayout& layout, const TextStyle& style, Vec2 origin, Color color);

protected:
    virtual void Emit(const TexturePtr& texture, const Corners& positions, const Corners& uvs, Color color) = 0;

private:
    Region Find(const Sprite& sprite, const Rect& area) const;
};
