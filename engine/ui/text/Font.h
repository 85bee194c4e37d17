#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One glyph's coverage, rows from the top; `left` and `top` lead from the pen on the baseline to its corner.
struct GlyphBitmap {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

class FontFace;

/// A character as one installed face draws it. The advance is in ems.
struct Glyph {
    FontFace* face = nullptr;
    unsigned index = 0;
    float advance = 0;

    bool missing() const { return index == 0; }
    /// Draws the glyph `pixels` to the em, fattened all round by `outline` pixels.
    GlyphBitmap Rasterise(int pixels, float outline) const;
};

/// A typeface by its installed name, such as "Open Sans:style=Extrabold". Characters it lacks come from the other
/// faces the game installs, so any font shows any language.
class Font {
public:
    /// The game's heavy rounded face.
    Font() = default;
    explicit Font(std::string name) : name_(std::move(name)) {}

    static Font Russian() { return Font("Open Sans:style=Extrabold"); }
    static Font ChineseSimplified() { return Font("Noto Sans CJK SC:style=Bold"); }
    static Font ChineseTraditional() { return Font("Noto Sans CJK TC:style=Bold"); }
    static Font Korean() { return Font("Noto Sans CJK KR:style=Bold"); }

    const std::string& name() const { return name_; }
    Glyph Find(char32_t character) const;

    bool operator==(const Font&) const = default;

private:
    std::string name_;
};
