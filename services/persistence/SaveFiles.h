#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

namespace ProjectSettings {
const std::string& SaveFolder();
}

/// What the device keeps of one save record: its file, and whether the server may be given it. A late copy kept here is
/// of this record alone, for a device whose player's record the server already shares.
class SaveFile {
public:
    static constexpr const char* DefaultCollection = "Burgovia";

    explicit SaveFile(std::string key);

    const std::string& path() const { return path_; }

    /// Whether the record started fresh without the server having said that it has no copy.
    bool IsUnconfirmed() const;
    void MarkUnconfirmed();
    /// Declares the local record the true one.
    void Confirm();
    void ForgetLateCopy();
    /// Forgets that the record started fresh without the server's word, as when the server's copy is to replace it.
    void ForgetUnconfirmed();

    /// Keeps a server copy that turned up late, for the next load. Says whether it is kept.
    bool KeepLateCopy(const std::string& text);
    /// Makes the late copy the record, if there is one, and sets the file aside.
    void AdoptLateCopy();
    /// The late copy, if there is one.
    std::optional<std::string> LateCopy() const;
    /// Makes this text, read from the late copy, the record, and sets the file aside.
    void AdoptLateCopy(const std::string& copy);
    /// Moves a late copy that cannot be used out of the way.
    bool SetLateCopyAside();

    /// Grows each time that all saves are deleted; whoever loaded before then must write nothing more.
    static int ResetCount();

private:
    std::string path_, lateCopyPath_, unconfirmedKey_;
};

/// A copy of the game's progress: the text of each record that it holds, by key. A record that it lacks starts afresh.
using SaveCopy = std::map<std::string, std::string>;

/// The game's six save files, which are one copy of the game's progress and change from one copy to another only as a
/// whole.
///
/// A change is made in three moves. The new copy's records are first written beside the files, as "KEY.json.incoming";
/// then a note of the change, "save_copy.json", is written in one step, naming the keys that the copy holds; only
/// then is each file set aside as "KEY.json.superseded" and the incoming record given its name. Whatever ends the game
/// before the note is written leaves the old copy whole: the incoming records are never read without it. Whatever
/// ends it after finds the note at the next launch, which carries the change through before any record is read, and
/// forgets the note last. The note is the one step.
///
/// A copy that the server sent too late for the launch that asked for it waits the same way, with a note that does not
/// yet say to take it: the next launch judges it before anything loads.
class MetaMenuOptions {
public:
    static constexpr std::array Keys{"town_save",       "world_save",      "player_save",
                                     "collection_save", "levelchest_save", "piggy_bank_save"};
    /// The record that tells one copy from another.
    static constexpr const char* PlayerKey = "player_save";

    static std::string TownSaveFullPath() { return SaveFile("town_save").path(); }
    static std::string WorldSaveFullPath() { return SaveFile("world_save").path(); }
    static std::string PlayerSaveFullPath() { return SaveFile("player_save").path(); }
    static std::string CollectionSaveFullPath() { return SaveFile("collection_save").path(); }
    static std::string LevelChestSaveFullPath() { return SaveFile("levelchest_save").path(); }
    static std::string PiggyBankSaveFullPath() { return SaveFile("piggy_bank_save").path(); }

    static void CleaCache(const std::string& path);
    /// Whether a text can be a record at all: a JSON object, whatever its values.
    static bool IsRecord(const std::string& text);

    /// The account-merge reset: makes a copy the game's progress in place of this device's, all six records in one
    /// step, and sets aside the files of the keys that the copy lacks. The records that are loaded now are never
    /// written again. Says whether the copy could be put on the device; if not, nothing changes.
    static bool ClearAllCacheAtRuntime(const SaveCopy& copy);
    /// The same for a device that has no record yet: nothing loaded is retired, since nothing is.
    static bool Install(const SaveCopy& copy);

    /// Keeps a whole copy that came late, for the next launch to judge. Says whether it is kept.
    static bool KeepLateCopy(const SaveCopy& copy);
    /// The late copy, if a whole one waits. One of whose records is damaged is set aside.
    static std::optional<SaveCopy> LateCopy();
    static void ForgetLateCopy();
    /// Makes the late copy the game's progress, as ClearAllCacheAtRuntime would.
    static bool AdoptLateCopy();

    /// Carries through a change of copy that the last run began and did not end. It comes before any record is read.
    /// Says whether the files are those of the new copy, or no change was under way.
    static bool FinishChange();

private:
    static bool Stage(const SaveCopy& copy, bool take);
};
