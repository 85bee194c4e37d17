#pragma once

#include "match/bots/BotConfig.h"

class Building;

/// A bot's brain. Every so often it gathers the connections that it could make or remove, and picks one.
class BotAction {
public:
    /// One of the bot's buildings and another in its reach.
    struct Connection {
        Ref<Building> own, other;
    };

    Vec2 decisionMakingTimeRange{1, 15}, startDecisionMakingTimeRange{1, 15};
    /// -1 for no limit.
    int decisionCapacity = 4;

    virtual ~BotAction() = default;
    virtual void Init(const BotActionConfig& config);
    /// Never ends. The brain must outlive it.
    Routine BrainLoop(BuildingTeam team);
    /// One turn of that loop.
    void Decide(BuildingTeam team);
    void CheckConnectionsAndDisconnections(Building& own, Building& other);

    /// A place for a breakpoint or a log line when tracing decisions.
    void DebugLog(std::string_view) const {}

protected:
    virtual void PickDecision() = 0;
    void ConnectAnyOf(const std::vector<Connection>& candidates) const;
    void DisconnectAny() const;

    std::vector<Connection> _availableConnections, _availableDisconnections;

private:
    void GatherSome(std::vector<Ref<Building>> own);
};

/// The campaign's brain: any connection it can make, or else any it can remove.
class BotBaseAction : public BotAction {
protected:
    void PickDecision() override;
};

/// A candidate of the deep brain, with what it is worth.
struct DecisionValue {
    BotAction::Connection connection;
    float value = 0, normalizedValue = 0;
};

/// The brain of battles and daily challenges: the more a connection is worth, the likelier it is made.
class BotDeepAction : public BotAction {
public:
    void Init(const BotActionConfig& config) override;
    /// The units a second that `own` would send, multiplied when they would turn the fight for `target`.
    static float AddSurroundingFactor(Building& own, Building& target, const BotDecisionConfig& config);

protected:
    void PickDecision() override;

private:
    Curve _reflexionPowerCurve;
    /// The best value of all its decisions so far.
    float _maxDecisionValue = 0;
};
