#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/settings/RemoteRecords.h"

/// Records to try settings out with, in place of those of the publisher's SDK.
struct ScriptableRemoteConfigSettings {
    ::RemoteConfigSettings RemoteConfigSettings;
    ::LifeSystemSettings LifeSystemSettings;

    FIELDS(RemoteConfigSettings, LifeSystemSettings)
};

/// Waits for the publisher's SDK, publishes its settings for the whole run, starts the analytics, and then lets the
/// boot go on.
class RemoteConfigLoader : public Component {
public:
    bool useDebug = false;
    const ScriptableRemoteConfigSettings* _scriptableRemoteConfigSettings = nullptr;

    // These hold their defaults until the SDK has finished.
    static RemoteConfigSettings& RemoteSettings();
    static ::MultiplayerSettings& MultiplayerSettings();
    static ::LifeSystemSettings& LifeSystemSettings();
    /// Raised once the records are in place, never in the frame in which the loader starts.
    static Event<>& OnInitFinishedEvent();

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnPelloqInitFinished();
    void InitializeABTest();
};
