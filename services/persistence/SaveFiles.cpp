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
    const auto copy = Files::Read(lateCopyPath_);
    if (!copy || (Files::Exists(path_) && !Files::SetAside(path_, "superseded")) || !Files::Write(path_, *copy)) return;
    Log::Info("The server's copy replaces {}, which was set aside", path_);
    Confirm();
}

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
