#pragma once

#include "engine/Core.h"
#include "modes/onboarding/TutorialStep.h"

class Building;
class PowerUpBase;

/// Whose buildings a power-up may be dropped on. `None` means the neutral ones.
enum class Target { None, All, Player, Enemies };

/// What a power-up is, what it costs and how many the player has: a file of `content/PowerUp`.
class PowerUpData {
public:
    struct PuShopDatas {
        int cost = 0;
        int quantityPurchased = 0;
        int quantityAtStart = 0;
        /// At 0 or below, the power-up never runs out.
        int maximumQuantity = 0;
        int levelRequiredToUnlock = 0;
        int rvShopPuQuantity = 0;
        FIELDS(cost, quantityPurchased, quantityAtStart, maximumQuantity, levelRequiredToUnlock, rvShopPuQuantity)
    };

    /// Every power-up, in the order they unlock, with the remote values as they were at the first call.
    static const std::vector<PowerUpData*>& Power();
    /// Null for an unknown id.
    static PowerUpData* Find(std::string_view id);
    static std::vector<PowerUpData*> GetUnlockedPowerUps();

    std::string powerId, powerNameLocID, descriptionLocId;
    /// A sprite's name.
    std::string powerIcon;
    Target target = Target::None;
    /// The name of the effect's template.
    std::string powerUp;
    TutorialStep tutorial = TutorialStep::NONE;
    /// A full tutorial holds the match until the player has used the power-up.
    bool fullTuto = false;
    PuShopDatas defaultShopDatas, currentShopDatas;
    FIELDS(powerId, powerNameLocID, descriptionLocId, powerIcon, target, powerUp, tutorial, fullTuto, defaultShopDatas)

    TutorialStep Tutorial() const { return tutorial; }
    bool IsFullTuto() const { return fullTuto; }

    int Quantity() const;
    /// Keeps to the limit, which only rewards may pass.
    void SetQuantity(int quantity) const;
    /// Takes exactly one, also from a stock above the limit.
    void UseOne() const;
    int MaximumQuantity() const { return currentShopDatas.maximumQuantity; }
    bool IsInfinit() const { return MaximumQuantity() <= 0; }
    bool IsUnlocked() const;
    bool CanBuy() const;
    /// False when the coins do not suffice.
    bool BuyPower() const;

    bool CanActivateOnBuilding(const Building& building) const;
    void PlayPower(Building& building) const;

private:
    static void UpdateRsPuShopDatas(std::vector<PowerUpData*>& definitions);
    void SetPuShopValue(int& field, const std::vector<std::string>& entries) const;
    /// The number of an entry "id=number" that is about this power-up.
    std::optional<int> StringToValue(const std::string& entry) const;

    static inline RunStatic<std::vector<PowerUpData*>> _Powers;
    /// An effect that never plays, to ask about targets.
    mutable Ref<PowerUpBase> prototype_;
};

/// One line of a reward table.
struct PowerUpRewardData {
    /// A power id.
    std::string powerData;
    int quantity = 1;
    int weight = 0;
    FIELDS(powerData, quantity, weight)

    PowerUpData* PowerData() const { return PowerUpData::Find(powerData); }
    int Quantity() const { return quantity; }
    int Weight() const { return weight; }
};

/// Power-ups to be won by chance. The first line gets one chance more than its weight and the last one fewer, so give
/// neither a weight that this would turn upside down (0 and 1).
struct PowerUpTableData {
    std::vector<PowerUpRewardData> powerUpRewards;
    FIELDS(powerUpRewards)

    /// Null for an empty table.
    const PowerUpRewardData* Drop() const;
};
