#pragma once

#include "engine/core/DateTime.h"

enum class TimedRewardType { DAILY_COINS };

/// Rewards that, once bought, can be claimed again a day after the last claim. They stay with the device, in its
/// preferences, and go by its local clock.
namespace TimedRewardsManager {
void Init();
void Reset();

bool Owns(TimedRewardType type);
bool CanClaim(TimedRewardType type);
TimeSpan TimeUntilNextClaim(TimedRewardType type);
void UnlockReward(TimedRewardType type);
void OnRewardClaimed(TimedRewardType type);
} // namespace TimedRewardsManager
