#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunStatic.h"
#include "engine/scene/Component.h"

/// Carries out the player's choice after an account merge, restarting the game in place if it is for the cloud's
/// progress. It is the one object that lives through such a restart.
class RebootManager : public Component {
public:
    /// Raised as a restart begins, for whatever keeps state outside the scene.
    static inline RunStatic<Event<>> OnRebooting;

    /// The cloud's progress: forgets this device's, and restarts.
    void OnAccountMerged();
    /// The cloud's progress, read first: once every record's copy is in hand, they replace this device's and the game
    /// restarts. A server that cannot be read within a few seconds changes nothing, and is told.
    void TakeCloudProgress(std::function<void()> onUnreachable);
    /// This device's progress: it replaces the cloud's.
    void KeepDeviceProgress();
    void Reboot();

    void OnCreate() override;

private:
    Routine Restart();

    /// How long the player waits for the cloud's copies.
    static constexpr double CloudReadSeconds = 3;
};
