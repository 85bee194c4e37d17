/*
 * Loads the shared reward and price records and draws win rewards from their ranges. Each call of
 * Instance overwrites the listed fields of the same object, so references kept from earlier calls
 * see the new values.
 */
#include "economy/MonetManager.h"

#include "engine/Core.h"
#include "services/publisher/Pelloq.h"

namespace {
// The added one lets `most` itself be drawn: 5 and 10 become Range(5, 11). Saturating keeps the
// largest int from wrapping round.
int Between(int least, int most) { return Random::Range(least, SaturatingAdd(most, 1)); }
} // namespace

MonetManager& MonetManager::Instance() {
    auto& instance = Asset<MonetManager>("MonetManager");
    instance.fields(
        []<class Record>(std::string_view, Record& record) { record = Pelloq::GetItemOrDefault<Record>(); });
    return instance;
}

int MonetManager::GetWindReward() const {
    return Between(winRewardDatas.minimumCoinsEarned, winRewardDatas.maximumCoinsEarned);
}

int MonetManager::GetBattleModeReward() const {
    return Between(winRewardDatas.minimumBattleModeCoinsEarned, winRewardDatas.maximumBattleModeCoinsEarned);
}
