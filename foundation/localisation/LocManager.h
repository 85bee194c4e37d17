#pragma once

#include "engine/Core.h"

class LocalizationData;
struct TextStyle;

/// Gives the game's texts in the player's language.
namespace LocManager {
/// The empty text for an id that the table lacks.
std::string Get(const std::string& id);
bool HasLoc(const std::string& id);
SystemLanguage CurrentLanguage();

/// Gives a label, on a canvas or in the world, the font of the language. Call it before writing a localised text.
void UpdateTextFont(TextStyle& label);
template <class T>
void UpdateTextFont(const Ref<T>& label) {
    UpdateTextFont(*label);
}

/// Sets the font and then the text: `LocManager::SetText(title, LocManager::Get("Generic.Continue"))`.
template <class T>
void SetText(const Ref<T>& label, std::string text) {
    UpdateTextFont(label);
    label->text = std::move(text);
}

/// "Level 7"
std::string LevelName(int level);
/// What the code puts after a localised word, with the mark that it begins with set as the current language sets it:
/// French has a space that never breaks before ":", "!", "?" and ";", and Chinese and Japanese write them full width.
/// `LocManager::Get("Generic.Reward") + LocManager::Mark(": <sprite=0> ")`
std::string Mark(std::string_view text);
/// A sentence that the code puts together and ends with "!", as the current language sets it: Spanish opens it with
/// "¡" too.
std::string Exclaim(std::string_view sentence);
/// A count with its digits grouped as the current language writes them: "2,450", "2.450", "2 450".
std::string Count(long long number);
/// "02:03:04". Days are dropped.
std::string ParseTimespan(TimeSpan span);

/// Replaces the table in use.
void _SetLocData(LocalizationData table);
} // namespace LocManager
