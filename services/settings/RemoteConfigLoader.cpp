/*
 * Fills the run's settings records once Pelloq has finished starting, and holds them in statics
 * that the accessors hand out by reference. OnStart subscribes; the event leads through
 * OnPelloqInitFinished to InitializeABTest, which sets the records, starts the analytics and
 * raises the finished event last, so that its listeners find both in place.
 */
#include "services/settings/RemoteConfigLoader.h"

#include "services/analytics/ZrkAnalytics.h"
#include "services/publisher/Pelloq.h"

namespace {
RunStatic<RemoteConfigSettings> remoteSettings;
RunStatic<MultiplayerSettings> multiplayerSettings;
RunStatic<LifeSystemSettings> lifeSystemSettings;
RunStatic<Event<>> initFinished;
} // namespace

RemoteConfigSettings& RemoteConfigLoader::RemoteSettings() { return *remoteSettings; }
MultiplayerSettings& RemoteConfigLoader::MultiplayerSettings() { return *multiplayerSettings; }
LifeSystemSettings& RemoteConfigLoader::LifeSystemSettings() { return *lifeSystemSettings; }
Event<>& RemoteConfigLoader::OnInitFinishedEvent() { return *initFinished; }

void RemoteConfigLoader::OnStart() {
    Pelloq::SubscribeOnInitFinishedEvent(this, [this] { OnPelloqInitFinished(); });
    KeepAcrossScenes(object());
}

void RemoteConfigLoader::OnDestroy() { Pelloq::UnSubscribeOnInitFinishedEvent(this); }

void RemoteConfigLoader::OnPelloqInitFinished() {
    StopAllRoutines();
    InitializeABTest();
}

void RemoteConfigLoader::InitializeABTest() {
    if (!useDebug) {
        RemoteSettings() = Pelloq::GetItemOrDefault<RemoteConfigSettings>();
        MultiplayerSettings() = Pelloq::GetItemOrDefault<::MultiplayerSettings>();
        LifeSystemSettings() = Pelloq::GetItemOrDefault<::LifeSystemSettings>();
    } else if (_scriptableRemoteConfigSettings) {
        // The debug records include no multiplayer settings, so those keep what they held. With
        // debug on and no records given, all three do.
        RemoteSettings() = _scriptableRemoteConfigSettings->RemoteConfigSettings;
        LifeSystemSettings() = _scriptableRemoteConfigSettings->LifeSystemSettings;
    }

    AnalyticsProperties superProperties;
    // Without a variant the set stays empty, rather than carrying a blank "Ab Variants".
    if (const std::string& variant = RemoteSettings().abTestVariantName; !variant.empty())
        superProperties["Ab Variants"] = variant;
    ZrkAnalytics::Initialize();
    // Registered ahead of the launch event, so that the launch can already carry the variant.
    ZrkAnalytics::RegisterSuperProperties(superProperties, AnalyticsProviderType::Mixpanel);
    ZrkAnalytics::OnApplicationLaunch();

    OnInitFinishedEvent()();
}
