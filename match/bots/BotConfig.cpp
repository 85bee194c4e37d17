/*
 * Looks up what a building type is worth to a bot, and chooses bot settings by fitting each
 * entry's curve to a difficulty.
 */
#include "match/bots/BotConfig.h"

#include "flow/GameManager.h"
#include "modes/battle/BattleModeManager.h"

float BotDecisionConfig::GetBuildingTypeDecisionValue(BuildingType type) const {
    const auto entry = std::ranges::find(buildingTypeDecisionValues, type, &BuildingTypeDecisionValue::type);
    return entry == buildingTypeDecisionValues.end() ? 0 : entry->value;
}

const BotActionConfig* BotManager::GetSetuppedActionConfig() const {
    if (GameManager::Instance()->GameMode() == EGameMode::CAMPAIGN) return nullptr;
    return &ConfigForDifficulty(BattleModeManager::Instance()->CurrentBattleModeValue());
}

const BotActionConfig& BotManager::ConfigForDifficulty(float difficulty) const {
    const BotActionData* choice = &_botActionDatas.at(0);
    // A fit must exceed 0 and strictly beat the best so far. Fits of 0.2, 0.7 and 0.7 pick the
    // second entry, and when none is above 0 the first entry stands.
    float best = 0;
    for (const BotActionData& entry : _botActionDatas) {
        const float fit = entry.GetBattleOffset(difficulty);
        if (fit <= best) continue;
        best = fit;
        choice = &entry;
    }
    return choice->BotActionConfig();
}
