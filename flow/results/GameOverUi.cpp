/*
 * Writes the defeat headline and, when the player presses continue, shows an interstitial before
 * handing control back to the game manager. In battle mode the headline differs, and the battle
 * manager hears of the defeat only at that point.
 */
#include "flow/results/GameOverUi.h"

#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "foundation/localisation/LocManager.h"
#include "modes/battle/BattleModeManager.h"
#include "services/publisher/Pelloq.h"
#include "services/settings/RemoteConfigLoader.h"

void GameOverUi::Init(int level) {
    if (GameManager::Instance()->GameMode() == EGameMode::BATTLE)
        return LocManager::SetText(levelText, LocManager::Get("BattleMode.GameOver.Defeat"));
    LocManager::SetText(
        levelText, Format("{0} {1}\n{2}", LocManager::Get("Generic.Level"), level, LocManager::Get("Generic.Failed")));
}

void GameOverUi::_OnContinueButtonClicked() {
    // With `disableFS` set no ad runs, so nothing would call OnComplete later.
    if (RemoteConfigLoader::RemoteSettings().disableFS) return OnComplete();
    Pelloq::ShowInterstitial(this, [this] { OnComplete(); }, false, "game_over");
}

void GameOverUi::OnComplete() {
    if (GameManager::Instance()->GameMode() == EGameMode::BATTLE) BattleModeManager::Instance()->OnLevelFailed();
    *GameManager::s_HasRestart = true;
    GameManager::Instance()->OnContinueButtonPressed();
}
