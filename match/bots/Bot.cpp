/*
 * Runs a computer opponent as a single routine, which is either the level's script or the brain.
 * InitActionConfig supplies the brain and SetData the team and the script; Init then chooses
 * between them, so it belongs after both. A bot without a brain plays its script even in a battle.
 */
#include "match/bots/Bot.h"

#include "flow/GameManager.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/bots/BotAction.h"
#include "match/levels/LevelLayout.h"

void Bot::OnStart() {
    if (const auto referee = LevelManager::Instance()) referee->AddBot(*this);
}

void Bot::InitActionConfig(const BotActionConfig& config, bool deep) {
    // The routine may be running inside the old brain, so it has to end before that brain is
    // replaced.
    Stop();
    if (deep)
        _botAction = std::make_shared<BotDeepAction>();
    else
        _botAction = std::make_shared<BotBaseAction>();
    _botAction->Init(config);
}

void Bot::SetData(const SerializableEditorBot& record) {
    team = record.team;
    AllowBrainTakeoverAfterActions = record.allowTakeover;
    decisionMakingTimeRange = {record.minDecisionMakingTime, record.maxDecisionMakingTime};

    // Buildings are looked up by their IDs now, so the level's buildings must exist before the bot
    // gets its data.
    const LevelManager& referee = *LevelManager::Instance();
    actions.clear();
    for (const auto& step : record.botActions)
        actions.push_back({step.actionType, step.waitTime, referee.GetBuildingByID(step.fromBuildingID),
                           referee.GetBuildingByID(step.toBuildingID)});
}

void Bot::Init() {
    Stop();
    const bool battle = GameManager::Instance()->GameMode() == EGameMode::BATTLE;
    _currentCoroutine = StartRoutine(battle && _botAction ? _botAction->BrainLoop(team) : ActionsLoop());
}

Routine Bot::ActionsLoop() {
    co_await NextFrame();
    for (size_t index = 0; index < actions.size(); ++index) {
        // A copy, because SetData can clear the list while the routine waits, and a reference
        // would then dangle.
        const Action step = actions[index];
        DebugLog(Format("Action index {0} started", index));
        DebugLog(Format("Waiting {0}s for next {1}", step.waitTime, EnumName(step.actionType)));
        co_await Seconds(step.waitTime);
        // A step that cannot be played ends the script but not the bot: the brain may still take
        // over below.
        if (!Perform(step, index)) break;
    }
    // A hand-made level may give its bot a script and no brain.
    if (AllowBrainTakeoverAfterActions && _botAction) co_await _botAction->BrainLoop(team);
}

bool Bot::Perform(const Action& step, size_t index) {
    // Tested before the kind of step, so even a WAIT needs both its buildings for the script to go
    // on.
    if (!step.fromBuilding || !step.toBuilding) {
        DebugLog(Format("Exiting action loop. missing building in action {0}", index));
        return false;
    }
    if (step.actionType == ActionType::WAIT) return true;

    Building &from = *step.fromBuilding, &to = *step.toBuilding;
    // Ownership is judged when the step falls due, since the building may have been captured
    // during the wait.
    if (from.team != team) {
        DebugLog(Format("Exiting action loop. {0} not the same team!", from.id));
        return false;
    }
    if (step.actionType == ActionType::CONNECT) {
        // A refusal is only logged, and the script carries on with its next step.
        const bool done = from.AttemptConnectTo(to);
        DebugLog(Format("Connecting {0} to {1} : {2}", from.id, to.id, done));
    } else if (step.actionType == ActionType::DISCONNECT) {
        const bool done = from.AttemptDisconnectFrom(to);
        DebugLog(Format("Disconnecting from {0} to {1} : {2}", from.id, to.id, done));
    }
    return true;
}
