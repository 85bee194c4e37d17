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
    ForgetLateCopy();
    ForgetUnconfirmed();
}

void SaveFile::ForgetLateCopy() { Files::Delete(lateCopyPath_); }

void SaveFile::ForgetUnconfirmed() { Preferences::DeleteKey(unconfirmedKey_); }

bool SaveFile::KeepLateCopy(const std::string& text) { return Files::Write(lateCopyPath_, text); }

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

bool MetaMenuOptions::ReplaceAllWith(const std::map<std::string, std::string>& copies) {
    for (const auto& [key, copy] : copies)
        if (!copy.empty() && !SaveFile(key).KeepLateCopy(copy)) {
            for (const auto& [other, unused] : copies) SaveFile(other).ForgetLateCopy();
            return false;
        }
    ++*resetCount;
    for (const char* key : Keys) {
        SaveFile file(key);
        file.ForgetUnconfirmed();
        const auto copy = copies.find(key);
        if (copy != copies.end() && !copy->second.empty())
            file.AdoptLateCopy();
        else if (Files::Exists(file.path()))
            Files::SetAside(file.path(), "superseded");
    }
    return true;
}

void MetaMenuOptions::ClearAllCacheAtRuntime() {
    ++*resetCount;
    for (const char* key : Keys) {
        SaveFile file(key);
        CleaCache(file.path());
        file.Confirm();
    }
}
