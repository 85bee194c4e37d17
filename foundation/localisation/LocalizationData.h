#pragma once

#include <unordered_map>

#include "engine/Core.h"

/// Every text that a player reads, in twelve languages, and the font for each language.
class LocalizationData {
public:
    /// One text in all its languages.
    struct LocEntry {
        std::string ID;
        std::string English, French, Japanese, ChineseSimplified, ChineseTraditional, Korean, Indonesian, German,
            Spanish, Italian, Portuguese, Russian;

        /// English for a language that the table has no column for.
        const std::string& In(SystemLanguage language) const;
        void Clear() { *this = {.ID = ID}; }
    };

    bool overrideLanguage = true;
    SystemLanguage languageOverride = SystemLanguage::Unknown;
    /// The content folder whose files hold the rows, one file to a feature.
    std::string rowsFolder;
    /// Installed font names. An empty one is the game's own heavy face.
    std::string defaultFont, chineseSFont, chineseTFont, russianFont, japaneseFont, koreanFont, liberationSans;
    FIELDS(overrideLanguage, languageOverride, rowsFolder, defaultFont, chineseSFont, chineseTFont, russianFont,
           japaneseFont, koreanFont, liberationSans)

    /// The data asset at that resource path, with the rows of its folder. A malformed file of rows is logged and left
    /// out.
    static LocalizationData Load(const std::string& resourcePath);
    /// Replaces the rows by those of an export: `{"result": [[id, English, note, French, ...], ...]}`.
    void ParseFromJSONString(std::string_view text);

    /// Of several rows with one id, the first holds. An unknown id gives the empty text.
    std::string Get(const std::string& id) const;
    bool HasLoc(const std::string& id) const { return _entriesMap.contains(id); }
    SystemLanguage CurrentLanguage() const;
    const std::string& GetFont() const;
    const std::vector<LocEntry>& locEntries() const { return _locEntries; }

private:
    void AppendRows(const Json& exported);

    std::vector<LocEntry> _locEntries;
    std::unordered_map<std::string, size_t> _entriesMap;
};
