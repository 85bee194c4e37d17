/*
 * Answers for texts, fonts and number formats from one localisation table. The table loads on
 * first use, unless _SetLocData has put one there already. The language is asked of the table on
 * each call and not stored here, so a change of language shows in the next text that is made.
 * Texts already handed out are copies and stay as they are.
 */
#include "foundation/localisation/LocManager.h"

#include "engine/ui/text/TextLayout.h"
#include "foundation/localisation/LocalizationData.h"

namespace {
RunStatic<std::optional<LocalizationData>> _locData;

/// How each language groups the digits of a count. Spanish leaves four digits together ("1000", "12.000").
struct DigitGroups {
    SystemLanguage language;
    std::string_view separator;
    int shortestGrouped = 4;
};

constexpr std::string_view NarrowNoBreakSpace = "\u202F";

// English must stay first, since Count falls back on the first entry.
constexpr DigitGroups Grouping[] = {
    {SystemLanguage::English, ","},
    {SystemLanguage::French, NarrowNoBreakSpace},
    {SystemLanguage::German, "."},
    {SystemLanguage::Spanish, ".", 5},
    {SystemLanguage::Italian, "."},
    {SystemLanguage::Portuguese, "."},
    {SystemLanguage::Indonesian, "."},
    {SystemLanguage::Russian, NarrowNoBreakSpace},
    {SystemLanguage::Chinese, ","},
    {SystemLanguage::ChineseSimplified, ","},
    {SystemLanguage::ChineseTraditional, ","},
    {SystemLanguage::Japanese, ","},
    {SystemLanguage::Korean, ","},
};

const LocalizationData& Table() {
    if (!*_locData) *_locData = LocalizationData::Load("Localization");
    return **_locData;
}
} // namespace

std::string LocManager::Get(const std::string& id) { return Table().Get(id); }

bool LocManager::HasLoc(const std::string& id) { return Table().HasLoc(id); }

SystemLanguage LocManager::CurrentLanguage() { return Table().CurrentLanguage(); }

void LocManager::UpdateTextFont(TextStyle& label) { label.font = Font(Table().GetFont()); }

std::string LocManager::LevelName(int level) { return Get("Generic.Level") + " " + std::to_string(level); }

std::string LocManager::Mark(std::string_view text) {
    constexpr std::string_view Marks = ":!?;";
    // In the order of Marks, as one index serves both.
    constexpr std::string_view FullWidth[] = {"：", "！", "？", "；"};
    const size_t which = text.empty() ? Marks.npos : Marks.find(text.front());
    // Only the first character is looked at; empty text, or text that begins with no mark, comes
    // back unchanged.
    if (which == Marks.npos) return std::string(text);
    const std::string mark(text.substr(0, 1)), rest(text.substr(1));
    switch (CurrentLanguage()) {
    case SystemLanguage::French: return "\u00A0" + mark + rest;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::Japanese: return std::string(FullWidth[which]) + rest;
    default: return mark + rest;
    }
}

std::string LocManager::Exclaim(std::string_view sentence) {
    const std::string opening = CurrentLanguage() == SystemLanguage::Spanish ? "¡" : "";
    // The sentence comes without its "!", because Mark adds it in the form for the language:
    // "Bravo" gives "¡Bravo!" in Spanish.
    return opening + std::string(sentence) + Mark("!");
}

std::string LocManager::Count(long long number) {
    // A language that the table has no column for reads English, and so writes its numbers as English does.
    const SystemLanguage language = CurrentLanguage();
    const auto* groups = std::ranges::find(Grouping, language, &DigitGroups::language);
    if (groups == std::end(Grouping)) groups = &Grouping[0];

    // The magnitude as unsigned, so that the smallest number has one too.
    const unsigned long long magnitude = number < 0 ? 0ULL - static_cast<unsigned long long>(number) : number;
    const std::string digits = std::to_string(magnitude);
    std::string grouped;
    const bool split = int(digits.size()) >= groups->shortestGrouped;
    for (size_t at = 0; at < digits.size(); ++at) {
        // A separator goes where the number of digits left is a multiple of three: in "12345" that
        // is before the 3, giving "12,345" in English. The check on at keeps "123456" from
        // beginning with one.
        if (split && at > 0 && (digits.size() - at) % 3 == 0) grouped += groups->separator;
        grouped += digits[at];
    }
    return number < 0 ? "-" + grouped : grouped;
}

std::string LocManager::ParseTimespan(TimeSpan span) {
    return Format("{0:#00}:{1:#00}:{2:#00}", span.hours(), span.minutes(), span.seconds());
}

void LocManager::_SetLocData(LocalizationData table) { *_locData = std::move(table); }
