#pragma once

#include "match/bots/Bot.h"

/// The JSON text of a level, with the name of its file for error messages.
struct LevelText {
    std::string file, text;
};

struct SerializableEditorBuilding {
    BuildingTeam team = BuildingTeam::NONE;
    BuildingType type = BuildingType::REGULAR;
    int id = 0;
    int startScore = 0, maxScore = 0;
    bool isMystery = false, isFlying = false;
    FIELDS(team, type, id, startScore, maxScore, isMystery, isFlying)
};

struct SerializableEditorBotAction {
    Bot::ActionType actionType = Bot::ActionType::CONNECT;
    /// Seconds before the step.
    float waitTime = 0;
    /// A wait must name two buildings too.
    int fromBuildingID = 0, toBuildingID = 0;
    FIELDS(actionType, waitTime, fromBuildingID, toBuildingID)
};

struct SerializableEditorBot {
    BuildingTeam team = BuildingTeam::NONE;
    /// The pause between two decisions of its free play, in seconds.
    float minDecisionMakingTime = 0, maxDecisionMakingTime = 0;
    /// Whether free play follows the script.
    bool allowTakeover = false;
    std::vector<SerializableEditorBotAction> botActions;
    FIELDS(team, minDecisionMakingTime, maxDecisionMakingTime, allowTakeover, botActions)
};

/// What a level file holds. `buildings_pos` goes with `buildings` index by index, as do the three obstacle lists.
struct LevelLayout {
    std::vector<SerializableEditorBuilding> buildings;
    std::vector<SerializableEditorBot> bots;
    std::vector<Vec3> buildings_pos, obstacles_pos, obstacles_rot, obstacles_scale;
    /// Whether the owners may trade places once the player has gone past the end of the level set.
    bool isVariationPossible = false;
    FIELDS(buildings, bots, buildings_pos, obstacles_pos, obstacles_rot, obstacles_scale, isVariationPossible)

    /// Throws a ContentError for a text that is not a JSON object of this shape.
    static LevelLayout Parse(const LevelText& level);
};

/// The teams that take part in a match, the player's first.
struct LevelDescription {
    int playerCount = 0;
    std::vector<BuildingTeam> teamInvolved;

    /// Does nothing for a team that is there already.
    void AddTeam(BuildingTeam team);
    std::vector<BuildingTeam> GetEnemiesTeam() const;
};
