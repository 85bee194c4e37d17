/*
 * Keeps the state of the daily challenge: its day, hearts, prize and the skins of the boss. `Init`
 * restores it from the player's save and replaces what no longer fits, and `AttemptRefreshState`
 * starts afresh when the local day has changed. Every change ends in `SaveState`, which copies the
 * state into the player's record. The skin catalogue must be initialised before any of this, since
 * prizes and boss skins are drawn from it.
 */
#include "meta/daily/DailyChallengesManager.h"

#include "engine/core/Parse.h"
#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "match/levels/LevelSets.h"
#include "meta/customization/CustomizationManager.h"
#include "services/settings/RemoteConfigLoader.h"

namespace {
CustomizationManager& Skins() { return *CustomizationManager::Instance(); }

/// Empty unless it is a prize that can be handed over: a save may name a skin that has since left the table.
std::optional<DailyChallengesManager::Prize> ParsePrize(const std::string& text) {
    // "Head head_bear" splits into type and value. "Coins 200" names no category, so its value has
    // to be a whole number.
    if (std::ranges::count(text, ' ') != 1) return {};
    const size_t space = text.find(' ');
    const DailyChallengesManager::Prize prize{text.substr(0, space), text.substr(space + 1)};
    const Customization* category = Skins().GetCustomizationByType(prize.type);
    const bool known = category ? category->itemsData.contains(prize.value) : ParseInt(prize.value).has_value();
    return known ? std::optional(prize) : std::nullopt;
}
} // namespace

void DailyChallengesManager::Init(PlayerRegistry& playerRegistry) {
    _playerRegistry = &playerRegistry;
    const DailyChallengeSave_0_1& save = playerRegistry.DailyChallengeSave();
    LastDayPlayed = save.lastDayPlayed;
    // A negative count in the save stands for a full set of hearts.
    HeartsLeft = save.heartsLeft < 0 ? GetMaxHearts() : save.heartsLeft;
    Completed = save.completed;
    BossHead = save.bossHead;
    BossSword = save.bossSword;
    BossShield = save.bossShield;

    // Drawn first as a fallback; a saved prize that can still be handed over replaces it.
    SetRandomReward();
    Reward = ParsePrize(save.rewards).value_or(Reward);
    // A new day has already chosen a new boss, so the check of the saved one is skipped.
    if (AttemptRefreshState()) return;

    const bool dressed = Skins().HeadCustomization->itemsData.contains(BossHead) &&
                         Skins().SwordCustomization->itemsData.contains(BossSword) &&
                         Skins().ShieldCustomization->itemsData.contains(BossShield);
    if (!dressed) SetRandomBoss();
}

// Counts whole days of local time, so the number goes up at local midnight.
int DailyChallengesManager::GetTodaysNumber() { return (DateTime::LocalNow() - DateTime(2021, 2, 25)).days(); }

TimeSpan DailyChallengesManager::GetTimeLeftToTomorrow() {
    return TimeSpan::FromDays(1) - DateTime::LocalNow().timeOfDay();
}

int DailyChallengesManager::GetMaxHearts() { return RemoteConfigLoader::RemoteSettings().dailyChallengeHearts; }

const LevelFile& DailyChallengesManager::GetTodaysLevel() const {
    // A clock that is set before the first day counts back from the end of the set.
    return Levels->GetLevelDataByLevelIndex(int(Wrap(GetTodaysNumber() - 1, std::max(1, Levels->GetLevelCount()))));
}

Customization* DailyChallengesManager::RewardCategory() const { return Skins().GetCustomizationByType(Reward.type); }

// Returns true only if a new day was started, which tells callers to redraw or to skip their own
// checks.
bool DailyChallengesManager::AttemptRefreshState() {
    // A day ahead of the clock, after it was set back, counts as today; else the challenge would wait for that day.
    if (LastDayPlayed > GetTodaysNumber()) {
        LastDayPlayed = GetTodaysNumber();
        SaveState();
    }
    if (LastDayPlayed == GetTodaysNumber()) return false;
    ForceReset();
    return true;
}

void DailyChallengesManager::ForceReset() {
    LastDayPlayed = GetTodaysNumber();
    HeartsLeft = GetMaxHearts();
    // The prize must be drawn before the boss, who wears it.
    SetRandomReward();
    SetRandomBoss();
    Completed = false;
    SaveState();
}

void DailyChallengesManager::SetRandomReward() {
    const Customization& category = *Skins().GetRandomCustomization();
    const std::string id = category.GetRandomUnownedItem();
    // An empty id means that nothing in the chosen category is left to win, so coins take its
    // place.
    Reward = id.empty() ? Prize{"Coins", "200"} : Prize{category.customizationType, id};
}

void DailyChallengesManager::SetRandomBoss() {
    // The boss wears the prize.
    const auto choose = [this](const Customization& category) {
        const std::string any = category.GetRandomItem();
        // For a "Sword" prize the boss holds that very sword, with a random head and shield. For
        // coins all three are random.
        return category.customizationType == Reward.type ? Reward.value : any;
    };
    BossHead = choose(*Skins().HeadCustomization);
    BossSword = choose(*Skins().SwordCustomization);
    BossShield = choose(*Skins().ShieldCustomization);
}

// Callers check for a heart first: a count below zero would be read by `Init` as a full set.
void DailyChallengesManager::UseHeart() {
    --HeartsLeft;
    LastDayPlayed = GetTodaysNumber();
    SaveState();
}

void DailyChallengesManager::ReplenishHearts() {
    HeartsLeft = GetMaxHearts();
    SaveState();
}

void DailyChallengesManager::CompleteChallenge() {
    Completed = true;
    if (Customization* category = RewardCategory()) {
        category->Unlock(Reward.value);
        category->Equip(Reward.value);
    } else {
        // `value()` relies on a numeric prize, which `SetRandomReward` and `ParsePrize` both
        // ensure.
        GameManager::Instance()->ChangeCoinBalance(ParseInt(Reward.value).value());
    }
    SaveState();
}

void DailyChallengesManager::SaveState() {
    // The prize is written with one space between type and value, the form that `ParsePrize`
    // reads.
    const DailyChallengeSave_0_1 state{LastDayPlayed, HeartsLeft, Completed, Reward.type + " " + Reward.value,
                                       BossHead,      BossSword,  BossShield};
    DailyChallengeSave_0_1& record = _playerRegistry->DailyChallengeSave();
    // The screen saves on each refresh, so an unchanged state must not count as a change to the
    // player's record.
    if (ToJson(state) == ToJson(record)) return;
    record = state;
    _playerRegistry->OnChanged();
}
