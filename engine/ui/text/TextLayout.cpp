#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/ui/text/RichText.h"

namespace {

/// A character with its glyph; the advance is in ems of the label's size.
struct Piece : StyledCharacter {
    Glyph glyph;
    float advance = 0;
};

struct Line {
    size_t begin = 0, end = 0;
    float width = 0, scale = 1;
};

struct Paragraphs {
    std::vector<Line> lines;
    bool splitsAWord = false;
    Vec2 size{0};
};

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == U'\u3000'; }
bool IsNoBreakSpace(char32_t code) { return code == U'\u00A0' || code == U'\u202F'; }
bool IsInvisible(char32_t code) { return code < U' ' || code == U'\u200B' || code == U'\uFE0F'; }

/// Chinese and Japanese have no spaces and break between any two characters. Korean breaks at its spaces.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

/// Closing marks, and the small kana and signs that belong to the syllable before them.
bool IsNeverFirst(char32_t code) {
    constexpr std::u32string_view NeverFirst =
        U"!?:;,.%)]}»…‼⁇⁈⁉’”、。，．：；！？％）］｝｣」』】》〉〕〗〙〟ー〜～・々ゝゞヽヾ"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
    return NeverFirst.find(code) != NeverFirst.npos;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverLast = U"([{«‘“（［｛｢「『【《〈〔〖〘〝";
    if (IsSpace(after) || IsNeverFirst(after) || NeverLast.find(before) != NeverLast.npos) return false;
    if (before == U'-') return after > U'9';
    return IsSpace(before) || before == U'\u200B' || IsIdeographic(before) || IsIdeographic(after);
}

std::vector<Piece> Shape(const std::string& text, const TextStyle& style) {
    std::vector<Piece> pieces;
    for (StyledCharacter& character : style.richText ? ParseRichText(text, style.fontSize) : ParsePlainText(text)) {
        Piece piece{std::move(character), {}, 0};
        if (!piece.sprite.empty()) {
            piece.advance = TextLayout::PictureSize;
        } else if (IsSpace(piece.code) || IsNoBreakSpace(piece.code)) {
            piece.advance = piece.code == U'\u3000' ? 1 : 0.27f + style.outline / 2;
        } else if (!IsInvisible(piece.code)) {
            piece.glyph = style.font.Find(piece.code);
            piece.advance = piece.glyph.advance;
        }
        piece.advance *= piece.scale;
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

Line Measure(std::span<const Piece> pieces, size_t begin, size_t end) {
    Line line{begin, end, 0, begin == end ? 1.f : 0.f};
    float pen = 0;
    for (const Piece& piece : pieces.subspan(begin, end - begin)) {
        pen += piece.advance;
        if (!IsSpace(piece.code)) line.width = pen;
        line.scale = std::max(line.scale, piece.scale);
    }
    return line;
}

/// Whether from there to the end of its paragraph there is no more than one character, and the marks that close it: a
/// line that Chinese and Japanese would not leave alone at the end of a paragraph.
bool IsALoneLastCharacter(std::span<const Piece> pieces, size_t from) {
    int characters = 0;
    for (size_t at = from; at < pieces.size() && pieces[at].code != U'\n'; ++at) {
        const char32_t code = pieces[at].code;
        if (pieces[at].sprite.empty() && (IsSpace(code) || IsInvisible(code) || IsNeverFirst(code))) continue;
        if (++characters > 1) return false;
    }
    return true;
}

/// Fills each line greedily. Everything is in ems.
Paragraphs BreakLines(std::span<const Piece> pieces, float width, const TextStyle& style) {
    Paragraphs result;
    // The last two places where the line may break, the later one last.
    size_t begin = 0, lastBreak = 0, breakBefore = 0;
    float pen = 0;
    const auto endLine = [&](size_t end, size_t next) {
        result.lines.push_back(Measure(pieces, begin, end));
        begin = lastBreak = breakBefore = next;
        pen = 0;
    };
    for (size_t at = 0; at < pieces.size();) {
        const Piece& piece = pieces[at];
        // A coin stays on the line of its amount.
        const bool isAmount = at >= 2 && !pieces[at - 2].sprite.empty() && piece.code >= U'0' && piece.code <= U'9';
        if (at > begin && !isAmount && MayBreakBetween(pieces[at - 1].code, piece.code))
            breakBefore = std::exchange(lastBreak, at);
        if (piece.code == U'\n') {
            endLine(at, at + 1);
            at = begin;
        } else if (style.wrap && at > begin && !IsSpace(piece.code) && pen + piece.advance > width) {
            result.splitsAWord |= lastBreak == begin;
            if (lastBreak > begin) {
                at = lastBreak;
                // Between characters that set no spaces, the last one of a paragraph takes another with it.
                if (breakBefore > begin && IsIdeographic(pieces[at].code) && IsALoneLastCharacter(pieces, at))
                    at = breakBefore;
            } else {
                // A word too long for the line is cut anywhere, but neither before a mark that closes it nor before
                // the last letter of its paragraph.
                while (at > begin + 1 && (IsNeverFirst(pieces[at].code) || IsALoneLastCharacter(pieces, at))) --at;
            }
            endLine(at, at);
        } else {
            pen += piece.advance;
            ++at;
        }
    }
    endLine(pieces.size(), pieces.size());

    for (const Line& line : result.lines)
        result.size = {std::max(result.size.x, line.width), result.size.y + line.scale * style.lineSpacing};
    return result;
}

} // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style, Vec2 box) : fontSize(style.fontSize) {
    if (!(fontSize > 0)) return;
    const std::vector<Piece> pieces = Shape(text, style);
    const float smallest = style.shrinkToFit ? std::clamp(style.minFontSize, fontSize / 20, fontSize) : fontSize;

    Paragraphs set;
    for (;; fontSize = std::max(smallest, fontSize * 0.95f)) {
        const Vec2 room = box / fontSize + 0.01f;
        set = BreakLines(pieces, room.x, style);
        // The gap above the first line and below the last is empty, so it may stick out.
        overflows = !pieces.empty() && (set.size.x > room.x || set.size.y - (style.lineSpacing - 1) > room.y);
        if ((!overflows && !set.splitsAWord) || fontSize <= smallest) break;
    }
    size = set.size * fontSize;
    lineCount = static_cast<int>(set.lines.size());

    const Vec2 align = AnchorPoint(style.alignment);
    const Vec2 frame(box.x < Unbounded ? box.x : size.x, box.y < Unbounded ? box.y : size.y);
    float top = (frame.y - size.y) * align.y + size.y;
    for (const Line& line : set.lines) {
        const float em = line.scale * fontSize, height = em * style.lineSpacing;
        endPen = {(frame.x - line.width * fontSize) * align.x, top - height / 2 - (Midline - style.shadow / 2) * em};
        for (const Piece& piece : std::span(pieces).subspan(line.begin, line.end - line.begin)) {
            if (piece.glyph.face || !piece.sprite.empty())
                glyphs.push_back({piece.glyph, piece.sprite, endPen, piece.scale * fontSize, piece.color});
            missingGlyphs += piece.glyph.face && piece.glyph.missing();
            endPen.x += piece.advance * fontSize;
        }
        top -= height;
    }
}

const TextLayout& CachedTextLayout::Get(const std::string& text, const TextStyle& style, Vec2 box) {
    if (box != box_ || text != text_ || style != style_) {
        layout_ = TextLayout(text, style, box);
        text_ = text;
        style_ = style;
        box_ = box;
    }
    return layout_;
}
