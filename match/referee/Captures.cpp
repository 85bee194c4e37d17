#include "flow/GameManager.h"
#include "foundation/audio/AudioManager.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "services/settings/RemoteConfigLoader.h"

using enum BuildingTeam;

void LevelManager::OnBuildingCaptured(Building& building, BuildingTeam oldTeam, Ref<Building>) {
    if (oldTeam == BLUE) {
        AudioManager::PlayBuildingLost();
    } else if (building.team == BLUE) {
        AudioManager::PlayBuildingGained();
        building.SetFreeze(false);
    }
    building.SetPowerUp(powerUpPlayerBuildings && building.team == BLUE);
    ConsiderFreezeOffer();
    if (GameFinished) return;

    if (CheckVictory()) {
        GameFinished = true;
        // There is then at least one crown to collect.
        if (RemoteConfigLoader::RemoteSettings().crownCollection) building.TopUp();
        OnLevelComplete();
    } else if (CheckDefeat()) {
        OnLevelFailed();
    } else {
        return ConsiderCaptureInterstitial();
    }
    SetAllBuildingsCanUpdate(false);
}

bool LevelManager::CheckVictory() const {
    if (HasBuildings(RED) || HasBuildings(GREEN) || HasBuildings(YELLOW)) return false;
    return manager->GameMode() == EGameMode::BATTLE || !HasBuildings(NONE);
}

bool LevelManager::CheckDefeat() const { return !HasBuildings(BLUE); }
