/*
 * Finds installed typefaces through Fontconfig, opens them with FreeType and renders their glyphs
 * to coverage bitmaps. A lookup goes from the font to one process-wide library, which keeps opened
 * faces by name, and on to the face, which keeps glyphs by character. Each glyph found points back
 * to its face, and Rasterise needs that face to be still open; the library closes faces only when
 * it is itself destroyed.
 */
#include "engine/ui/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <map>
#include <memory>

#include "engine/Core.h"

/// An open font file.
class FontFace {
public:
    // Takes over the face, which the destructor closes. Copying is deleted because two owners
    // would close it twice.
    explicit FontFace(FT_Face face) : face(face) {}
    FontFace(const FontFace&) = delete;
    ~FontFace() { FT_Done_Face(face); }

    Glyph Find(char32_t character) {
        auto [known, isNew] = glyphs_.try_emplace(character);
        if (isNew) {
            // Index 0 means that the face lacks the character, which is what Glyph::missing tests.
            // That answer is kept like any other.
            const unsigned index = FT_Get_Char_Index(face, character);
            FT_Fixed advance = 0;
            FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
            // The unscaled advance is in font units: 600 in a face of 1000 units per em gives 0.6.
            // The floor of 1 avoids dividing by zero for faces that give no em size.
            known->second = {this, index, static_cast<float>(advance) / std::max<float>(1, face->units_per_EM)};
        }
        return known->second;
    }

    const FT_Face face;

private:
    std::map<char32_t, Glyph> glyphs_;
};

namespace {

const std::string DefaultFace = "M PLUS 2:style=Black";
// Order matters: Font::Find borrows from the first of these that has the character.
const std::string FallBacks[] = {DefaultFace, "Open Sans:style=Extrabold", "Noto Sans CJK SC:style=Bold",
                                 "sans-serif:bold"};

/// The installed faces, opened on first use and kept for the life of the process.
class FontLibrary {
public:
    FontLibrary() : config_(FcInitLoadConfigAndFonts()) { FT_Init_FreeType(&freeType_); }
    ~FontLibrary() {
        // The faces must go first, since FT_Done_FreeType destroys the library they belong to and
        // FT_Done_Face would then work on freed memory.
        faces_.clear();
        FT_Done_FreeType(freeType_);
        if (config_) FcConfigDestroy(config_);
    }

    FontFace* Face(const std::string& name) {
        auto [known, isNew] = faces_.try_emplace(name);
        // A failed name stays in the map as null, so the search and its warning happen once per
        // name.
        if (isNew) known->second = Open(name);
        return known->second.get();
    }

private:
    std::unique_ptr<FontFace> Open(const std::string& name) {
        using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
        if (config_ && wanted) {
            FcConfigSubstitute(config_, wanted.get(), FcMatchPattern);
            FcDefaultSubstitute(wanted.get());
            FcResult result;
            // Fontconfig returns the closest face, not necessarily the one named. The file name
            // read below belongs to this pattern, so it must not be freed and is valid only while
            // `match` lives.
            const Pattern match(FcFontMatch(config_, wanted.get(), &result), FcPatternDestroy);
            FcChar8* file = nullptr;
            int index = 0;
            FT_Face face = nullptr;
            if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
                FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
                if (FT_New_Face(freeType_, reinterpret_cast<const char*>(file), index, &face) == 0)
                    return std::make_unique<FontFace>(face);
            }
        }
        Log::Warning("No installed font matches \"{}\"", name);
        return nullptr;
    }

    FcConfig* config_;
    FT_Library freeType_ = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>> faces_;
};

Glyph FindIn(const std::string& name, char32_t character) {
    static FontLibrary library;
    FontFace* face = library.Face(name);
    return face ? face->Find(character) : Glyph();
}

void Fatten(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    // The stroker takes its radius in 64ths of a pixel, so 1.5 pixels become 96.
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps only the outer border, so the letter grows and stays solid. On success the old glyph
    // is freed and replaced through the pointer.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

} // namespace

Glyph Font::Find(char32_t character) const {
    // The digits and Latin letters of the Chinese and Korean faces are thin beside the game's own.
    const bool keepsGameLook = character < 0x80 && name_.find(" CJK ") != name_.npos;
    const Glyph own = FindIn(name_.empty() || keepsGameLook ? DefaultFace : name_, character);
    if (!own.missing()) return own;
    for (const std::string& name : FallBacks) {
        if (const Glyph borrowed = FindIn(name, character); !borrowed.missing()) return borrowed;
    }
    // No face has the character. This glyph may still have a face, with index 0, so that
    // TextLayout places it and counts it as missing.
    return own;
}

GlyphBitmap Glyph::Rasterise(int pixels, float outline) const {
    FT_Glyph glyph = nullptr;
    // The pixel size is state of the shared face, so it is set before every load. FT_Get_Glyph
    // then copies the glyph out of the face's slot, which the next load reuses.
    if (!face || FT_Set_Pixel_Sizes(face->face, 0, pixels) != 0 ||
        FT_Load_Glyph(face->face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->face->glyph, &glyph) != 0)
        return {};
    if (outline > 0) Fatten(glyph, outline);

    GlyphBitmap result;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        result = {static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left, drawn.top, {}};
        for (int y = 0; y < result.height; ++y) {
            // Rows are copied one at a time because the pitch, the step between rows, can exceed
            // the width.
            const uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
            result.coverage.insert(result.coverage.end(), row, row + result.width);
        }
    }
    // Frees whichever glyph is held now: the bitmap that replaced the outline, or the outline if
    // the conversion failed.
    FT_Done_Glyph(glyph);
    return result;
}
