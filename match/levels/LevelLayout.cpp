/*
 * Turns level text into a layout, with JSON errors rethrown under the file's name, and keeps the
 * list of teams in a match free of duplicates.
 */
#include "match/levels/LevelLayout.h"

LevelLayout LevelLayout::Parse(const LevelText& level) try {
    const Json json = Json::Parse(level.text);
    if (!json.isObject()) throw JsonError("expected an object");
    return FromJson<LevelLayout>(json);
} catch (const JsonError& error) {
    throw ContentError(level.file, error.what());
}

void LevelDescription::AddTeam(BuildingTeam team) {
    if (std::ranges::find(teamInvolved, team) == teamInvolved.end()) teamInvolved.push_back(team);
}

std::vector<BuildingTeam> LevelDescription::GetEnemiesTeam() const {
    // Works on a copy, so `teamInvolved` keeps the player.
    std::vector<BuildingTeam> enemies = teamInvolved;
    std::erase(enemies, BuildingTeam::BLUE);
    return enemies;
}
