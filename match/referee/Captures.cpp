/*
 * Works out what a capture leads to: sounds, reactions, power-ups and offers first, then a
 * knock-out, a victory or a defeat. The building has its new team by then, so what a team has left
 * can simply be looked up. Once GameFinished is set, a later capture still gets the first part but
 * cannot decide the match again.
 */
#include "flow/GameManager.h"
#include "foundation/audio/AudioManager.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "modes/battle/BattleModeManager.h"
#include "services/settings/RemoteConfigLoader.h"

using enum BuildingTeam;

namespace {
/// Now and then the loser or the winner of a building shows how it feels, as a person would.
void React(Building& captured, Ref<Building> source) {
    // About a third of the calls get past this, and half of those, some 17 in 100, show the
    // loser's sad face.
    if (Random::Value() <= 0.66f) return;
    const EmojiData& faces = BattleModeManager::Instance()->EmojiData();
    if (Random::Value() > 0.5f)
        captured.ShowReaction(faces.GetRandomSadFace());
    else if (source)
        source->ShowReaction(faces.GetRandomHappyFace());
}
} // namespace

void LevelManager::OnBuildingCaptured(Building& building, BuildingTeam oldTeam, Ref<Building> source) {
    if (oldTeam == BLUE) {
        AudioManager::PlayBuildingLost();
    } else if (building.team == BLUE) {
        AudioManager::PlayBuildingGained();
        building.SetFreeze(false);
    }
    if (oldTeam != NONE && manager->GameMode() == EGameMode::BATTLE) React(building, source);
    building.SetPowerUp(powerUpPlayerBuildings && building.team == BLUE);
    ConsiderFreezeOffer();
    if (GameFinished) return;

    RecordIfKnockedOut(oldTeam);
    if (CheckVictory()) {
        GameFinished = true;
        // There is then at least one crown to collect.
        if (RemoteConfigLoader::RemoteSettings().crownCollection) building.TopUp();
        OnLevelComplete();
    } else if (CheckDefeat()) {
        // OnLevelFailed sets GameFinished itself and would do nothing if it were already set here.
        OnLevelFailed();
    } else {
        // The match goes on, so this has to leave before the buildings are stopped below.
        return ConsiderCaptureInterstitial();
    }
    SetAllBuildingsCanUpdate(false);
}

void LevelManager::RecordIfKnockedOut(BuildingTeam team) {
    if (manager->GameMode() != EGameMode::BATTLE || GameFinished || team == NONE || HasBuildings(team)) return;
    BattleModeManager::Instance()->UpdatePosition(team);
}

bool LevelManager::CheckVictory() const {
    if (HasBuildings(RED) || HasBuildings(GREEN) || HasBuildings(YELLOW)) return false;
    // Neutral buildings do not hold up a battle: with only blue and one neutral left it is won,
    // while the other modes go on until that one is taken too.
    return manager->GameMode() == EGameMode::BATTLE || !HasBuildings(NONE);
}

bool LevelManager::CheckDefeat() const { return !HasBuildings(BLUE); }
