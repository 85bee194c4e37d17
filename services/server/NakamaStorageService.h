#pragma once

#include <deque>
#include <map>

#include "services/server/NakamaServer.h"

/// Reads and writes the player's storage objects. Writes wait here, rather than with whoever made them, since they may
/// outlive the scene that they came from.
class NakamaStorageService : public NakamaService {
public:
    struct Write {
        WriteStorageObject object;
        // Either may be empty.
        std::function<void(const std::string& version)> completion;
        std::function<void(const StorageObject&)> onVersionMismatch;
    };
    /// Nothing means that the read failed, which is not the same as finding no object.
    using ReadCompletion = std::function<void(const std::optional<StorageObject>&)>;

    void OnNakamaStarted(NakamaServer& server) override;
    void OnNakamaShutDown() override { Dispose(); }
    void Dispose() { DropQueued(); }

    /// Writes after all earlier writes of the same object have ended, once the player is logged in and is not being
    /// asked which progress to keep.
    void Enqueue(Write write);
    void DropQueued();

    /// Writes now, or not at all while the login is being renewed. `onEnded` follows success and failure alike.
    void WriteStateObject(const Write& write, Action onEnded = {});
    void ReadStateObject(const StorageObjectId& id, ReadCompletion completion);

private:
    struct Queue {
        std::deque<Write> waiting;
        bool busy = false;
    };

    void SendQueued();
    void OnWriteFailed(const Write& write, const NakamaError& error);

    std::map<std::pair<std::string, std::string>, Queue> queues_;
};
