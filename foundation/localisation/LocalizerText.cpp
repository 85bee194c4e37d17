/*
 * Writes a localised text into a label: the font is set first, then the row's text, between its
 * prefix and suffix, is formatted and assigned.
 */
#include "foundation/localisation/LocalizerText.h"

#include "engine/ui/Label.h"
#include "foundation/localisation/LocManager.h"

Ref<Label> LocalizerText::Text() {
    if (!text) text = Get<Label>();
    return text;
}

void LocalizerText::SetLocId(std::string id) {
    locId = std::move(id);
    Apply();
}

std::string LocalizerText::GetFormatedText() {
    LocManager::UpdateTextFont(Text());
    // Joined before formatting, so placeholders in the prefix and suffix are filled too.
    const std::string format = preffix + LocManager::Get(locId) + suffix;
    if (replaces.empty()) return format;
    return FormatList(format, std::vector<FormatArgument>(replaces.begin(), replaces.end()));
}

void LocalizerText::Apply() { Text()->text = GetFormatedText(); }
