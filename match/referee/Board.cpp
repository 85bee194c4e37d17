/*
 * Keeps the buildings and bots of a match and answers questions about who holds what. A building
 * that joins is tied to the capture handling, may queue a lesson and is framed by the camera. Late
 * in the frame the scores are added up anew from the buildings and stored. The HUD and the
 * player's percentage read those stored sums, so a capture in mid-frame still sees the shares of
 * the last tally.
 */
#include "flow/GameUi.h"
#include "flow/hud/HudUi.h"
#include "foundation/utilities/ExtensionMethodsList.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/board/GameCamera.h"
#include "match/bots/Bot.h"

void LevelManager::AddBuilding(Building& building) {
    buildings.push_back(building);
    building.OnCaptured.Add(this, &LevelManager::OnBuildingCaptured);
    ConsiderBuildingTutorial(building);
    gameCamera->FrameBuilding(building);
}

void LevelManager::AddBot(Bot& bot) { bots.push_back(bot); }

Ref<Building> LevelManager::GetBuildingByID(int id) const {
    for (const auto& building : buildings)
        if (building->id == id) return building;
    return {};
}

Ref<Building> LevelManager::GetRandomBuilding(Ref<Building> exclude) const {
    auto others = buildings;
    // Trims a copy, so the match's own list keeps all its buildings.
    std::erase(others, exclude);
    return ExtensionMethodsList::GetRandomValue(others);
}

Ref<Building> LevelManager::GetRandomBuilding(BuildingTeam team, Ref<Building> exclude) const {
    auto others = buildings;
    std::erase_if(others, [&](const auto& building) { return building->team != team || building == exclude; });
    return ExtensionMethodsList::GetRandomValue(others);
}

// Goes through the list in order, so the answer is the team of the first enemy building. It throws
// when there is none, so ask only while an enemy is on the board.
BuildingTeam LevelManager::GetRandomEnemyTeam() const {
    for (const auto& building : buildings)
        if (IsEnemyTeam(building->team)) return building->team;
    throw std::logic_error("there is no enemy on the board");
}

bool LevelManager::HasBuildings(BuildingTeam team) const {
    return std::ranges::any_of(buildings, [team](const auto& building) { return building->team == team; });
}

const AvatarCustomizaion& LevelManager::GetAvatarCustomization(BuildingTeam team) const {
    return avatarCustomizationMap.at(team);
}

void LevelManager::SetAllBuildingsCanUpdate(bool on) {
    for (const auto& building : buildings) building->CanUpdate = on;
}

void LevelManager::ClearAllBuildingsInRangeCache() {
    for (const auto& building : buildings) building->ClearBuildingsInRangeCache();
}

void LevelManager::OnLateUpdate() {
    if (!gameUi) return;
    TallyScores();
    gameUi->hudUi()->UpdateFill(scoreMapping, allBuildingsScore);
    // The exchange lets the camera move in just once, at the first late update that has a UI.
    if (!std::exchange(cameraAnimated, true)) gameCamera->AnimateIntoPos();
}

void LevelManager::TallyScores() {
    for (auto& [team, score] : scoreMapping) score = 0;
    // A team without an entry is passed over and not added, so the tally never changes which teams
    // the HUD is given.
    for (const auto& building : buildings)
        if (const auto entry = scoreMapping.find(building->team); entry != scoreMapping.end())
            entry->second = SaturatingAdd(entry->second, building->Score);
    allBuildingsScore = SumOwnedScore();
}

// Neutral points stay out of the total: blue 30, red 50 and neutral 20 give 80, which makes the
// player's share 37.5 percent.
int LevelManager::SumOwnedScore() const {
    int sum = 0;
    for (const auto& building : buildings)
        if (building->team != BuildingTeam::NONE) sum = SaturatingAdd(sum, building->Score);
    return sum;
}

float LevelManager::GetPlayerDominationPercentage() const {
    return Ratio(100 * float(scoreMapping.at(BuildingTeam::BLUE)), float(allBuildingsScore));
}

float LevelManager::GetTeamNormalizedScore(BuildingTeam team) {
    allBuildingsScore = SumOwnedScore();
    return Ratio(float(scoreMapping.at(team)), float(allBuildingsScore));
}
