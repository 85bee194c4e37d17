#include "engine/effects/Ribbon.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/hud/HudUi.h"
#include "foundation/audio/AudioManager.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/input/Cursor.h"
#include "match/levels/LevelLayout.h"
#include "match/powerups/PowerUpManager.h"
#include "meta/customization/CustomizationManager.h"
#include "modes/onboarding/Onboarding.h"
#include "services/settings/RemoteConfigLoader.h"

void LevelManager::OnCreate() {
    PowerUpManager::EventOnTutorialShowed->Add(this, [this] { HoldBoard(true); });
    PowerUpManager::EventOnTutorialComplete->Add(this, [this] { HoldBoard(false); });
    onboarding = FindInScene<::Onboarding>();
    if (debugLineRenderer) debugLineRenderer->SetActive(false);
}

void LevelManager::OnStart() {
    const auto hub = GameManager::Instance();
    if (!hub) {
        // The scene was opened by itself: boot the game, which comes back to this level.
        GameManager::SetLevelProgress(LevelNumber);
        return Scenes::Load("Main");
    }
    LevelNumber = hub->LevelProgress;
    hub->OnLevelLoaded(*this);
    Init();
}

void LevelManager::Init() {
    manager = GameManager::Instance();
    gameUi = manager->gameUi;
    cursor->Init(*this, *gameUi);
    if (manager->GameMode() == EGameMode::DAILY_CHALLENGE)
        AudioManager::PlayBossSong();
    else
        AudioManager::PlayNewSong();
    gameUi->hudUi()->Init(LevelNumber);
    InitTimer();
    StartRoutine(DelayedInit());
}

Routine LevelManager::DelayedInit() {
    // By then the board is built and its buildings have registered.
    co_await NextFrame();
    co_await NextFrame();
    if (RemoteConfigLoader::RemoteSettings().coinsOnLevels) AddCoinLine();
    if (manager->GameMode() == EGameMode::DAILY_CHALLENGE && bossPrefab) Instantiate(bossPrefab);
}

void LevelManager::OnPlayPressed(bool startWithPowerUp) {
    powerUpPlayerBuildings = startWithPowerUp;
    if (contextualAction) return std::exchange(contextualAction, {})();

    startTime = lastCaptureInterstitialTime = DateTime::LocalNow();
    // The hub forgets the choice as soon as play has been handed over, and a building tutorial comes back later.
    _startedWithPowerUp = startWithPowerUp;
    if (startWithPowerUp) StartRoutine(StartWithPowerUp());

    DressTeams();
    for (const auto& bot : bots) bot->Init();
    for (const auto& building : buildings) building->Init();
    StartScripts();

    ReportGameStart();
    _startTime = Time::Now();
    _totalInactivityTime = _currentInactivityTime = 0;
    _connectionsCount = _cutsCount = 0;
    _usedFreeze = false;
}

void LevelManager::DressTeams() {
    const auto skins = CustomizationManager::Instance();
    if (!skins) return;
    const auto dress = [&](auto choose) {
        return AvatarCustomizaion{choose(*skins->HeadCustomization), choose(*skins->BodyCustomization),
                                  choose(*skins->SwordCustomization), choose(*skins->ShieldCustomization)};
    };

    avatarCustomizationMap.emplace(BuildingTeam::BLUE, dress(std::mem_fn(&Customization::equippedId)));
    if (manager->GameMode() != EGameMode::BATTLE) return;
    for (const BuildingTeam team : manager->CurrentLevelDescription().GetEnemiesTeam())
        avatarCustomizationMap[team] = dress(std::mem_fn(&Customization::GetRandomSkin));
}

void LevelManager::Pause() {
    Time::SetScale(0);
    _paused = true;
}

void LevelManager::Resume() {
    Time::SetScale(1);
    _paused = false;
}

// A pause ends with its match. A popup may open over a match in the frame in which it is left, as the notice that
// saving fails does when what a video paid on the result screen cannot be written, and be dismissed in the menu, where
// there is no referee left to resume: the next match would begin with its time standing still.
void LevelManager::OnDestroySpecific() {
    if (_paused) Resume();
}
