#pragma once

#include "engine/core/DateTime.h"
#include "flow/player/PlayerProfile.h"
#include "modes/onboarding/TutorialStep.h"

/// Makes every change to the player's progress and wallet, and then raises `OnChanged`, which gets it saved.
class PlayerRegistry : public IRegistry {
public:
    static constexpr const char* LifeCurrencyId = ::PlayerProfile::LifeCurrencyId;

    explicit PlayerRegistry(std::shared_ptr<::PlayerProfile> profile) : _playerProfile(std::move(profile)) {}

    /// Follows `OnChanged` when lives are added or taken, with their currency id.
    Event<const std::string&> OnCurrencyChanged;

    ::PlayerProfile& PlayerProfile() const { return *_playerProfile; }
    int CurrentLevel() const { return record().currentLevel; }
    int HighestLevelProgress() const { return record().highestLevelProgress; }
    int Coins() const { return record().coins; }
    int Crowns() const { return record().crowns; }
    int Lives() const { return record().lives; }
    bool OnboardingEnded() const { return record().onboardingEnded; }
    int CurrentRegion() const { return record().currentRegion; }
    bool OwnStarterPack() const { return record().ownStarterPack; }
    bool LevelSucceeded() const { return record().levelSucceeded; }
    /// What is written here is not announced.
    DailyChallengeSave_0_1& DailyChallengeSave() const { return record()._dailyChallengeSave; }

    void SetLevel(int level) { Set(record().currentLevel, level); }
    void SetHighestLevelProgress(int level) { Set(record().highestLevelProgress, level); }
    void SetLastLevelSucceeded(int level) { Set(record().lastLevelSucceeded, level); }
    void SetOnboardingEnded(bool ended) { Set(record().onboardingEnded, ended); }
    void SetCurrentRegion(int region) {
        if (region != CurrentRegion()) Set(record().currentRegion, region);
    }
    void SetOwnStarterPack() { Set(record().ownStarterPack, true); }
    void SetLevelSucceeded(bool succeeded) {
        if (succeeded != LevelSucceeded()) Set(record().levelSucceeded, succeeded);
    }

    // Amounts are signed, and it is for the caller to check the balance first.
    void AddCoins(int amount) { Set(record().coins, SaturatingAdd(Coins(), amount)); }
    void AddCrowns(int amount) { Set(record().crowns, SaturatingAdd(Crowns(), amount)); }
    void AddLives(int amount);
    /// How long lives stay unlimited; zero when they are not.
    TimeSpan UnlimitedLivesLeft() const;
    /// Adds to what is left, if anything is.
    void AddUnlimitedLives(TimeSpan span);

    int GetCurrency(std::string_view currencyId) const { return _playerProfile->GetCurrency(currencyId); }
    /// Announces nothing.
    void SetCurrency(std::string_view currencyId, int value) { _playerProfile->SetCurrency(currencyId, value); }

    /// -1 for a power-up whose stock has never changed, and so is still its starting stock.
    int GetPowerUpQuantity(const std::string& powerId) const;
    void SetPowerUpQuantity(const std::string& powerId, int quantity);
    /// Adds to the stock, which may still be the starting stock.
    void AddPowerUp(const std::string& powerId, int quantity);

    const std::vector<std::string>& BoughtProducts() const { return record().boughtProducts; }
    /// Keeps a product that is bought once and for all, once.
    void AddBoughtProduct(const std::string& productId) {
        if (std::ranges::count(BoughtProducts(), productId) == 0)
            record().boughtProducts.push_back(productId), OnChanged();
    }

    const std::vector<std::string>& OwnedSkins() const { return record().ownedSkins; }
    /// Keeps a skin once.
    void AddOwnedSkin(const std::string& id) {
        if (std::ranges::count(OwnedSkins(), id) == 0) record().ownedSkins.push_back(id), OnChanged();
    }
    /// One skin of each kind.
    const std::vector<std::string>& EquippedSkins() const { return record().equippedSkins; }
    void SetEquippedSkins(std::vector<std::string> ids) {
        if (ids != EquippedSkins()) Set(record().equippedSkins, std::move(ids));
    }

    bool HasSeenTutorial(TutorialStep step) const;
    void SetTutorialAsSeen(TutorialStep step);

private:
    PlayerSave_0_1& record() const { return *_playerProfile->Content(); }
    PowerUpSave_0_1* FindPowerUp(const std::string& powerId) const;

    template <class T>
    void Set(T& field, T value) {
        field = value;
        OnChanged();
    }

    std::shared_ptr<::PlayerProfile> _playerProfile;
};
