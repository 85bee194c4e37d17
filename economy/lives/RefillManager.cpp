/*
 * Gives back currencies over time, up to a maximum, from a timestamp stored with each of them.
 * RefillManager decides when a refill is due, and RefillRegistry changes the balance and the
 * timestamp and fires OnChanged. Refresh catches up on several intervals at once, at the start and
 * when the game regains focus, while OnUpdate adds one at a time. An empty timestamp means that no
 * countdown is running.
 */
#include "economy/lives/RefillManager.h"

#include "flow/player/PlayerRegistry.h"
#include "foundation/utilities/TimeUtils.h"

TimeSpan RefillableInfo::TimeLeft(const IRefillableProfile& refillable) const {
    // A timestamp ahead of the clock counts as now, so no countdown shows more than the interval.
    const TimeSpan elapsed = TimeUtils::GetElapsedTime(refillable.LastRefillTimestamp());
    // With an interval of 30 minutes, 10 elapsed leave 20, and a timestamp 5 minutes ahead leaves
    // 30 rather than 35. The result is negative once the refill is overdue, which OnUpdate relies
    // on.
    return TimeSpan::FromMinutes(RefillInterval) - std::max(elapsed, TimeSpan());
}

void RefillRegistry::Refill(IRefillableProfile& refillable, const RefillableInfo& rule, int cycles) {
    // With 3 lives, a maximum of 5 and 4 cycles of 1, the sum of 7 is cut to 5. Working in double
    // keeps many cycles from overflowing before the cut.
    const int balance =
        std::min(TruncateToInt(_playerProfile->GetCurrency(rule.Currency) + double(cycles) * rule.RefillValue),
                 rule.MaxQuantity);
    _playerProfile->SetCurrency(rule.Currency, balance);

    const DateTime since =
        TimeUtils::GetDateFromFormattedTimestamp(refillable.LastRefillTimestamp()).value_or(TimeUtils::Now());
    // Moves on by whole intervals, not to the present, so that started time is kept: after 70
    // minutes at 30 each, two cycles move the timestamp by 60 and 10 minutes still count.
    const DateTime next = since + TimeSpan::FromMinutes(double(rule.RefillInterval) * cycles);
    // A full balance clears the timestamp, which lets OnCurrencyChanged start a fresh countdown
    // later.
    refillable.SetLastRefillTimestamp(balance < rule.MaxQuantity ? TimeUtils::GetFormattedTimestamp(next) : "");
    OnChanged();
}

void RefillRegistry::RefreshTimestampNow(IRefillableProfile& refillable) {
    refillable.SetLastRefillTimestamp(TimeUtils::GetFormattedNow());
    OnChanged();
}

void RefillManager::Construct(PlayerRegistry& playerRegistry, RefillRegistry& refillRegistry) {
    _playerRegistry = playerRegistry;
    _refillRegistry = refillRegistry;
    // Rules added before this call are lost, so they have to be added after it.
    _refillables.clear();
}

void RefillManager::Initialize() {
    _isInitialized = true;
    _playerRegistry->OnCurrencyChanged.Add(this, &RefillManager::OnCurrencyChanged);
    // Below the maximum, a refill runs, whatever the save says: with no lives left to lose, nothing else would ever
    // start one for a timestamp that is missing or cannot be read.
    for (const RefillableInfo& rule : _refillables)
        if (_playerRegistry->GetCurrency(rule.Currency) < rule.MaxQuantity) OnCurrencyChanged(rule.Currency);
    // Credits the intervals that passed while the game was not running.
    Refresh();
}

IRefillableProfile& RefillManager::RefillableOf(const std::string& currencyId) const {
    return _playerRegistry->PlayerProfile().GetRefillable(currencyId);
}

const RefillableInfo* RefillManager::GetRefillableInfo(std::string_view currencyId) const {
    const auto found = std::ranges::find(_refillables, currencyId, &RefillableInfo::Currency);
    // The pointer leads into the vector itself and holds only until the list of rules changes.
    return found == _refillables.end() ? nullptr : &*found;
}

bool RefillManager::IsRefilling(const IRefillableProfile& refillable) const {
    const RefillableInfo* rule = GetRefillableInfo(refillable.Id());
    // A currency without a rule is never refilling; the null test has to come first, as the rest
    // reads the rule.
    return rule && _playerRegistry->GetCurrency(rule->Currency) < rule->MaxQuantity &&
           TimeUtils::IsSet(refillable.LastRefillTimestamp());
}

bool RefillManager::IsRefilling() const {
    return std::ranges::any_of(_refillables, [this](const RefillableInfo& rule) { return IsRefilling(rule.Currency); });
}

void RefillManager::Refresh() {
    for (const RefillableInfo& rule : _refillables) {
        IRefillableProfile& refillable = RefillableOf(rule.Currency);
        // An interval of zero or less is skipped, because it is the divisor below.
        if (!IsRefilling(refillable) || rule.RefillInterval <= 0) continue;
        if (RestartIfAhead(refillable)) continue;
        const double minutes = TimeUtils::GetElapsedTime(refillable.LastRefillTimestamp()).totalMinutes();
        // After 95 minutes at 30 each, 3 cycles are due. Exactly one interval is not yet enough
        // here and is left to OnUpdate.
        if (minutes > rule.RefillInterval)
            _refillRegistry->Refill(refillable, rule, FloorToInt(minutes / rule.RefillInterval));
    }
}

void RefillManager::OnUpdate() {
    if (!_isInitialized) return;
    for (const RefillableInfo& rule : _refillables) {
        IRefillableProfile& refillable = RefillableOf(rule.Currency);
        if (!IsRefilling(refillable) || RestartIfAhead(refillable)) continue;
        if (rule.TimeLeft(refillable).ticks <= 0) _refillRegistry->Refill(refillable, rule, 1);
    }
}

bool RefillManager::RestartIfAhead(IRefillableProfile& refillable) {
    // Set back, the clock would hold the refill for as long as it was moved; the countdown starts again from now.
    if (!TimeUtils::IsAhead(refillable.LastRefillTimestamp())) return false;
    // The caller skips this currency when the result is true, since its countdown has only just
    // begun.
    _refillRegistry->RefreshTimestampNow(refillable);
    return true;
}

void RefillManager::OnApplicationFocus(bool focused) {
    if (focused && _isInitialized) Refresh();
}

void RefillManager::OnCurrencyChanged(const std::string& currencyId) {
    // Only an unset timestamp is filled in. Losing a second life during a countdown therefore does
    // not start the wait again.
    if (GetRefillableInfo(currencyId) && !TimeUtils::IsSet(RefillableOf(currencyId).LastRefillTimestamp()))
        _refillRegistry->RefreshTimestampNow(RefillableOf(currencyId));
}
