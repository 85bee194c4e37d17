/*
 * Packs rasterised SVGs and glyphs into large shared texture pages and hands out the region each
 * one occupies. Find rounds the wanted size to a step and looks for an earlier result; on a miss
 * it rasterises, and Store pads the pixels, takes room from Allocate and uploads them. New
 * pictures go only onto the newest page. Trim drops pages and lookups together, because the stored
 * regions point into those pages.
 */
#include "engine/ui/draw/Atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/ui/Sprite.h"
#include "engine/ui/text/Font.h"

namespace {

constexpr int PageSize = 2048, ColumnWidth = 8;
constexpr size_t MaxPages = 3;

RunStatic<Atlas> shared;

/// Rounds a size up to one of a few steps an octave, so that a growing thing is not drawn anew every frame.
int Step(float pixels, float stepsPerOctave, float smallest, float largest) {
    // Written so that a NaN fails the comparison and becomes the smallest size.
    const float size = pixels > smallest ? std::min(pixels, largest) : smallest;
    // With 3 steps an octave, 100 pixels becomes 2 to the power 20/3, or 102. Rounding up can pass
    // the largest size slightly: 640 gives 645.
    return static_cast<int>(std::round(std::exp2(std::ceil(std::log2(size) * stepsPerOctave) / stepsPerOctave)));
}

} // namespace

Atlas& Atlas::Shared() { return *shared; }

Region Atlas::Find(const Sprite& sprite, float pixels) {
    if (TexturePtr own = sprite.texture()) return {std::move(own)};

    const int side = sprite ? Step(pixels, 3, 16, 640) : 1;
    // A sprite that fails to draw keeps its empty region, so it is not attempted again every
    // frame.
    auto [known, isNew] = sprites_.try_emplace({sprite.name(), side});
    Region& region = known->second;
    if (isNew && !sprite) region = Store(1, 1, {255, 255, 255, 255});
    if (isNew && !sprite.svg().empty()) {
        Guarded({}, [&] {
            const Vec2 size = sprite.size();
            // The side is that of the longer edge: a 64 by 32 sprite at side 102 comes out about
            // 102 by 51.
            const TexturePtr drawn = Texture::Decode(sprite.svg(), sprite.name(), side / std::max(size.x, size.y));
            region = Store(drawn->width(), drawn->height(), drawn->pixels());
        });
    }
    return region;
}

const Atlas::GlyphCell& Atlas::Find(const Glyph& glyph, float pixels, float outline) {
    const int em = Step(pixels * 1.1f, 4, 10, 256);
    auto [known, isNew] = glyphs_.try_emplace({glyph.face, glyph.index, em, outline});
    if (!isNew) return known->second;

    // White, in a clear margin that lets the edges fade out under filtering.
    const GlyphBitmap bitmap = glyph.Rasterise(em, outline * em);
    const int width = bitmap.width + 2, height = bitmap.height + 2;
    std::vector<uint8_t> rgba(4 * width * height, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inside = x > 0 && y > 0 && x <= bitmap.width && y <= bitmap.height;
            // Rows are flipped: y = 1 reads the bitmap's last row, and y = bitmap.height reads row
            // 0.
            rgba[4 * (y * width + x) + 3] = inside ? bitmap.coverage[(bitmap.height - y) * bitmap.width + x - 1] : 0;
        }
    }
    // The lower left corner, margin included. A bitmap 30 high with its top at 30 gives 30 + 1 -
    // 32 = -1, one pixel below the baseline. Dividing by em then lets the box serve any text size.
    const Vec2 corner(bitmap.left - 1, bitmap.top + 1 - height);
    const Rect box = Rect::FromCorners(corner / float(em), (corner + Vec2(width, height)) / float(em));
    return known->second = {Store(width, height, rgba), box};
}

void Atlas::Trim() {
    // This ends every reference to a glyph cell, so none may be held across the call.
    if (pages_.size() > MaxPages) *this = Atlas();
}

Region Atlas::Store(int width, int height, const std::vector<uint8_t>& rgba) {
    // The 16 spare pixels leave room for padding and for rounding up to whole columns, so whatever
    // passes fits on an empty page.
    if (width < 1 || height < 1 || std::max(width, height) > PageSize - 16) return {};

    // The edge pixels are repeated once all round, so that filtering never reaches a neighbour.
    std::vector<uint8_t> padded(4 * (width + 2) * (height + 2));
    for (int y = 0; y < height + 2; ++y) {
        const uint8_t* from = &rgba[4 * width * std::clamp(y - 1, 0, height - 1)];
        uint8_t* to = &padded[4 * (width + 2) * y];
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, 4 * width);
        std::memcpy(to + 4 * (width + 1), from + 4 * (width - 1), 4);
    }
    const glm::ivec2 at = Allocate(width + 2, height + 2);
    // Read after Allocate, which may have just added the page.
    const TexturePtr& texture = pages_.back().texture;
    texture->SetPixels(at.x, at.y, width + 2, height + 2, padded);
    const Vec2 corner = Vec2(at) + 1.f;
    return {texture, Rect::FromCorners(corner / float(PageSize), (corner + Vec2(width, height)) / float(PageSize))};
}

// Each skyline entry is the height already used in a strip 8 pixels wide. The picture goes where
// the highest strip beneath it is lowest, the leftmost such place winning a tie; a width of 34
// takes 5 strips.
glm::ivec2 Atlas::Allocate(int width, int height) {
    if (!pages_.empty()) {
        std::vector<int>& skyline = pages_.back().skyline;
        const int span = (width + ColumnWidth - 1) / ColumnWidth;
        glm::ivec2 lowest(0, PageSize);
        for (int first = 0; first + span <= std::ssize(skyline); ++first) {
            const int top = *std::max_element(skyline.begin() + first, skyline.begin() + first + span);
            if (top < lowest.y) lowest = {first, top};
        }
        if (lowest.y + height <= PageSize) {
            // Levels all the strips it covers, so any gaps beneath it are given up.
            std::fill_n(skyline.begin() + lowest.x, span, lowest.y + height);
            return {lowest.x * ColumnWidth, lowest.y};
        }
    }
    pages_.push_back({Texture::WriteOnly(PageSize, PageSize), std::vector<int>(PageSize / ColumnWidth)});
    // Recurses only once, since the new page is empty.
    return Allocate(width, height);
}
