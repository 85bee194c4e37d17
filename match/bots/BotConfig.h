#pragma once

#include "engine/Core.h"
#include "foundation/utilities/SceneSingleton.h"
#include "match/board/BuildingTeam.h"

/// The settings of one brain.
struct BotActionConfig {
    /// The pause between two decisions and the one before the first, in seconds.
    Vec2 decisionMakingTimeRange, startDecisionMakingTimeRange;
    /// How many candidates of each kind it gathers; -1 for all there are.
    int maxDecisionCapacity = 0;
    /// From a candidate's share of the best value to its weight. Also says how well the settings suit a difficulty.
    Curve reflexionPowerCurve;
    FIELDS(decisionMakingTimeRange, startDecisionMakingTimeRange, maxDecisionCapacity, reflexionPowerCurve)
};

/// One of the opponents that battles and daily challenges choose from.
struct BotActionData {
    ::BotActionConfig _botActionConfig;
    FIELDS(_botActionConfig)

    const ::BotActionConfig& BotActionConfig() const { return _botActionConfig; }
    float GetBattleOffset(float value) const { return _botActionConfig.reflexionPowerCurve.Evaluate(value); }
};

struct BuildingTypeDecisionValue {
    BuildingType type = BuildingType::REGULAR;
    float value = 0;
    FIELDS(type, value)
};

/// How the deep brain values a target.
struct BotDecisionConfig {
    std::vector<BuildingTypeDecisionValue> buildingTypeDecisionValues;
    /// Of how full the target is, from 0 to 1.
    Curve enemiesScoreValueCurve, friendlyScoreValueCurve;
    /// For a connection that would tip a fight.
    float conquerBuildingFactor = 0, defendBuildingFactor = 0;
    float decisionValueFactor = 0;
    float maxDecisionValue = 0;
    FIELDS(buildingTypeDecisionValues, enemiesScoreValueCurve, friendlyScoreValueCurve, conquerBuildingFactor,
           defendBuildingFactor, decisionValueFactor, maxDecisionValue)

    float GetBuildingTypeDecisionValue(BuildingType type) const;
    float GetBuildingScoreValue(float ratio, bool friendly) const {
        return (friendly ? friendlyScoreValueCurve : enemiesScoreValueCurve).Evaluate(ratio);
    }
    void SetDecisionValue(float value) { maxDecisionValue = std::max(maxDecisionValue, value); }
};

/// Chooses how well the bots of battles and daily challenges play. It outlives its scene.
class BotManager : public SceneSingleton<BotManager> {
public:
    BotDecisionConfig _botDecisionConfig;
    std::vector<BotActionData> _botActionDatas;
    FIELDS(_botDecisionConfig, _botActionDatas)

    const BotDecisionConfig& CurrentDecisionConfig() const { return _botDecisionConfig; }
    /// Null in the campaign, where each level file has its own timing.
    const BotActionConfig* GetSetuppedActionConfig() const;
    /// The first of the entries whose curve is highest at that difficulty. Throws when there are none.
    const BotActionConfig& ConfigForDifficulty(float difficulty) const;

    void OnCreate() override { KeepAcrossScenes(object()); }
};
