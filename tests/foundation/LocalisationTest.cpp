/*
 * Tests the lookup of translated texts, first with a small table made here and then with the
 * shipped one. UseTable parses a table and installs it in LocManager, whose state is shared, so a
 * test calls it again whenever it changes language. The tests on shipped data load the table
 * directly and walk its rows, looking for repeated ids, empty cells, lost placeholders and bad
 * line breaks.
 */
#include <regex>
#include <set>

#include "engine/ui/Label.h"
#include "engine/ui/text/RichText.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/localisation/LocalizationData.h"
#include "foundation/localisation/LocalizerText.h"
#include "tests/support/Harness.h"

using enum SystemLanguage;

namespace {
// Each cell holds the name of its own column, so a wrong column shows up in the failure message.
// The other rows are edge cases: a repeated id, an empty id, an empty row, and a row that stops
// after its English cell.
void UseTable(SystemLanguage language) {
    LocalizationData table;
    table.languageOverride = language;
    table.koreanFont = "Hangul";
    table.ParseFromJSONString(R"({"result": [
        ["Hello", "en", "note", "", "ja", "zh-s", "zh-t", "ko", "id", "de", "es", "it", "pt", "ru"],
        ["Hello", "second"], ["", "no id"], [], ["Coins", "{0} coins"]]})");
    LocManager::_SetLocData(table);
}

// Collects the opening brace and first digit of each placeholder, so "{1} of {0}" gives "{0" and
// "{1". Being a set, it ignores order and repeats, which a translation may change freely, and the
// pattern stops before any format that follows the digit.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}
} // namespace

TEST(Localisation, EachLanguageReadsItsOwnCellOfTheFirstRow) {
    Sandbox game;
    // French has an empty cell and is expected to stay empty, not to fall back to English. Dutch
    // and Unknown have no column and do fall back. Plain Chinese reads the simplified column. The
    // text "second" must not turn up, because the first row with an id wins.
    for (auto [language, text] : {std::pair{English, "en"},
                                  {French, ""},
                                  {Japanese, "ja"},
                                  {Chinese, "zh-s"},
                                  {ChineseSimplified, "zh-s"},
                                  {ChineseTraditional, "zh-t"},
                                  {Korean, "ko"},
                                  {Indonesian, "id"},
                                  {German, "de"},
                                  {Spanish, "es"},
                                  {Italian, "it"},
                                  {Portuguese, "pt"},
                                  {Russian, "ru"},
                                  {Dutch, "en"},
                                  {Unknown, "en"}}) {
        UseTable(language);
        EXPECT_EQ(LocManager::Get("Hello"), text) << EnumName(language);
    }
    EXPECT_EQ(LocManager::Get("Missing"), "");
    EXPECT_FALSE(LocManager::HasLoc(""));
    // The sum is one day, two hours, three minutes and four seconds (184 = 3 x 60 + 4). The whole
    // day is dropped from the result.
    EXPECT_EQ(LocManager::ParseTimespan(TimeSpan::FromSeconds(86400 + 2 * 3600 + 184)), "02:03:04");
}

TEST(Localisation, ALocalizerFormatsItsRowAndSetsTheFont) {
    Sandbox game;
    UseTable(English);
    Object& object = Object::Create("text");
    const auto label = object.Add<Label>();
    const auto localizer = object.Add<LocalizerText>();
    localizer->preffix = "+";
    localizer->SetLocId("Coins");
    // With no replacement given, the placeholder stays in the text as it is.
    EXPECT_EQ(label->text, "+{0} coins");

    localizer->replaces = {"5"};
    // Switching the object off and on makes the localizer format its row again with the new
    // replacements.
    object.SetActive(false).SetActive(true);
    EXPECT_EQ(label->text, "+5 coins");

    UseTable(Korean);
    localizer->SetLocId("Hello");
    EXPECT_EQ(label->text, "+ko");
    EXPECT_EQ(label->font.name(), "Hangul");
}

TEST(Localisation, TheShippedTableFollowsTheDeviceAndIsComplete) {
    Sandbox game({.language = French});
    EXPECT_EQ(LocManager::LevelName(7), "Niveau 7");

    const LocalizationData table = LocalizationData::Load("Localization");
    EXPECT_EQ(game.Logged("texts/"), 0);
    std::set<std::string> ids;
    for (const auto& row : table.locEntries()) {
        // insert reports false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(row.ID).second) << row.ID << " is there twice";
        for (auto language : {English, French, Japanese, ChineseSimplified, ChineseTraditional, Korean, Indonesian,
                              German, Spanish, Italian, Portuguese, Russian}) {
            EXPECT_NE(row.In(language), "") << row.ID << " in " << EnumName(language);
            // English is the reference: a translation that lost or added a placeholder would show
            // a raw brace or drop a number.
            EXPECT_EQ(Placeholders(row.In(language)), Placeholders(row.English))
                << row.ID << " in " << EnumName(language);
        }
    }
}

TEST(Localisation, CountsAreGroupedAsEachLanguageWritesThem) {
    Sandbox game;
    constexpr std::string_view narrow = "\u202F";
    struct Case {
        SystemLanguage language;
        long long number;
        std::string shown;
    };
    for (const auto& [language, number, shown] : std::vector<Case>{
             {English, 2450, "2,450"},
             {English, 999, "999"},
             {English, -1234567, "-1,234,567"},
             {English, std::numeric_limits<long long>::min(), "-9,223,372,036,854,775,808"},
             {French, 2450, fmt::format("2{}450", narrow)},
             {Russian, 1000000, fmt::format("1{0}000{0}000", narrow)},
             {German, 2133, "2.133"},
             {Italian, 1000, "1.000"},
             {Spanish, 2450, "2450"},
             {Spanish, 12000, "12.000"},
             {Japanese, 2450, "2,450"},
             {Dutch, 2450, "2,450"},
         }) {
        UseTable(language);
        EXPECT_EQ(LocManager::Count(number), shown) << EnumName(language) << " " << number;
    }
}

// Russian keeps a word of one letter on the line of the word that it leads, and a dash on the line of the word before
// it.
TEST(Localisation, TheShippedRussianTextsBindTheirShortWordsAndDashes) {
    Sandbox game({.language = Russian});
    EXPECT_EQ(LocManager::Get("Shop.DailyCoins"), "{0} монет в\u00A0день");
    constexpr std::u32string_view Short = U"ВвСсКкИиОоУуАаЯя";
    // The init-statement keeps the table alive for as long as the loop walks its rows.
    for (const auto table = LocalizationData::Load("Localization"); const auto& row : table.locEntries()) {
        // Decoding gives one element per letter, where UTF-8 needs two bytes for a Cyrillic one.
        // The added space lets a word at the very start match as well, and makes text[at - 1]
        // valid from at = 1. A no-break space differs from U' ', so bound words pass.
        const std::u32string text = U" " + DecodeUtf8(row.Russian);
        for (size_t at = 1; at + 1 < text.size(); ++at) {
            EXPECT_FALSE(text[at - 1] == U' ' && Short.find(text[at]) != Short.npos && text[at + 1] == U' ')
                << row.ID << ": " << row.Russian;
            EXPECT_FALSE(text[at - 1] == U' ' && text[at] == U'—') << row.ID << ": " << row.Russian;
        }
    }
}
