#pragma once

#include "services/analytics/AnalyticsData.h"
#include "services/analytics/Constants.h"

namespace Jyx::Analytics {

/// Where every feature reports its events. Each goes to the publisher's SDK and to our own analytics module.
class AnalyticsManager {
public:
    /// The number of games played before this run began, sent as "game_count".
    static int s_GameCount();

    static void SendEvent(const AnalyticsData& data);
    /// `state` is one of the `Constants::Analytics::RewardedVideo` states, and names the event.
    static void TrackRV(const std::string& placement, const std::string& state);
    static void OnGameStart(const std::string& level, const AnalyticsProperties& properties);
    static void OnGameFinished(bool won, float score, const std::string& level, const AnalyticsProperties& properties);
};

} // namespace Jyx::Analytics
