/*
 * Makes a bot's decisions. After a first pause the loop wakes at random intervals, gathers the
 * links that the team could make or cut, lets the subclass pick one, and forgets the candidates.
 * The base kind picks at random, while the deep kind weighs each possible connection by its target
 * and by the flow of units around it, and then draws lots in favour of the better ones.
 */
#include "match/bots/BotAction.h"

#include "flow/GameManager.h"
#include "foundation/utilities/ExtensionMethodsList.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"

using ExtensionMethodsList::GetRandomValue;

namespace {
/// The units a second that go down each of a building's connections. A full one also passes on those it is sent.
float RatePerConnection(Building& building, int connections) {
    // With a growth rate of 2 and 4 connections, each carries 0.5, or 1 when the building is full.
    // The count must not be 0.
    return building.GetGrowthTickRate() * (building.Score == building.maxScore ? 2.f : 1.f) / float(connections);
}

std::string Describe(const BotAction::Connection& pair) {
    return fmt::format("({}, {})", pair.own->id, pair.other->id);
}
} // namespace

void BotAction::Init(const BotActionConfig& config) {
    decisionMakingTimeRange = config.decisionMakingTimeRange;
    startDecisionMakingTimeRange = config.startDecisionMakingTimeRange;
    decisionCapacity = config.maxDecisionCapacity;
}

Routine BotAction::BrainLoop(BuildingTeam team) {
    co_await Seconds(Random::Range(startDecisionMakingTimeRange.x, startDecisionMakingTimeRange.y));
    while (true) {
        const float pause = Random::Range(decisionMakingTimeRange.x, decisionMakingTimeRange.y);
        // A faster game shortens the pause: at speed 1 it stays as drawn, and at 1.5 it is halved.
        // The first pause, above, is not scaled.
        co_await Seconds(pause * (2 - *GameManager::GameSpeed));
        Decide(team);
    }
}

void BotAction::Decide(BuildingTeam team) {
    // A copy, as the other teams' buildings are struck out of it and GatherSome uses up the rest.
    std::vector<Ref<Building>> own = LevelManager::Instance()->buildings;
    std::erase_if(own, [team](const auto& building) { return building->team != team; });

    // A capacity of -1 means no limit, so each building in reach of an own one is looked at.
    if (decisionCapacity != -1)
        GatherSome(std::move(own));
    else
        for (const auto& building : own)
            for (const auto& other : building->GetBuildingsInReach())
                CheckConnectionsAndDisconnections(*building, *other);

    PickDecision();
    _availableConnections.clear();
    _availableDisconnections.clear();
}

void BotAction::GatherSome(std::vector<Ref<Building>> own) {
    const auto room = [this](const auto& candidates) { return decisionCapacity - std::ssize(candidates); };
    while (!own.empty() && (room(_availableConnections) > 0 || room(_availableDisconnections) > 0)) {
        const Ref<Building> building = GetRandomValue(own);
        for (const auto& other : building->GetBuildingsInReach()) {
            CheckConnectionsAndDisconnections(*building, *other);
            if (room(_availableConnections) == 0 || room(_availableDisconnections) == 0) break;
        }
        // Taken out once it has been looked at, so no building is drawn twice and the loop ends at
        // the latest when none is left.
        std::erase(own, building);
    }
}

// A pair that is not linked, and whose own building has no slot free, is no candidate at all.
void BotAction::CheckConnectionsAndDisconnections(Building& own, Building& other) {
    if (own.IsConnectedTo(other))
        _availableDisconnections.push_back({own, other});
    else if (own.CanConnectToMoreBuildings())
        _availableConnections.push_back({own, other});
}

// The list must not be empty; both callers see to that.
void BotAction::ConnectAnyOf(const std::vector<Connection>& candidates) const {
    const Connection choice = GetRandomValue(candidates);
    DebugLog("Connecting " + Describe(choice));
    choice.own->AttemptConnectTo(*choice.other);
}

void BotAction::DisconnectAny() const {
    if (_availableDisconnections.empty()) return;
    const Connection choice = GetRandomValue(_availableDisconnections);
    DebugLog("Disconnecting " + Describe(choice));
    choice.own->AttemptDisconnectFrom(*choice.other);
}

// Links are cut only when there is none to make.
void BotBaseAction::PickDecision() {
    if (_availableConnections.empty())
        DisconnectAny();
    else
        ConnectAnyOf(_availableConnections);
}

void BotDeepAction::Init(const BotActionConfig& config) {
    BotAction::Init(config);
    _reflexionPowerCurve = config.reflexionPowerCurve;
}

void BotDeepAction::PickDecision() {
    if (_availableConnections.empty()) return DisconnectAny();

    const BotDecisionConfig& config = BotManager::Instance()->CurrentDecisionConfig();
    std::vector<DecisionValue> decisions;
    for (const Connection& candidate : _availableConnections) {
        Building &own = *candidate.own, &target = *candidate.other;
        const float fullness = Ratio(float(target.Score), float(target.maxScore));
        const float value =
            config.decisionValueFactor * (config.GetBuildingTypeDecisionValue(target.buildingType) +
                                          config.GetBuildingScoreValue(fullness, own.team == target.team) +
                                          AddSurroundingFactor(own, target, config));
        decisions.push_back({candidate, value});
        // Nothing here resets this between decisions, so values are measured against the best one
        // yet: after a 10, a 5 counts as 0.5 even if it leads its own round.
        _maxDecisionValue = std::max(_maxDecisionValue, value);
    }

    std::vector<Connection> lots;
    for (DecisionValue& decision : decisions) {
        int extra = 0;
        // With no positive value to divide by, the candidates get one lot each and the choice is
        // even.
        if (_maxDecisionValue > 0) {
            decision.normalizedValue = decision.value / _maxDecisionValue;
            extra = RoundToInt(_reflexionPowerCurve.Evaluate(decision.normalizedValue) * float(decisions.size()));
        }
        // One lot is certain, so even a poor candidate can win. Among 4 candidates, a curve value
        // of 0.5 adds 2 lots and makes 3. A negative curve value is raised to 0 before the cast to
        // an unsigned size.
        lots.insert(lots.end(), size_t(std::max(0, extra)) + 1, decision.connection);
    }
    ExtensionMethodsList::Shuffle(lots);
    ConnectAnyOf(lots);
}

// Compares the units that flow into the target for and against its owner, and returns what a new
// link from `own` would bring, multiplied by a factor if that link would turn the balance.
float BotDeepAction::AddSurroundingFactor(Building& own, Building& target, const BotDecisionConfig& config) {
    const bool friendly = own.team == target.team;
    const auto sources = target.GetConnectedBuildingsTo();
    if (friendly && sources.empty()) return 0;

    // A target's growth counts as defence only while it has no connections, because otherwise
    // those units go out along them.
    float defence = target.ConnectionCount() == 0 ? target.GetGrowthTickRate() : 0, attack = 0;
    for (const auto& source : sources) {
        const float rate = RatePerConnection(*source, source->ConnectionCount());
        if (source->team == target.team)
            defence += rate * float(DefensePoints(source->buildingType));
        else
            attack += rate * float(AttackPoints(source->buildingType));
    }

    // Counts the link under consideration as well, which spreads the building's units thinner and
    // keeps the divisor above 0.
    const float rate = RatePerConnection(own, own.ConnectionCount() + 1);
    if (friendly) {
        // The target must be losing now and at least hold with the help. With defence 1, attack 2,
        // a rate of 0.5 and a DEFENSE building at 2 points a unit, 2 <= 1 + 1 holds.
        const bool savesIt = defence < attack && attack <= defence + rate * float(DefensePoints(own.buildingType));
        return savesIt ? rate * config.defendBuildingFactor : rate;
    }
    const float total = attack + rate * float(AttackPoints(own.buildingType));
    // The joint attack must beat the defence, and the new rate must be an even share of it. With
    // one source attacking at 1, defence 0.5 and a REGULAR building adding 1, the total is 2 and
    // the share 1/2, which meets the 1/2 that is asked.
    const bool takesIt = defence < total && Ratio(rate, total) >= 1 / float(sources.size() + 1);
    return takesIt ? rate * config.conquerBuildingFactor : rate;
}
