#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Core.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/text/Font.h"

/// How a text is set. Labels on a canvas and in the world have these as their own fields.
struct TextStyle {
    Font font;
    float fontSize = 48;
    /// Shrinking to fit stops here.
    float minFontSize = 28;
    Anchor alignment = Anchor::Center;
    float lineSpacing = 1.2f;
    bool wrap = true;
    bool shrinkToFit = true;
    /// Off for anything a player typed.
    bool richText = true;
    /// The outline's thickness, and how far it drops below the letters, in ems.
    float outline = 0, shadow = 0;
    Color outlineColor = Color(0.15f, 0.19f, 0.3f, 1);

    bool operator==(const TextStyle&) const = default;
};

/// A glyph or an inline picture at its pen position on the baseline, from the lower left of the text's box.
struct PlacedGlyph {
    Glyph glyph;
    std::string sprite;
    Vec2 pen{0};
    float size = 0;
    std::optional<Color> color;
};

/// A text broken into lines and fitted to a box. Needs no window.
struct TextLayout {
    /// A box side that never makes the text wrap or shrink. The text then starts at that side's origin.
    static constexpr float Unbounded = 1e9f;
    /// The side of an inline picture, and the height of the middle of a capital, in ems.
    static constexpr float PictureSize = 1.15f, Midline = 0.365f;

    TextLayout() = default;
    TextLayout(const std::string& text, const TextStyle& style, Vec2 box);

    std::vector<PlacedGlyph> glyphs;
    Vec2 size{0};
    /// Where a further character would go.
    Vec2 endPen{0};
    float fontSize = 0;
    int lineCount = 0;
    int missingGlyphs = 0;
    bool overflows = false;
};

/// Keeps a layout until its text, style or box changes.
class CachedTextLayout {
public:
    const TextLayout& Get(const std::string& text, const TextStyle& style, Vec2 box);

private:
    std::string text_;
    TextStyle style_;
    Vec2 box_{-1};
    TextLayout layout_;
};
