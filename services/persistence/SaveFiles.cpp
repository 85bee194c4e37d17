#include "services/persistence/SaveFiles.h"

#include "engine/Core.h"
#include "services/server/NakamaServer.h"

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

namespace {
constexpr const char* NoteName = "save_copy.json";

std::string NotePath() { return DataFolder::PathOf(NoteName); }
std::string IncomingPath(const std::string& key) { return SaveFile(key).path() + ".incoming"; }

struct Note {
    std::vector<std::string> keys;
    /// Whether the change is decided; if not, the copy waits for a judgement.
    bool take = false;
};

std::optional<Note> ReadNote() {
    const auto text = Files::Read(NotePath());
    if (!text) return {};
    try {
        const Json json = Json::Parse(*text);
        Note note;
        for (const char* key : MetaMenuOptions::Keys)
            for (size_t index = 0; index < json["keys"].size(); ++index)
                if (json["keys"][index] == Json(key)) note.keys.emplace_back(key);
        note.take = json["take"] == Json(true);
        return note;
    } catch (const JsonError& error) {
        Log::Error("{} is damaged, so the copy that it names is not used: {}", NoteName, error.what());
        Files::SetAside(NotePath());
        return {};
    }
}

bool WriteNote(const Note& note) {
    Json keys = Json::NewArray();
    for (const std::string& key : note.keys) keys.Append(key);
    return Files::Write(NotePath(), Json::NewObject({{"keys", keys}, {"take", note.take}}).Dump());
}

bool Holds(const Note& note, const std::string& key) { return std::ranges::find(note.keys, key) != note.keys.end(); }
} // namespace

bool MetaMenuOptions::IsRecord(const std::string& text) {
    try {
        return Json::Parse(text).isObject();
    } catch (const JsonError&) {
        return false;
    }
}

bool MetaMenuOptions::Stage(const SaveCopy& copy, bool take) {
    // An older note would name incoming records that are about to be replaced.
    if (Files::Exists(NotePath()) && !Files::Delete(NotePath())) return false;
    Note note{.take = take};
    for (const char* key : Keys) {
        const auto text = copy.find(key);
        if (text == copy.end() || text->second.empty()) {
            Files::Delete(IncomingPath(key));
            continue;
        }
        if (!Files::Write(IncomingPath(key), text->second)) {
            for (const char* other : Keys) Files::Delete(IncomingPath(other));
            return false;
        }
        note.keys.emplace_back(key);
    }
    if (!WriteNote(note)) {
        for (const char* key : Keys) Files::Delete(IncomingPath(key));
        return false;
    }
    return true;
}

bool MetaMenuOptions::FinishChange() {
    const auto note = ReadNote();
    if (!note || !note->take) return true;
    for (const char* key : Keys) {
        SaveFile file(key);
        const std::string incoming = IncomingPath(key);
        // Each move is made once: a file that is set aside already, or an incoming record that has its name already,
        // is not there to move again.
        if (Holds(*note, key) && Files::Exists(incoming)) {
            if (Files::Exists(file.path()) && !Files::SetAside(file.path(), "superseded")) {
                Log::Error("{} cannot be set aside, so the change of copy waits for the next launch", file.path());
                return false;
            }
            if (!Files::Rename(incoming, file.path())) {
                Log::Error("{} cannot be moved in, so the change of copy waits for the next launch", incoming);
                return false;
            }
        } else if (!Holds(*note, key) && Files::Exists(file.path()) && !Files::SetAside(file.path(), "superseded")) {
            Log::Error("{} cannot be set aside, so the change of copy waits for the next launch", file.path());
            return false;
        }
        // A per-record late copy belongs to the copy that is left.
        file.ForgetLateCopy();
        file.ForgetUnconfirmed();
    }
    // The question that the change answers is answered with it. Until the preferences say so, the note stays, and
    // the next launch makes the moves again, which finds none left to make.
    Preferences::DeleteKey(NakamaServer::MERGE_CHOICE_KEY);
    Preferences::SaveNow();
    if (!Preferences::LastWriteFailed()) Files::Delete(NotePath());
    Log::Info("The server's copy of the progress replaces this device's, whose files are set aside");
    return true;
}

bool MetaMenuOptions::Install(const SaveCopy& copy) { return Stage(copy, true) && FinishChange(); }

bool MetaMenuOptions::ClearAllCacheAtRuntime(const SaveCopy& copy) {
    if (!Stage(copy, false) || !WriteNote({.keys = ReadNote().value_or(Note{}).keys, .take = true})) return false;
    // From here the records that are loaded are the old copy's, which must not be written over the new one. No frame
    // runs in between.
    ++*resetCount;
    FinishChange();
    return true;
}

bool MetaMenuOptions::KeepLateCopy(const SaveCopy& copy) { return Stage(copy, false); }

std::optional<SaveCopy> MetaMenuOptions::LateCopy() {
    const auto note = ReadNote();
    if (!note || note->take) return {};
    SaveCopy copy;
    for (const std::string& key : note->keys) {
        const auto text = Files::Read(IncomingPath(key));
        if (text && IsRecord(*text)) {
            copy[key] = *text;
            continue;
        }
        if (Files::SetAside(IncomingPath(key)))
            Log::Error("The server's copy of {} that came late is damaged and is set aside", key);
        else
            Log::Error("The server's copy of {} that came late is missing or damaged, and is not used", key);
        ForgetLateCopy();
        return {};
    }
    return copy;
}

void MetaMenuOptions::ForgetLateCopy() {
    // The note first, so that what is left is never taken for a whole copy.
    Files::Delete(NotePath());
    for (const char* key : Keys) Files::Delete(IncomingPath(key));
}

bool MetaMenuOptions::AdoptLateCopy() {
    const auto note = ReadNote();
    if (!note || note->take || !WriteNote({.keys = note->keys, .take = true})) return false;
    ++*resetCount;
    FinishChange();
    return true;
}
