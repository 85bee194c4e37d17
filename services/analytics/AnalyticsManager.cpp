/*
 * Reports each event twice: to the publisher's SDK and to our own module, which is given Mixpanel
 * as its provider. Custom events share one key on both sides, while the start and end of a game
 * use the SDK's own calls and the names "stage_start" and "stage_complete".
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/core/RunStatic.h"
#include "services/analytics/ZrkAnalytics.h"
#include "services/publisher/Pelloq.h"

namespace Jyx::Analytics {
namespace {
struct GameCount {
    // Read once, when first asked for. If 12 games are stored then, s_GameCount stays 12 for the
    // run, however many more are finished.
    int atFirstUse = Pelloq::Internal::Analytics::AnalyticsStorageHelper::GetGameCount();
};

RunStatic<GameCount> gameCount;
} // namespace

int AnalyticsManager::s_GameCount() { return gameCount->atFirstUse; }

void AnalyticsManager::SendEvent(const AnalyticsData& data) {
    using enum Pelloq::AnalyticsProvider;
    Pelloq::TrackCustomEvent(data.Key(), data.EventProperties(), {}, {Mixpanel, GameAnalytics, OrbiskAnalytics});
    ZrkAnalytics::TrackCustomEvent(data.Key(), data.EventProperties(), AnalyticsProviderType::Mixpanel);
}

void AnalyticsManager::TrackRV(const std::string& placement, const std::string& state) {
    // The state becomes the event's key, and the placement its only parameter.
    SendEvent({state, {{Constants::Analytics::RewardedVideo::RvName, placement}}});
}

void AnalyticsManager::OnGameStart(const std::string& level, const AnalyticsProperties& properties) {
    Pelloq::OnGameStarted(level, properties);
    ZrkAnalytics::TrackCustomEvent("stage_start", properties, AnalyticsProviderType::Mixpanel);
}

void AnalyticsManager::OnGameFinished(bool won, float score, const std::string& level,
                                      const AnalyticsProperties& properties) {
    s_GameCount(); // Fixed before this game is counted.
    Pelloq::OnGameFinished(won, score, level, properties);
    ZrkAnalytics::TrackCustomEvent("stage_complete", properties, AnalyticsProviderType::Mixpanel);
}

} // namespace Jyx::Analytics
