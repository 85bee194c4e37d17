#include "flow/player/PlayerProfile.h"

PlayerProfile::PlayerProfile(std::shared_ptr<PlayerSave_0_1> record) : content(std::move(record)) {
    for (size_t i = 0; i < content->refillables.size(); ++i) _refillableProfiles.emplace_back(content->refillables, i);
}

int PlayerProfile::GetCurrency(std::string_view currencyId) const {
    return currencyId == LifeCurrencyId ? content->lives : 0;
}

void PlayerProfile::SetCurrency(std::string_view currencyId, int value) {
    if (currencyId == LifeCurrencyId) content->lives = value;
}

RefillableProfile& PlayerProfile::GetRefillable(const std::string& currencyId) {
    const auto found = std::ranges::find(_refillableProfiles, currencyId, &RefillableProfile::Id);
    return found != _refillableProfiles.end() ? *found : RegisterRefillable(currencyId);
}

RefillableProfile& PlayerProfile::RegisterRefillable(const std::string& currencyId) {
    content->refillables.push_back({.id = currencyId});
    return _refillableProfiles.emplace_back(content->refillables, content->refillables.size() - 1);
}
