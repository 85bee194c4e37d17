#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunStatic.h"
#include "engine/scene/Component.h"

/// Carries out the player's choice after an account merge, or between this device's progress and another device's:
/// the cloud's progress restarts the game in place, and this device's is sent to replace the cloud's. It is the one
/// object that lives through such a restart.
class RebootManager : public Component {
public:
    /// Raised as a restart begins, for whatever keeps state outside the scene.
    static inline RunStatic<Event<>> OnRebooting;
    /// The preference that holds a choice of this device's progress until every record of it has reached the server.
    static constexpr const char* DeviceChoiceKey = "nakama.device_choice_unsent";

    /// The cloud's progress, read first: once all six records of the cloud's copy are in hand, they replace this
    /// device's in one step and the game restarts. A server that cannot be read within a few seconds changes nothing,
    /// and nor does a copy of which a record cannot be read: each is told, and the question stays open.
    void OnAccountMerged(std::function<void()> onUnreachable, std::function<void()> onUnreadable);
    /// This device's progress: all six of its records replace the cloud's, whatever the server holds. The choice is
    /// kept until every one of them has landed, and sent again at the next launch if need be.
    void KeepDeviceProgress();
    void Reboot();

    void OnCreate() override;

private:
    Routine Restart();
    /// Sends every record of this device's, each replacing what the server holds.
    void SendDeviceProgress();

    /// How long the player waits for the cloud's copies.
    static constexpr double CloudReadSeconds = 3;
};
