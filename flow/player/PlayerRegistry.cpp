/*
 * Changes lives, power-up stock and seen tutorial steps in the player's record, raising OnChanged
 * once a change is written. A power-up has no entry until its stock is first set, and the methods
 * keep that case apart from a stock of 0.
 */
#include "flow/player/PlayerRegistry.h"
#include "foundation/utilities/TimeUtils.h"
#include "match/powerups/PowerUpData.h"

void PlayerRegistry::AddLives(int amount) {
    Set(record().lives, SaturatingAdd(Lives(), amount));
    OnCurrencyChanged(LifeCurrencyId);
}

TimeSpan PlayerRegistry::UnlimitedLivesLeft() const {
    const std::optional<DateTime> end = TimeUtils::GetDateFromFormattedTimestamp(record().unlimitedLivesEnd);
    const DateTime now = TimeUtils::Now();
    // An end that is missing, unreadable or already past gives zero, not a negative span.
    return end && *end > now ? *end - now : TimeSpan{};
}

void PlayerRegistry::AddUnlimitedLives(TimeSpan span) {
    if (span <= TimeSpan{}) return;
    // Spans stack: with 20 minutes left, adding 30 puts the end 50 minutes from now. Once the time
    // has run out, the new span counts from now.
    Set(record().unlimitedLivesEnd, TimeUtils::GetFormattedTimestamp(TimeUtils::Now() + UnlimitedLivesLeft() + span));
}

// The pointer leads into the stock vector, so it must not be used after an entry is added.
PowerUpSave_0_1* PlayerRegistry::FindPowerUp(const std::string& powerId) const {
    std::vector<PowerUpSave_0_1>& stock = _playerProfile->PowerUps();
    const auto found = std::ranges::find(stock, powerId, &PowerUpSave_0_1::name);
    return found == stock.end() ? nullptr : &*found;
}

int PlayerRegistry::GetPowerUpQuantity(const std::string& powerId) const {
    const PowerUpSave_0_1* entry = FindPowerUp(powerId);
    return entry ? entry->quantity : -1;
}

void PlayerRegistry::SetPowerUpQuantity(const std::string& powerId, int quantity) {
    if (PowerUpSave_0_1* entry = FindPowerUp(powerId))
        entry->quantity = quantity;
    else
        _playerProfile->PowerUps().push_back({powerId, quantity});
    OnChanged();
}

bool PlayerRegistry::HasSeenTutorial(TutorialStep step) const {
    return std::ranges::count(record()._tutorials, EnumName(step)) > 0;
}

void PlayerRegistry::SetTutorialAsSeen(TutorialStep step) {
    if (HasSeenTutorial(step)) return;
    record()._tutorials.emplace_back(EnumName(step));
    OnChanged();
}

void PlayerRegistry::AddPowerUp(const std::string& powerId, int quantity) {
    const PowerUpSave_0_1* entry = FindPowerUp(powerId);
    const PowerUpData* power = PowerUpData::Find(powerId);
    // Without an entry, the count begins at the power-up's starting stock: 3 at the start plus 2
    // stores 5. An id without data begins at 0.
    const int stock = entry ? GetPowerUpQuantity(powerId) : power ? power->currentShopDatas.quantityAtStart : 0;
    SetPowerUpQuantity(powerId, SaturatingAdd(stock, quantity));
}
