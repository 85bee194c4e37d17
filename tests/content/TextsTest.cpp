/*
 * Checks the localisation table from three sides: ids quoted in the sources must be in it, its
 * texts must have glyphs in the fonts, and the texts on screen must fit. The screen tests are
 * parameterised by the legs of a Tour. Each plays its leg once per language or size, and the
 * callback reads the shown texts at the stops the tour reports.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "engine/ui/Label.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/localisation/LocalizationData.h"
#include "tests/support/ScreenReader.h"
#include "tests/support/Tour.h"

namespace fs = std::filesystem;
using enum SystemLanguage;

namespace {
// The tests below loop over this list or a part of it, so a language added to the enum is not
// covered until it is added here.
constexpr SystemLanguage Languages[] = {English,    French, Japanese, ChineseSimplified, ChineseTraditional, Korean,
                                        Indonesian, German, Spanish,  Italian,           Portuguese,         Russian};

/// The quoted words of the game's code and content that are shaped like an id, each with a file that has it.
std::map<std::string, std::string> QuotedIds() {
    // Wants a capital, at least one more word character, and then parts that start with a capital
    // or a digit: "Generic.Continue" matches, "player_save.json" does not.
    const std::regex shape(R"([A-Z]\w+(\.[A-Z0-9]\w*)+)");
    std::map<std::string, std::string> ids;
    for (const char* folder :
         {"app", "content", "economy", "flow", "foundation", "match", "meta", "modes", "services", "town", "world"}) {
        // The source folders are looked for beside the content folder. One that is missing makes
        // the iterator throw, so a renamed folder cannot go unnoticed.
        for (const auto& file :
             fs::recursive_directory_iterator(fs::canonical(Content::Folder()).parent_path() / folder)) {
            const auto extension = file.path().extension();
            if (extension != ".cpp" && extension != ".h" && extension != ".json") continue;
            // Splitting at quotes also yields the code between the strings, which the shape has to
            // sort out. The cheap tests for length and a dot come first and spare most pieces the
            // regex. An id of 80 characters or more would be passed over.
            for (const std::string& piece : Split(*Files::Read(file.path()), '"'))
                if (piece.size() < 80 && piece.find('.') != piece.npos && std::regex_match(piece, shape))
                    ids[piece] = file.path().filename();
        }
    }
    return ids;
}

class EveryScreen : public testing::TestWithParam<Tour::Leg> {};
} // namespace

TEST(Texts, EveryIdThatIsUsedIsInTheTable) {
    Sandbox game;
    // Preference keys have the same shape.
    const std::regex notAText(R"((Facebook|LocalStorage|Mixpanel|OrbiskZrk|Pelloq|SaveSync)\..*)");
    const auto ids = QuotedIds();
    // A known id proves that the scan found something. With an empty map the loop below would pass
    // without checking anything.
    ASSERT_TRUE(ids.contains("Generic.Continue"));
    for (const auto& [id, file] : ids)
        EXPECT_TRUE(LocManager::HasLoc(id) || std::regex_match(id, notAText)) << id << " in " << file;
}

TEST(Texts, TheFontsHaveEveryCharacter) {
    for (const SystemLanguage language : Languages) {
        Sandbox game({.language = language});
        const auto label = Object::Create("Label").Add<Label>();
        // The table is declared in the loop's head so that it outlives the rows taken from it.
        for (const auto table = LocalizationData::Load("Localization"); const auto& row : table.locEntries()) {
            LocManager::SetText(label, row.In(language));
            EXPECT_EQ(label->layout().missingGlyphs, 0) << row.ID << " in " << EnumName(language);
        }
    }
}

TEST_P(EveryScreen, HoldsItsTextsInEveryLanguage) {
    for (const SystemLanguage language : Languages) {
        Tour tour(language, {540, 960}, [&](const std::string& stop) {
            for (const ShownText& shown : ShownTexts())
                EXPECT_FALSE(shown.overflows || shown.missingGlyphs || shown.leavesSafeArea)
                    << stop << " in " << EnumName(language) << ": " << shown.text;
        });
        GetParam().play(tour);
    }
}

// The widest and the narrowest phones, in the languages whose words run longest and in one that sets no spaces.
TEST_P(EveryScreen, KeepsItsTextsOnTheWidestAndTheTallestScreens) {
    // These are 3:4 and 3:7, either side of the 9:16 used in the test above.
    for (const Vec2i& size : {Vec2i(540, 720), Vec2i(540, 1260)}) {
        for (const SystemLanguage language : {German, Russian, French, Japanese}) {
            Tour tour(language, size, [&](const std::string& stop) {
                for (const ShownText& shown : ShownTexts())
                    EXPECT_FALSE(shown.overflows || shown.missingGlyphs || shown.leavesSafeArea)
                        << stop << " in " << EnumName(language) << " at " << size.x << "x" << size.y << ": "
                        << shown.text;
            });
            GetParam().play(tour);
        }
    }
}

// The leg's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tour, EveryScreen, testing::ValuesIn(Tour::Legs()),
                         [](const auto& leg) { return leg.param.name; });
