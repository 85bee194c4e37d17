/*
 * Checks how text is broken into lines, shrunk to its box, parsed for tags and drawn with
 * substitute fonts. LineLengths lays a text out at a fixed size and returns the glyph count of
 * each line, which both line-breaking tests build on. The first of them uses short samples; the
 * second runs the game's own translations through the same helper and matches the counts against
 * the characters that ParseRichText returns. The remaining tests read the fields of a TextLayout
 * directly.
 */
#include "engine/ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/ui/text/RichText.h"
#include "foundation/localisation/LocalizationData.h"
#include "tests/support/Harness.h"

namespace {

/// How many glyphs and pictures each line holds.
std::vector<int> LineLengths(const std::string& text, float width) {
    // Shrinking is off and the height unbounded, so a narrow box can only lead to more lines,
    // never to smaller glyphs.
    const TextLayout layout(text, {.fontSize = 100, .shrinkToFit = false}, {width, TextLayout::Unbounded});
    // Glyphs of one line share a baseline, and y grows upwards, so the descending order puts the
    // top line first. A line without glyphs leaves no entry.
    std::map<float, int, std::greater<>> lines;
    for (const PlacedGlyph& glyph : layout.glyphs) ++lines[glyph.pen.y];
    std::vector<int> lengths;
    for (const auto& [baseline, count] : lines) lengths.push_back(count);
    return lengths;
}

TEST(TextLayout, BreaksLinesAsEachScriptDoes) {
    Sandbox game;
    struct Case {
        std::string text;
        float width;
        std::vector<int> lines;
    };
    for (const auto& [text, width, lines] : {
             // Spaces are not counted: "one tower" gives 3 and 5. Four of the wide characters fit
             // into 410, yet with a full stop in fifth place the fourth moves down as well, giving
             // 3 and 4. Korean breaks at its space, a picture counts as one glyph and stays with
             // its number, and a box narrower than a glyph still takes one per line.
             Case{"one tower", 400, {3, 5}},
             Case{"a\nb<br>c", 900, {1, 1, 1}},
             Case{"占領した建物", 410, {4, 2}},
             Case{"占領した。建物", 410, {3, 4}}, // No line starts with a full stop.
             Case{"占領した建。", 410, {3, 3}},   // Nor with a lone last character.
             Case{"占領した建物", 410, {4, 2}},
             Case{"모든 건물을", 410, {2, 3}},
             Case{"win <sprite=0> 250", 420, {3, 4}},
             Case{"00", 1, {1, 1}},
         })
        EXPECT_EQ(LineLengths(text, width), lines) << text;
}

// Every Chinese and Japanese text of the game, in boxes of many widths: a line never begins with a mark that closes a
// sentence or a clause, and the last line of a paragraph never holds one character alone.
TEST(TextLayout, SetsTheGamesChineseAndJapaneseAsThoseLanguagesDo) {
    constexpr std::u32string_view Closing = U"。、，．！？：；）」』】》!?:;,.)";
    for (const SystemLanguage language :
         {SystemLanguage::Japanese, SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional}) {
        Sandbox game({.language = language});
        for (const auto table = LocalizationData::Load("Localization"); const auto& row : table.locEntries()) {
            const std::string& text = row.In(language);
            // What each glyph is, and whether it opens a paragraph.
            std::vector<std::pair<char32_t, bool>> shown;
            bool opens = true;
            // Blanks are skipped here because the layout places no glyph for them; the line
            // lengths can then be used as offsets into this list. Pictures stay in, whatever their
            // character code.
            for (const StyledCharacter& character : ParseRichText(text, 100)) {
                if (character.code == U'\n') opens = true;
                if (character.sprite.empty() && (character.code <= U' ' || character.code == U'\u3000')) continue;
                // The exchange marks just the first visible character after a line break; blanks
                // in between do not use the mark up.
                shown.emplace_back(character.code, std::exchange(opens, false));
            }
            for (float width = 530; width < 1400; width += 53) {
                const std::vector<int> lengths = LineLengths(text, width);
                size_t first = 0;
                for (size_t line = 0; line < lengths.size() && first < shown.size(); ++line) {
                    const size_t end = first + lengths[line];
                    // A paragraph is over when the text is, or when the next visible character
                    // opens a new one.
                    const bool endsAParagraph = end >= shown.size() || shown[end].second;
                    std::u32string seen;
                    for (size_t at = first; at < end; ++at) seen += shown[at].first;
                    const std::string where = Format("{0} in {1} at {2}, line {3}: {4}", row.ID, EnumName(language),
                                                     width, line + 1, EncodeUtf8(seen));
                    // A line that opens a paragraph is exempt, since the text itself may start
                    // with such a mark.
                    if (!shown[first].second) EXPECT_EQ(Closing.find(shown[first].first), Closing.npos) << where;
                    if (endsAParagraph && !shown[first].second) {
                        int characters = 0;
                        // Closing marks do not count as company: a last line of one character and
                        // a full stop counts 1 and fails.
                        for (size_t at = first; at < end; ++at)
                            characters += Closing.find(shown[at].first) == Closing.npos;
                        EXPECT_GT(characters, 1) << where;
                    }
                    first = end;
                }
            }
        }
    }
}

TEST(TextLayout, ShrinksToFitButNotBelowTheSmallestSize) {
    Sandbox game;
    const TextStyle style{.fontSize = 60};
    EXPECT_EQ(TextLayout("Play", style, {400, 80}).fontSize, 60);

    // The box has height for several lines, so splitting the word would also fit; the one line
    // shows that shrinking is preferred.
    const TextLayout word("Einstellungen", style, {300, 400});
    EXPECT_EQ(word.lineCount, 1) << "shrinks rather than splitting a word";
    EXPECT_LE(word.size.x, 301);
    EXPECT_FALSE(word.overflows);

    const TextLayout essay("Far too many words for such a small box", style, {200, 40});
    // The size stops at 28 even though the text still does not fit, and the layout reports that
    // through overflows.
    EXPECT_EQ(essay.fontSize, 28);
    EXPECT_TRUE(essay.overflows);
}

TEST(TextLayout, ReadsItsTagsAndShowsAnyOthersAsWritten) {
    Sandbox game;
    const TextLayout tagged("a<size=50%>b</size><color=#ff0000>c</color><sprite=1>", {.fontSize = 60}, Vec2(1000));
    ASSERT_EQ(tagged.glyphs.size(), 4u);
    // A percentage is taken from the style's size, 50% of 60, and the closing tag brings back 60
    // for the next glyph.
    EXPECT_EQ(tagged.glyphs[1].size, 30);
    EXPECT_EQ(tagged.glyphs[2].size, 60);
    EXPECT_EQ(tagged.glyphs[2].color, Color::Hex(0xFF0000));
    EXPECT_EQ(tagged.glyphs[3].sprite, "icons/crown");

    // A malformed or unknown tag must come through character by character. The samples are plain
    // ASCII, so their byte count is also their character count.
    for (const std::string text : {"<sprite=99>", "<sprite=../x>", "<size=-5>", "<color=#12>", "<b", "<>"})
        EXPECT_EQ(ParseRichText(text, 60).size(), text.size()) << text;
    EXPECT_EQ(TextLayout("<sprite=0>", {.richText = false}, Vec2(1000)).glyphs.size(), 10u);
}

TEST(TextLayout, BorrowsGlyphsFromOtherFacesAndCountsThoseNobodyHas) {
    Sandbox game;
    // The sample mixes six scripts, so whichever face comes first, nothing may be left without a
    // glyph.
    for (const Font& font : {Font(), Font::Russian(), Font::Korean()})
        EXPECT_EQ(TextLayout("Größe Уровень レベル 关卡 關卡 레벨", {.font = font}, Vec2(2000)).missingGlyphs, 0);
    EXPECT_EQ(TextLayout("a\U0010FFFD", {}, Vec2(500)).missingGlyphs, 1);
    // A sequence cut short becomes one replacement character and the "z" after it survives; the
    // stray last byte becomes another.
    EXPECT_EQ(DecodeUtf8("a\xE3\x81z\xFF"), U"a\uFFFDz\uFFFD");
}

} // namespace
