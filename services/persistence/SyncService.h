#pragma once

#include "engine/core/Time.h"
#include "services/persistence/SaveFiles.h"
#include "services/server/NakamaStorageService.h"

/// Keeps one record's text in its local file and mirrors it to the server. The file wins; the server is asked only
/// when there is none. A record that had to start fresh without the server's word stays off the server until it has
/// that word, so that it can never replace real progress.
class SyncService : public Tracked {
public:
    /// Tells what of a text the record cannot take, and throws JsonError for a text that is not a record at all.
    using Check = std::function<JsonFaults(const std::string&)>;
    /// Gets a text that passed the check, or nothing.
    using Loaded = std::function<void(const std::optional<std::string>&)>;

    /// The server may be empty when `syncWithServer` is false.
    SyncService(Ref<NakamaServer> server, bool syncWithServer, std::string collection, std::string key);
    ~SyncService() override;

    const std::string& SaveFullPath() const { return file_.path(); }
    /// The text that this record was last given, or nothing yet.
    const std::optional<std::string>& LastText() const { return lastText_; }
    /// The transport of a record under way, or null.
    static Ref<SyncService> Find(const std::string& key);

    /// Whether the server's copy may replace this device's without asking: it is given the player's record of each.
    using CopyJudge = std::function<bool(const std::string& device, const std::string& copy)>;
    /// Judges a whole copy that the server sent too late for an earlier launch: it replaces this device's progress,
    /// all six records at once, or the player is asked which to keep. It is the launch's first step with the saves,
    /// before any record loads, since it may change every file; whoever starts the game calls it.
    static void SettleLateCopy(Ref<NakamaServer> server, const CopyJudge& mayReplace);

    /// Completes once: at once if there is a file or no server, else within the time that loads may still wait.
    void TryGet(Check check, Loaded completion);
    /// Says whether the file holds the text. One that it is known to hold already is not written again, unless asked
    /// for.
    bool Put(const std::string& text, bool evenIfUnchanged = false);
    void ClearCache();

    // Both wait for the login.
    void Read(const std::string& key, NakamaStorageService::ReadCompletion completion);
    void Write(const std::string& key, const std::string& value,
               std::function<void(const std::string& version)> completion = {},
               std::function<void(const StorageObject&)> onVersionMismatch = {});

private:
    bool IsOnline() const;
    /// Whether the saves were deleted since this one was opened.
    bool IsRetired() const { return resetCount_ != SaveFile::ResetCount(); }
    struct Verdict {
        /// Not a record at all.
        std::optional<JsonError> unusable;
        /// Some of its values take their defaults.
        bool mended = false;
        /// It ended too soon, as a file that a failing disk cut short: the server may hold it whole.
        bool cut = false;
    };
    /// Names what is wrong with the text in the log; `source` names the text.
    Verdict Inspect(const std::string& text, const std::string& source) const;

    std::optional<std::string> ReadFile();
    /// Keeps the damaged text that the file held beside it, if that is still to be done; says whether it is done.
    bool KeepFoundText();
    /// Makes a copy that the server sent late the record, once it is known to be one.
    void AdoptLateCopy();
    /// Whether this record is to come with the rest of the server's copy, rather than by itself.
    static bool TakesWholeCopy();
    void AskForWholeCopy();
    static void ReadWholeCopy(Ref<NakamaServer> server, Ref<NakamaStorageService> storage);
    /// What the read of the whole copy brought, for this record.
    void OnWholeCopy();
    void AskServer();
    void OnServerAnswer(const std::optional<StorageObject>& answer);
    void EndLoad(const std::optional<std::string>& text);
    void BackUpOnServer(const std::string& value);
    /// Sends a file that the server is behind of, as when the game ended before a failed write was made good. For a
    /// file saved before writes carried versions, learns the server's version if it holds the same.
    void CatchUp(const std::string& text);

    Ref<NakamaServer> _server;
    Ref<NakamaStorageService> _storageService;
    bool _syncWithServer;
    std::string _collection, _key;

    SaveFile file_;
    int resetCount_ = SaveFile::ResetCount();
    Check check_;
    /// Set while the load waits for the server.
    Loaded waitingLoad_;
    Timer giveUp_;
    /// A file that can be neither used nor moved is left as it is.
    bool fileIsStuck_ = false;
    /// The damaged text of the file, until a copy of it is kept beside it.
    std::optional<std::string> foundText_;
    std::optional<std::string> lastText_;
    /// Whether the file is known to hold `lastText_`; before that, the text read from it, if it was used.
    bool fileHoldsLastText_ = false;
    std::optional<std::string> readText_;
    /// While the server's unreadable copy is being backed up there, the record's own writes wait, newest only.
    bool backingUp_ = false;
    std::optional<std::string> heldText_;
};
