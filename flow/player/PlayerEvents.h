#pragma once

#include "services/analytics/AnalyticsData.h"
#include "services/analytics/Constants.h"

/// Analytics events that say where the player stands, besides their own parameters.
namespace PlayerEvents {
/// Adds the level.
void SendWithLevel(const std::string& name, AnalyticsProperties parameters = {});
/// Adds the level and the count of games.
void Send(const std::string& name, AnalyticsProperties parameters = {});
/// Adds the coin balance too, unless the parameters have one.
void SendWithCoins(const std::string& name, AnalyticsProperties parameters = {});
} // namespace PlayerEvents
