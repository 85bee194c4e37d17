/*
 * Loads the power-up definitions, lays the remote shop values over the shipped ones, and answers
 * for stock, price and targets. Power does the loading on its first call, and Find and
 * GetUnlockedPowerUps go through it. The definitions are shared objects, while the stock lives in
 * the player registry under the power id, which is why the methods that change it can be const.
 */
#include "match/powerups/PowerUpData.h"

#include <charconv>

#include "economy/MonetManager.h"
#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "match/board/Building.h"
#include "match/powerups/PowerUpEffects.h"
#include "match/templates/PowerUpTemplates.h"

namespace {
PlayerRegistry& Player() { return *GameManager::Instance()->PlayerRegistry(); }
} // namespace

const std::vector<PowerUpData*>& PowerUpData::Power() {
    // An empty list stands for not loaded yet.
    if (!_Powers->empty()) return *_Powers;

    std::vector<PowerUpData*> loaded;
    for (const std::string& file : Content::List("PowerUp"))
        loaded.push_back(&Asset<PowerUpData>("PowerUp/" + Content::Stem(file)));
    // Has to come before the sorting, which goes by the unlock level that the remote values may
    // change.
    UpdateRsPuShopDatas(loaded);

    // A multimap keeps power-ups with the same level in the order they were listed. Of two with
    // the same id, the one that unlocks earlier is kept.
    std::multimap<int, PowerUpData*> byLevel;
    for (PowerUpData* power : loaded) byLevel.emplace(power->currentShopDatas.levelRequiredToUnlock, power);
    for (const auto& [level, power] : byLevel) {
        if (std::ranges::count(*_Powers, power->powerId, &PowerUpData::powerId))
            Log::Warning("{} already exist!", power->powerId);
        else
            _Powers->push_back(power);
    }
    return *_Powers;
}

PowerUpData* PowerUpData::Find(std::string_view id) {
    const auto found = std::ranges::find(Power(), id, &PowerUpData::powerId);
    return found == Power().end() ? nullptr : *found;
}

std::vector<PowerUpData*> PowerUpData::GetUnlockedPowerUps() {
    std::vector<PowerUpData*> unlocked;
    std::ranges::copy_if(Power(), std::back_inserter(unlocked), &PowerUpData::IsUnlocked);
    return unlocked;
}

void PowerUpData::UpdateRsPuShopDatas(std::vector<PowerUpData*>& definitions) {
    const PowerUpShopDatas& remote = MonetManager::Instance().PowerUpShopDatas();
    for (PowerUpData* power : definitions) {
        // Starting from the defaults leaves the shipped value wherever the remote lists have no
        // usable entry.
        power->currentShopDatas = power->defaultShopDatas;
        power->currentShopDatas.fields([&](std::string_view name, int& field) {
            // The remote lists are matched by field name and the result is used unchecked, so each
            // field of PuShopDatas needs a list of the same name there.
            power->SetPuShopValue(field, *FindField<std::vector<std::string>>(remote, name));
        });
    }
}

void PowerUpData::SetPuShopValue(int& field, const std::vector<std::string>& entries) const {
    // The last usable entry wins: for the id "a", the entries "a=3", "b=9", "a=5" give 5.
    for (const std::string& entry : entries) field = StringToValue(entry).value_or(field);
}

std::optional<int> PowerUpData::StringToValue(const std::string& entry) const {
    const auto parts = Split(entry, '=');
    if (parts[0] != powerId) return {};
    const std::string_view digits = parts.size() > 1 ? Trim(parts[1]) : "";
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the whole text: "a=12" gives 12, while "a=12x" stops early and "a" has
    // no digits, so both are logged and skipped. Entries for other ids were passed over above
    // without a warning.
    if (error == std::errc() && end == digits.data() + digits.size()) return value;
    Log::Warning("The remote power-up value \"{}\" is not a whole number and was skipped", entry);
    return {};
}

int PowerUpData::Quantity() const {
    const int saved = Player().GetPowerUpQuantity(powerId);
    // The registry's -1 means that nothing is stored yet; a stored 0 is a stock that has run out.
    return saved == -1 ? currentShopDatas.quantityAtStart : saved;
}

void PowerUpData::SetQuantity(int quantity) const {
    Player().SetPowerUpQuantity(powerId, Clamp(quantity, 0, MaximumQuantity()));
}

void PowerUpData::UseOne() const {
    // Goes round SetQuantity, whose limit would take too much: with a limit of 5, a stock of 8
    // becomes 7 and not 5. Raising the stock to at least 1 first keeps the result from going below
    // 0.
    if (!IsInfinit()) Player().SetPowerUpQuantity(powerId, std::max(Quantity(), 1) - 1);
}

bool PowerUpData::IsUnlocked() const {
    return GameManager::Instance()->LevelProgress >= currentShopDatas.levelRequiredToUnlock;
}

bool PowerUpData::CanBuy() const { return GameManager::Instance()->CanAffordWithCoins(currentShopDatas.cost); }

bool PowerUpData::BuyPower() const {
    // Only the coins are checked here; it is the shop that withdraws its button when the stock is
    // full.
    if (!CanBuy()) return false;
    GameManager::Instance()->ChangeCoinBalance(TruncateToInt(-double(currentShopDatas.cost)));
    SetQuantity(SaturatingAdd(Quantity(), currentShopDatas.quantityPurchased));
    return true;
}

bool PowerUpData::CanActivateOnBuilding(const Building& building) const {
    if (!prototype_)
        prototype_ = Instantiate(PowerUpTemplate(powerUp), {}, [](PowerUpBase& effect) { effect.SetActive(false); });
    // The effect's own rule and the target group both have to agree: Freeze refuses neutral
    // buildings whatever the target says.
    if (!prototype_->AllowedToActivate(building)) return false;
    switch (target) {
    case Target::None: return building.team == BuildingTeam::NONE;
    case Target::All: return true;
    case Target::Player: return building.team == BuildingTeam::BLUE;
    case Target::Enemies: return IsEnemyTeam(building.team);
    }
    return false;
}

void PowerUpData::PlayPower(Building& building) const { Instantiate(PowerUpTemplate(powerUp))->PlayEffect(building); }

const PowerUpRewardData* PowerUpTableData::Drop() const {
    int sum = 0;
    for (const auto& reward : powerUpRewards) sum = SaturatingAdd(sum, reward.weight);
    int64_t roll = Random::Range(0, sum);
    for (const auto& reward : powerUpRewards)
        if ((roll -= reward.weight) <= 0) return &reward;
    return nullptr;
}
