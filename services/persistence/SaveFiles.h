#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

namespace ProjectSettings {
const std::string& SaveFolder();
}

/// What the device keeps of one save record: its file, and whether the server may be given it.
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

/// The game's six save files.
class MetaMenuOptions {
public:
    static constexpr std::array Keys{"town_save",       "world_save",      "player_save",
                                     "collection_save", "levelchest_save", "piggy_bank_save"};

    static std::string TownSaveFullPath() { return SaveFile("town_save").path(); }
    static std::string WorldSaveFullPath() { return SaveFile("world_save").path(); }
    static std::string PlayerSaveFullPath() { return SaveFile("player_save").path(); }
    static std::string CollectionSaveFullPath() { return SaveFile("collection_save").path(); }
    static std::string LevelChestSaveFullPath() { return SaveFile("levelchest_save").path(); }
    static std::string PiggyBankSaveFullPath() { return SaveFile("piggy_bank_save").path(); }

    static void CleaCache(const std::string& path);
    /// Deletes all six, for good: the records that are loaded now are never written again.
    static void ClearAllCacheAtRuntime();
    /// Makes the server's copies, one a key, the records of the next load, and sets aside the files of the keys that
    /// the server has none of; the device's files are set aside only once every copy is kept on the device. The records
    /// that are loaded now are never written again. Says whether every copy could be kept; if not, nothing changes.
    static bool ReplaceAllWith(const std::map<std::string, std::string>& copies);
};
