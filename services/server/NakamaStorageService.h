#pragma once

#include <map>
#include <set>

#include "services/server/NakamaServer.h"

/// Reads and writes the player's storage objects. Writes wait here, rather than with whoever made them, since they may
/// outlive the scene that they came from.
///
/// Each object has at most one write on its way and one waiting: a newer write replaces the waiting one, as it carries
/// the whole object. A write that fails stays due until it lands: after a renewal of the login when the server refused
/// the session, otherwise after a pause that grows with each failure. Every write names the version that this device
/// last read or wrote, so that it never replaces progress that another device made meanwhile; when it would, nothing
/// more is written until the player has chosen which progress to keep.
class NakamaStorageService : public NakamaService {
public:
    struct Write {
        WriteStorageObject object;
        // Either may be empty.
        std::function<void(const std::string& version)> completion;
        std::function<void(const StorageObject&)> onVersionMismatch;
        /// Refused once already with a session that was renewed for it: the next refusal waits, as other failures do.
        bool renewedFor = false;
        /// Replaces whatever the server holds, with no version check. A newer text that takes its place does too.
        bool overwrite = false;
    };
    /// Nothing means that the read failed, which is not the same as finding no object.
    using ReadCompletion = std::function<void(const std::optional<StorageObject>&)>;

    static constexpr double FirstRetrySeconds = 2, LongestRetrySeconds = 60;

    void OnNakamaStarted(NakamaServer& server) override;
    void OnNakamaShutDown() override { Dispose(); }
    void Dispose();

    /// Writes after all earlier writes of the same object have ended, once the player is logged in and is not being
    /// asked which progress to keep.
    void Enqueue(Write write);
    void DropQueued();
    /// The player chose this device's progress: its next write of each object replaces whatever the server holds.
    void OverwriteOnce();

    /// Writes now, or not at all while the login is being renewed. The answer reaches the write's completion once it
    /// lands; a failure is tried again or, for another device's copy, asks the player which progress to keep.
    void WriteStateObject(const Write& write);
    /// A copy that is read counts as seen, so that the next write may replace it, unless `seen` is false.
    void ReadStateObject(const StorageObjectId& id, ReadCompletion completion, bool seen = true);
    using ReadAllCompletion = std::function<void(const std::optional<std::vector<StorageObject>>&)>;
    /// Reads several objects of the player's in one request, as the server holds them at one moment, each counted as
    /// seen unless `seen` is false. Nothing means that the read failed.
    void ReadStateObjects(const std::vector<StorageObjectId>& ids, ReadAllCompletion completion, bool seen = true);
    /// Counts the server's copy as seen if it holds the same as a text that this device holds, as a device that saved
    /// before writes carried versions does. Says whether it did.
    bool AdoptIfSame(const std::string& collection, const std::string& key, const StorageObject& stored,
                     const std::string& text);
    /// Whether the server, as far as this device knows, holds an older text than this one: a write of it was lost,
    /// say, when the game ended before a retry.
    bool IsBehind(const std::string& collection, const std::string& key, const std::string& text) const;

    /// What this device last read or wrote of an object on the current account, or an empty text.
    std::string KnownVersion(const std::string& collection, const std::string& key) const;

private:
    struct Queue {
        std::optional<Write> due;
        /// A text that was sent but whose answer never came: the server may hold it.
        std::optional<std::string> inDoubt;
        bool busy = false;
        double nextDelay = 0;
        Timer retry;
    };
    using Id = std::pair<std::string, std::string>;

    void SendQueued();
    void Send(const Id& id);
    void OnWritten(const Id& id, const Write& write, const std::string& version);
    void OnWriteFailed(const Id& id, Write write, const NakamaError& error);
    void TryAgain(const Id& id, Write write, bool now);
    void Remember(const std::string& collection, const std::string& key, const std::string& version,
                  const std::string& value) const;
    std::string PreferenceKey(const std::string& collection, const std::string& key) const;
    /// Whether this text is what the server already holds, as far as this device knows.
    bool IsKnownValue(const WriteStorageObject& object) const;

    std::map<Id, Queue> queues_;
    bool overwrite_ = false;
    std::set<Id> overwritten_;
};
