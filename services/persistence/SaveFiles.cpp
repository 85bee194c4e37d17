#include "services/persistence/SaveFiles.h"

#include "engine/Core.h"

namespace {
RunStatic<int> resetCount;
}

const std::string& ProjectSettings::SaveFolder() { return DataFolder::Path(); }

SaveFile::SaveFile(std::string key)
    : path_(DataFolder::PathOf(key + ".json")),
      lateCopyPath_(path_ + ".cloud"),
      unconfirmedKey_("Unconfirmed." + key) {}

bool SaveFile::IsUnconfirmed() const { return Preferences::HasKey(unconfirmedKey_); }

void SaveFile::MarkUnconfirmed() {
    Preferences::SetInt(unconfirmedKey_, 1);
    // On disk before the record is, or a crash in between would leave a fresh record that passes for a true one.
    Preferences::Save();
}

void SaveFile::Confirm() {
    Files::Delete(lateCopyPath_);
    Preferences::DeleteKey(unconfirmedKey_);
}

void SaveFile::KeepLateCopy(const std::string& text) { Files::Write(lateCopyPath_, text); }

void SaveFile::AdoptLateCopy() {
    if (const auto copy = LateCopy()) AdoptLateCopy(*copy);
}

std::optional<std::string> SaveFile::LateCopy() const {
    if (!Files::Exists(lateCopyPath_)) return {};
    return Files::Read(lateCopyPath_);
}

void SaveFile::AdoptLateCopy(const std::string& copy) {
    if ((Files::Exists(path_) && !Files::SetAside(path_, "superseded")) || !Files::Write(path_, copy)) return;
    Log::Info("The server's copy replaces {}, which was set aside", path_);
    Confirm();
}

bool SaveFile::SetLateCopyAside() { return Files::SetAside(lateCopyPath_).has_value(); }

int SaveFile::ResetCount() { return *resetCount; }

void MetaMenuOptions::CleaCache(const std::string& path) { Files::Delete(path); }

void MetaMenuOptions::ClearAllCacheAtRuntime() {
    ++*resetCount;
    for (const char* key : Keys) {
        SaveFile file(key);
        CleaCache(file.path());
        file.Confirm();
    }
}
