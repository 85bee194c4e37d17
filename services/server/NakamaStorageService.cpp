#include "services/server/NakamaStorageService.h"

namespace {
/// Each write carries the whole object, so beyond a few the oldest are only a delay.
constexpr size_t MaxWaitingWrites = 4;
} // namespace

void NakamaStorageService::OnNakamaStarted(NakamaServer& server) {
    NakamaService::OnNakamaStarted(server);
    server.OnAuthenticationChanged.Add(this, &NakamaStorageService::SendQueued);
}

void NakamaStorageService::Enqueue(Write write) {
    auto& waiting = queues_[{write.object.Collection, write.object.Key}].waiting;
    waiting.push_back(std::move(write));
    if (waiting.size() > MaxWaitingWrites) waiting.pop_front();
    SendQueued();
}

void NakamaStorageService::DropQueued() {
    for (auto& [id, queue] : queues_) queue.waiting.clear();
}

void NakamaStorageService::SendQueued() {
    if (!_nakama->IsUserAuthenticated() || _nakama->IsMergeChoicePending()) return;
    for (auto& [id, queue] : queues_) {
        if (queue.busy || queue.waiting.empty()) continue;
        queue.busy = true;
        WriteStateObject(queue.waiting.front(), [this, id] {
            queues_[id].busy = false;
            SendQueued();
        });
        queue.waiting.pop_front();
    }
}

void NakamaStorageService::WriteStateObject(const Write& write, Action onEnded) {
    if (!_nakama->IsUserAuthenticated()) return;
    const auto onSuccess = [this, write, onEnded](const std::string& version) {
        NakamaLog::LogInfo("Saved: " + write.object.Value);
        if (write.completion) Guarded(this, [&] { write.completion(version); });
        if (onEnded) onEnded();
    };
    const auto onError = [this, write, onEnded](const NakamaError& error) {
        OnWriteFailed(write, error);
        if (onEnded) onEnded();
    };
    _nakama->Client()->WriteObject(_nakama->CurrentSession(), write.object, {this, onSuccess, onError});
}

void NakamaStorageService::OnWriteFailed(const Write& write, const NakamaError& error) {
    // The server also gives this status for a value that is too large or malformed, which is why it is logged too.
    NakamaLog::LogError("Failed to write. " + error.ToString());
    if (error.status == GRPCStatusCode::INVALID_ARGUMENT) {
        ReadStateObject({write.object.Collection, write.object.Key, _nakama->UserId()},
                        [onMismatch = write.onVersionMismatch](const std::optional<StorageObject>& stored) {
                            if (stored && onMismatch) onMismatch(*stored);
                        });
    }
    _nakama->HandleException(error);
}

void NakamaStorageService::ReadStateObject(const StorageObjectId& id, ReadCompletion completion) {
    const auto onSuccess = [completion](const StorageObject& object) {
        if (!object.Value.empty()) NakamaLog::LogInfo("Recieved: " + object.Value);
        completion(object);
    };
    const auto onError = [this, id, completion](const NakamaError& error) {
        NakamaLog::LogError(
            fmt::format("Failed to read object. {}/{} Reason: {}", id.Collection, id.Key, error.message));
        if (error.status) NakamaLog::LogError(fmt::format("error code: {}", int(*error.status)));
        _nakama->HandleException(error);
        completion({});
    };
    _nakama->Client()->ReadObject(_nakama->CurrentSession(), id, {this, onSuccess, onError});
}
