#pragma once

#include "engine/Core.h"
#include "match/board/BuildingTeam.h"

class BotAction;
class Building;
struct BotActionConfig;
struct SerializableEditorBot;

/// The computer opponent of one team. It plays the level's scripted steps and then, if allowed, hands over to its
/// brain; in a battle the brain plays from the start.
class Bot : public Component {
public:
    /// Level files store the numbers.
    enum class ActionType { CONNECT, DISCONNECT, WAIT };

    /// A scripted step. A building that the level file got wrong is empty.
    struct Action {
        ActionType actionType = ActionType::CONNECT;
        /// Seconds before the step.
        float waitTime = 0;
        Ref<Building> fromBuilding, toBuilding;
    };

    BuildingTeam team = BuildingTeam::RED;
    bool AllowBrainTakeoverAfterActions = true;
    /// As the level file gave it; the brain goes by its own settings.
    Vec2 decisionMakingTimeRange{1, 15};
    std::vector<Action> actions;

    void InitActionConfig(const BotActionConfig& config, bool deep);
    void SetData(const SerializableEditorBot& record);
    /// Starts playing from the beginning, in place of whatever it was doing.
    void Init();
    void Stop() { _currentCoroutine.Stop(); }

    /// A place for a breakpoint or a log line when tracing a script.
    void DebugLog(std::string_view) const {}

    void OnStart() override;

private:
    Routine ActionsLoop();
    /// Says whether the script goes on.
    bool Perform(const Action& step, size_t index);

    std::shared_ptr<BotAction> _botAction;
    RoutineHandle _currentCoroutine;
};
