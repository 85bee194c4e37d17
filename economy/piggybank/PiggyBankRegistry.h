#pragma once

#include "engine/Core.h"
#include "services/persistence/Save.h"

namespace ZrkPiggyBank {

enum class PiggyBankState { NotBreakable, Breakable, Full };

/// When the piggy bank comes, how fast it fills and how much it holds.
class PiggyBankData {
public:
    int UnlockLevel() const { return _unlockLevel; }
    float LevelCoinPercentage() const { return _levelCoinPercentage; }
    int MaxCoins() const { return _maxCoins; }
    int MinPurchaseAmount() const { return _minPurchaseAmount; }

    PiggyBankState GetPiggyBankState(int amount) const {
        if (amount >= _maxCoins) return PiggyBankState::Full;
        return amount >= _minPurchaseAmount ? PiggyBankState::Breakable : PiggyBankState::NotBreakable;
    }

    FIELDS(_unlockLevel, _levelCoinPercentage, _maxCoins, _minPurchaseAmount)

private:
    int _unlockLevel = 10;
    float _levelCoinPercentage = 0;
    int _maxCoins = 3000;
    int _minPurchaseAmount = 1500;
};

/// The record saved as "piggy_bank_save".
struct PiggyBankSave_0_1 : Save {
    /// How many times the bank was bought.
    int level = 0;
    int currentCoinAmount = 0;

    FIELDS(level, currentCoinAmount)
};

/// Holds the bank's record.
class PiggyBankProfile {
public:
    std::shared_ptr<PiggyBankSave_0_1> content = std::make_shared<PiggyBankSave_0_1>();
};

/// Makes every change to the piggy bank, and announces it.
class PiggyBankRegistry : public IRegistry {
public:
    PiggyBankRegistry(class PiggyBankProfile profile, const class PiggyBankData& data)
        : _piggyBankProfile(std::move(profile)), _data(data) {}

    const class PiggyBankProfile& PiggyBankProfile() const { return _piggyBankProfile; }
    const class PiggyBankData& PiggyBankData() const { return _data; }
    int CoinAmount() const { return _piggyBankProfile.content->currentCoinAmount; }
    int Level() const { return _piggyBankProfile.content->level; }

    /// It is for the caller to keep within the bank's limit.
    void AddCoinsToPiggyBank(int amount) {
        _piggyBankProfile.content->currentCoinAmount = SaturatingAdd(CoinAmount(), amount);
        OnChanged();
    }

    void PurchasePiggyBank() {
        _piggyBankProfile.content->level = SaturatingAdd(Level(), 1);
        _piggyBankProfile.content->currentCoinAmount = 0;
        OnChanged();
    }

private:
    class PiggyBankProfile _piggyBankProfile;
    const class PiggyBankData& _data;
};

} // namespace ZrkPiggyBank
