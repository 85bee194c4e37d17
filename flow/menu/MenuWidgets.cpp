/*
 * Small menu components that choose what to show from the game mode, the remote settings, the
 * edition or the player's level. Only the logo keeps state: its first position, from which each
 * move is measured, and the move in progress.
 */
#include "flow/menu/MenuWidgets.h"

#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "foundation/localisation/LocManager.h"
#include "services/publisher/Pelloq.h"
#include "services/settings/RemoteConfigLoader.h"

void GameLogo::OnCreate() {
    _startAnchoredPos = _transform->anchoredPosition();
    GameManager::EventOnGameModeChanged->Add(
        this, [this](EGameMode mode) { StartBattleModeAnimation(mode == EGameMode::BATTLE); });
}

void GameLogo::OnEnable() {
    // A daily challenge leaves battle mode without the event.
    if (_battleModeImage->activeSelf() && GameManager::Instance()->GameMode() != EGameMode::BATTLE)
        StartBattleModeAnimation(false);
}

void GameLogo::StartBattleModeAnimation(bool battle) {
    if (RemoteConfigLoader::RemoteSettings().mapProgression) {
        _battleModeImage->SetActive(battle);
        return;
    }

    _move.Kill(true);
    // Measuring from the stored position keeps repeated switches from adding up: a logo that
    // starts at 100 goes to 170 for battle and back to 100. The badge waits for the end of the
    // move up, but goes at once on the way back.
    _move = Tweens::AnchoredMoveY(_transform, _startAnchoredPos.y + (battle ? 70 : 0), 0.3f);
    if (battle)
        _move.OnComplete([this] { _battleModeImage->SetActive(true); });
    else
        _battleModeImage->SetActive(false);
}

void CampaignStartButton::Init() { _campaignIcon->SetActive(RemoteConfigLoader::RemoteSettings().fakeMultiplayer); }

void ChineseActivator::OnStart() { SetActive(Pelloq::IsChinaApp() ? CnActive : WwActive); }

void LevelBadgeUI::OnEnable() {
    LocManager::SetText(levelText, LocManager::LevelName(GameManager::Instance()->LevelProgress));
}
