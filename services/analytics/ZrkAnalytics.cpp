/*
 * Turns analytics calls into events, after making sure that the providers exist to hear them.
 * Providers subscribe in their constructors, and the flags travel along for each to judge.
 * Initialize has to come before the launch is reported, since the Mixpanel client drops events it
 * is given before it has its address.
 */
#include "services/analytics/ZrkAnalytics.h"

#include "engine/core/Content.h"
#include "services/analytics/MixpanelAnalyticsProvider.h"
#include "services/analytics/ZrkLocalStorage.h"

using OrbiskZrk::Internal::Analytics::AnalyticsStorageHelper;

namespace {
RunStatic<ZrkAnalyticsManager::Providers> providers;

/// Providers subscribe as they are made, so the first raise of a run has to make them.
template <class Raised>
void Raise(RunStatic<Raised>& event, const auto&... arguments) {
    ZrkAnalyticsManager::AnalyticsProviders();
    (*event)(arguments...);
}

std::string LevelOrDefault(const std::string& level) {
    return level.empty() ? ZrkAnalyticsManager::NoGameLevel : level;
}
} // namespace

const ZrkAnalyticsSettings& ZrkAnalyticsManager::Settings() {
    return Asset<ZrkAnalyticsSettings>(ZrkAnalyticsSettings::Name);
}

const ZrkAnalyticsManager::Providers& ZrkAnalyticsManager::AnalyticsProviders() {
    // The list stays empty until the constructor returns, so a provider that raised a hub event
    // while being made would come back here and make another.
    if (providers->empty()) providers->push_back(std::make_unique<MixpanelAnalyticsProvider>());
    return *providers;
}

void ZrkAnalyticsManager::Initialize() {
    for (const auto& provider : AnalyticsProviders()) provider->Initialize();
}

void ZrkAnalyticsManager::OnApplicationLaunch() {
    // Has to be asked before the count goes up, because a first launch is recognised by a count of
    // 0. Such a launch raises both events, this one first.
    if (ZrkLocalStorage::IsFirstAppLaunch()) Raise(OnApplicationFirstLaunchEvent);
    AnalyticsStorageHelper::IncrementAppLaunchCount();
    Raise(OnApplicationLaunchEvent);
}

void ZrkAnalyticsManager::TrackCustomEvent(Text name, Properties properties, Flags flags) {
    Raise(OnTrackCustomEvent, name, properties, flags);
}

void ZrkAnalyticsManager::TrackCustomEvent(Text name, float value, Flags flags) {
    Raise(OnTrackCustomValueEvent, name, value, flags);
}

void ZrkAnalyticsManager::RegisterSuperProperties(Properties properties, Flags flags) {
    Raise(OnRegisterSuperProperties, properties, flags);
}

void ZrkAnalyticsManager::TrackPurchase(const StoreProduct& product, Flags flags) {
    Raise(OnTrackPurchaseEvent, product, flags);
}

void ZrkAnalyticsManager::OnGameStarted(Text level, Flags flags) {
    // Counted whatever the flags say, and before the event, so that handlers already find this
    // game in the count.
    AnalyticsStorageHelper::IncrementGameCount();
    Raise(OnGameStartedEvent, LevelOrDefault(level), flags);
}

void ZrkAnalyticsManager::OnGameFinished(bool won, float score, Text level, Properties properties, Flags flags) {
    Raise(OnGameFinishedEvent, won, score, LevelOrDefault(level), properties, flags);
}

void ZrkAnalyticsBehaviour::OnCreate() {
    if (manualInitialization) return;
    ZrkAnalyticsManager::Initialize();
    ZrkAnalyticsManager::OnApplicationLaunch();
}
