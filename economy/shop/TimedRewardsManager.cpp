/*
 * Keeps a record per reward type in memory that lasts for one run, and mirrors ownership and the
 * last claim in the preferences, under keys made of the type's name and a suffix. Init has to come
 * first, because every query and update finds its record with at(), which throws when the type is
 * missing. Unlocking and claiming change the record and the preferences together.
 */
#include "economy/shop/TimedRewardsManager.h"

#include <charconv>

#include "engine/Core.h"
#include "services/persistence/SaveManager.h"

namespace {
struct Reward {
    std::string Name;
    bool Owns = false;
    DateTime LastClaimed;
    TimeSpan Interval;
};

constexpr const char* lastClaimed = "_LastClaimed";
constexpr const char* owned = "_Owned";

RunStatic<std::map<TimedRewardType, Reward>> rewards;

// A missing key reads as "0" and gives tick zero without a warning. Text such as "12x" is refused
// because parsing stops before its end, and a number is refused if DateTime does not give the same
// count back.
DateTime ReadMoment(const std::string& key) {
    const std::string text = Preferences::GetString(key, "0");
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error == std::errc() && end == text.data() + text.size() && DateTime::FromTicks(ticks).ticks() == ticks)
        return DateTime::FromTicks(ticks);
    Log::Warning("The preference {} cannot be read, and counts as never", key);
    return {};
}
} // namespace

void TimedRewardsManager::Init() {
    const std::string name(EnumName(TimedRewardType::DAILY_COINS));
    (*rewards)[TimedRewardType::DAILY_COINS] = {name, Preferences::GetInt(name + owned) == 1,
                                                ReadMoment(name + lastClaimed), TimeSpan::FromDays(1)};
}

void TimedRewardsManager::Reset() { rewards->clear(); }
bool TimedRewardsManager::Owns(TimedRewardType type) { return rewards->at(type).Owns; }
// The comparison is strict: exactly one day after the claim the remainder is 0 and the answer is
// still no; one tick later it is -1 and the answer is yes.
bool TimedRewardsManager::CanClaim(TimedRewardType type) { return TimeUntilNextClaim(type).ticks < 0; }

// More than a query: it may move the stored claim back to now. The result is negative once the
// wait is over.
TimeSpan TimedRewardsManager::TimeUntilNextClaim(TimedRewardType type) {
    Reward& reward = rewards->at(type);
    const DateTime now = DateTime::LocalNow();
    // A claim that lies ahead, after the clock was set back, counts as one made now: the wait is never more than a day.
    if (reward.LastClaimed > now) {
        reward.LastClaimed = now;
        Preferences::SetString(reward.Name + lastClaimed, std::to_string(now.ticks()));
    }
    return reward.LastClaimed + reward.Interval - now;
}

void TimedRewardsManager::UnlockReward(TimedRewardType type) {
    Reward& reward = rewards->at(type);
    reward.Owns = true;
    Preferences::SetInt(reward.Name + owned, 1);
}

void TimedRewardsManager::OnRewardClaimed(TimedRewardType type) {
    Reward& reward = rewards->at(type);
    reward.LastClaimed = DateTime::LocalNow();
    Preferences::SetString(reward.Name + lastClaimed, std::to_string(reward.LastClaimed.ticks()));
    // The claim and the coins it brings reach the disk together.
    SaveManager::SaveAllBeforeFrameEnds();
}
