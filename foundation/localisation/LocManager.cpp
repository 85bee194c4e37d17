#include "foundation/localisation/LocManager.h"

#include "engine/ui/text/TextLayout.h"
#include "foundation/localisation/LocalizationData.h"

namespace {
RunStatic<std::optional<LocalizationData>> _locData;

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

std::string LocManager::ParseTimespan(TimeSpan span) {
    return Format("{0:#00}:{1:#00}:{2:#00}", span.hours(), span.minutes(), span.seconds());
}

void LocManager::_SetLocData(LocalizationData table) { *_locData = std::move(table); }
