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
    /// This device's progress: it replaces the cloud's.
    void KeepDeviceProgress();
    void Reboot();

    void OnCreate() override;

private:
    Routine Restart();
};
