#pragma once

#include "engine/Core.h"
#include "services/persistence/Save.h"

class IRefillableProfile;
class PlayerProfile;
class PlayerRegistry;

/// How a currency comes back by itself.
struct RefillableInfo {
    std::string Currency;
    int MaxQuantity = 0;
    /// In minutes. At 0 or less there is no wait.
    float RefillInterval = 0;
    int RefillValue = 0;

    TimeSpan TimeLeft(const IRefillableProfile& refillable) const;
};

/// Writes refills into the player's save, and announces them.
class RefillRegistry : public IRegistry {
public:
    explicit RefillRegistry(std::shared_ptr<PlayerProfile> profile) : _playerProfile(std::move(profile)) {}

    /// Moves the timestamp on rather than setting it to now, so that the interval under way is not lost.
    void Refill(IRefillableProfile& refillable, const RefillableInfo& rule, int cycles);
    void RefreshTimestampNow(IRefillableProfile& refillable);

private:
    std::shared_ptr<PlayerProfile> _playerProfile;
};

/// Applies the refill rules: one refill at a time while the game runs, and all that are due after an absence.
class RefillManager : public Component {
public:
    void Construct(PlayerRegistry& playerRegistry, RefillRegistry& refillRegistry);
    void Register(RefillableInfo rule) { _refillables.push_back(std::move(rule)); }
    void Initialize();
    void Refresh();

    /// Null for a currency without a rule.
    const RefillableInfo* GetRefillableInfo(std::string_view currencyId) const;
    bool IsRefilling(const IRefillableProfile& refillable) const;
    bool IsRefilling(const std::string& currencyId) const { return IsRefilling(RefillableOf(currencyId)); }
    bool IsRefilling() const;
    IRefillableProfile& RefillableOf(const std::string& currencyId) const;

    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;

private:
    void OnCurrencyChanged(const std::string& currencyId);
    /// True when the timestamp lay ahead and was set to now.
    bool RestartIfAhead(IRefillableProfile& refillable);

    Ref<PlayerRegistry> _playerRegistry;
    Ref<RefillRegistry> _refillRegistry;
    bool _isInitialized = false;
    std::vector<RefillableInfo> _refillables;
};
