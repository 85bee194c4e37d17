#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Core.h"
#include "engine/render/Texture.h"

class FontFace;
class Sprite;
struct Glyph;

/// A part of a texture.
struct Region {
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};
};

/// Keeps sprites and glyphs, each drawn at about the size it is shown, together on a few large textures, so that a
/// whole screen is a handful of draw calls.
class Atlas {
public:
    /// Where a glyph is, and its box around the pen in ems.
    struct GlyphCell {
        Region region;
        Rect box;
    };

    static Atlas& Shared();

    /// `pixels` is how long the sprite's longer side will be on screen. No texture means nothing to draw.
    Region Find(const Sprite& sprite, float pixels);
    /// `outline` is in ems.
    const GlyphCell& Find(const Glyph& glyph, float pixels, float outline);
    /// Between frames: once too many pages have filled up, starts afresh with what is still shown.
    void Trim();

private:
    struct Page {
        TexturePtr texture;
        /// How high each narrow column of the page is filled.
        std::vector<int> skyline;
    };

    Region Store(int width, int height, const std::vector<uint8_t>& rgba);
    glm::ivec2 Allocate(int width, int height);

    std::vector<Page> pages_;
    std::map<std::pair<std::string, int>, Region> sprites_;
    std::map<std::tuple<const FontFace*, unsigned, int, float>, GlyphCell> glyphs_;
};
