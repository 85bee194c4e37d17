/*
 * Loads the table of texts and picks from it by id and language. Load reads the settings first,
 * because they name the folder of row files, and then adds the rows of each file in turn. Rows sit
 * in a vector, and a map leads from an id to its index there, so the vector may grow without
 * upsetting the map. Text and font both follow CurrentLanguage.
 */
#include "foundation/localisation/LocalizationData.h"

const std::string& LocalizationData::LocEntry::In(SystemLanguage language) const {
    switch (language) {
    case SystemLanguage::French: return French;
    case SystemLanguage::Japanese: return Japanese;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return ChineseSimplified;
    case SystemLanguage::ChineseTraditional: return ChineseTraditional;
    case SystemLanguage::Korean: return Korean;
    case SystemLanguage::Indonesian: return Indonesian;
    case SystemLanguage::German: return German;
    case SystemLanguage::Spanish: return Spanish;
    case SystemLanguage::Italian: return Italian;
    case SystemLanguage::Portuguese: return Portuguese;
    case SystemLanguage::Russian: return Russian;
    default: return English;
    }
}

LocalizationData LocalizationData::Load(const std::string& resourcePath) {
    LocalizationData table;
    Content::Load(resourcePath + ".json", table);
    for (const std::string& file : Content::List(table.rowsFolder)) {
        // Caught for each file, so one with malformed JSON does not keep the rest from loading.
        try {
            table.AppendRows(Json::Parse(Content::Text(file)));
        } catch (const JsonError& error) {
            Log::Error("{}: {}", file, error.what());
        }
    }
    return table;
}

void LocalizationData::ParseFromJSONString(std::string_view text) {
    _locEntries.clear();
    _entriesMap.clear();
    AppendRows(Json::Parse(text));
}

void LocalizationData::AppendRows(const Json& exported) {
    for (const Json& row : exported["result"].AsArray()) {
        // Cells are matched to the fields of LocEntry by position, so a new language must keep
        // both orders alike.
        const auto cell = [&](size_t index) { return FromJson<std::string>(row[index]); };
        if (cell(0).empty()) continue;

        // Cell 2 is a note for the translators.
        _locEntries.push_back({cell(0), cell(1), cell(3), cell(4), cell(5), cell(6), cell(7), cell(8), cell(9),
                               cell(10), cell(11), cell(12), cell(13)});
        // try_emplace keeps the index of an earlier row with this id. The later row still stands
        // in locEntries, but Get does not reach it.
        _entriesMap.try_emplace(cell(0), _locEntries.size() - 1);
    }
}

std::string LocalizationData::Get(const std::string& id) const {
    const auto found = _entriesMap.find(id);
    // A known id with an empty cell gives empty text; English does not step in.
    return found == _entriesMap.end() ? std::string() : _locEntries[found->second].In(CurrentLanguage());
}

SystemLanguage LocalizationData::CurrentLanguage() const {
    return overrideLanguage ? languageOverride : Application::Language();
}

const std::string& LocalizationData::GetFont() const {
    switch (CurrentLanguage()) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return chineseSFont;
    case SystemLanguage::ChineseTraditional: return chineseTFont;
    case SystemLanguage::Russian: return russianFont;
    case SystemLanguage::Japanese: return japaneseFont;
    case SystemLanguage::Korean: return koreanFont;
    case SystemLanguage::Portuguese:
    case SystemLanguage::French:
    case SystemLanguage::Spanish:
    case SystemLanguage::German: return liberationSans;
    default: return defaultFont;
    }
}
