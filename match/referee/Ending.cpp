/*
 * Takes a match from its last capture to the result screen. A win ends the running lessons, is
 * reported, paid and saved, and then goes through crown collection, a prolonged celebration or
 * neither before ShowLevelComplete. A loss goes straight to its screen. Both celebrations are
 * routines that run over many frames, so the money is settled before they start. The campaign's
 * screen then hands over to the manager, by way of a leaderboard if the settings ask for one.
 */
#include "economy/CoinContainerUi.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/hud/HudUi.h"
#include "flow/results/GameOverUi.h"
#include "flow/results/LeaderboardUi.h"
#include "flow/results/PiggyBankLevelCompleteUi.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/utilities/EventDispatcher.h"
#include "match/LevelManager.h"
#include "match/board/Avatar.h"
#include "match/board/Building.h"
#include "match/input/Cursor.h"
#include "meta/daily/DailyChallengesManager.h"
#include "modes/battle/BattleModeScreens.h"
#include "services/persistence/SaveManager.h"
#include "services/publisher/Pelloq.h"
#include "services/settings/RemoteConfigLoader.h"
#include "world/progressmap/WorldMapManager.h"

namespace {
constexpr float CrownCollectionSeconds = 10;
constexpr int CoinsPerBuilding = 5;
} // namespace

void LevelManager::OnLevelComplete() {
    EndScripts();
    WorldMapManager::RecordOutcome(WorldMapStep::WIN);
    // An ad may be about to start, and a fading song would play over it.
    AudioManager::StopSong(!Pelloq::IsInterstitialAvailable());
    // A daily challenge skips the report, the coins and the celebrations; ShowLevelComplete marks
    // it as completed.
    if (manager->GameMode() == EGameMode::DAILY_CHALLENGE) return ShowLevelComplete();

    ReportGameFinished(true);
    manager->OnLevelCompleted();
    CreditWin();

    const auto& settings = RemoteConfigLoader::RemoteSettings();
    if (!settings.crownCollection && !settings.prolongedWin) return ShowLevelComplete();
    // The match's own input goes before either celebration starts. CollectCrowns listens for taps
    // on the buildings instead.
    cursor->UnsubFromInput();
    cursor->SetActive(false);
    StartRoutine(settings.crownCollection ? CollectCrowns() : ProlongedWin());
}

void LevelManager::CreditWin() {
    const auto& settings = RemoteConfigLoader::RemoteSettings();
    // The celebration and the result screen only count up what is in the wallet by now.
    const bool prolonged = settings.prolongedWin && !settings.crownCollection;
    // Crown collection goes before the prolonged win, so with both switched on this is 0. With the
    // prolonged win alone, 8 buildings give 40 coins. ProlongedWin reads the amount again to know
    // how much it has to count up.
    _celebrationCoins = prolonged ? CoinsPerBuilding * int(buildings.size()) : 0;
    if (_celebrationCoins > 0) manager->ChangeCoinBalance(_celebrationCoins);
    if (LevelCompleteUi* screen = ResultScreen()) screen->CreditReward();
    // Written with the level, the bank first: a game killed in between would only owe the player a level.
    manager->_piggyBankSaveManager->Save();
    manager->_saveManager->Save();
}

// Null in modes other than campaign and battle, which have no reward to credit, so callers have to
// check.
LevelCompleteUi* LevelManager::ResultScreen() const {
    if (manager->GameMode() == EGameMode::CAMPAIGN) return &CampaignResultScreen();
    if (manager->GameMode() == EGameMode::BATTLE) return &*gameUi->BattleModeLevelCompleteUi();
    return nullptr;
}

Routine LevelManager::CollectCrowns() {
    gameUi->hudUi()->ShowLevelComplete(true);
    // The surface that feeds the cursor would swallow the taps.
    gameUi->ToggleInputBlocker(false);
    for (const auto& building : buildings) {
        // Each building gets the handler, crowned or not, and OnBuildingClicked turns away those
        // with nothing to collect.
        building->object().GetOrAdd<EventDispatcher>()->onMouseDown.Add(this, &LevelManager::OnBuildingClicked);
        if (!building->HasCrownToCollect()) continue;
        // Set before the collider is refreshed, so that the refresh already finds the extra height
        // allowed.
        building->_allowExtraColliderHeight = true;
        building->RefreshBoxCollider();
        building->ShowTapFinger(true);
    }

    // The wait ends with the last crown or with the time, whichever comes first. Without a crown
    // on the board the result screen follows at once.
    float timeLeft = CrownCollectionSeconds;
    const auto crowned = [](const auto& building) { return building->HasCrownToCollect(); };
    while (std::ranges::any_of(buildings, crowned) && (timeLeft -= Time::Delta()) >= 0) co_await NextFrame();
    gameUi->ToggleInputBlocker(true);
    ShowLevelComplete();
}

void LevelManager::OnBuildingClicked(Object& clicked) {
    const auto building = clicked.Get<Building>();
    if (!building || !building->HasCrownToCollect()) return;
    AudioManager::PlayCoin();
    Haptics::Play(HapticPulse::LightImpact);
    manager->ChangeCrownsBalance(1);
    // Kept as the win's coins are, though the win's own write has only just been made.
    SaveManager::SaveAllBeforeFrameEnds();
    building->ShowTapFinger(false);
    building->CollectCrown();
}

Routine LevelManager::ProlongedWin() {
    for (const auto& unit : FindAllInScene<Avatar>()) {
        // The dead are left alone; of the living, the player's units dance and the others fall.
        if (!unit->IsAlive()) continue;
        if (unit->team == BuildingTeam::BLUE)
            unit->Dance();
        else
            unit->Kill();
    }
    co_await Seconds(0.2);

    AudioManager::PlayHandClap();
    // This sorts the match's own list, by z and then by x, so the buildings celebrate row by row
    // and the list keeps that order afterwards.
    std::ranges::sort(buildings, {},
                      [](const auto& building) { return std::pair(building->position().z, building->position().x); });
    for (const auto& building : buildings) {
        building->DisconnectAll();
        building->ShowConnectionsUi(false);
        building->SetPowerUp(false);
    }
    gameUi->hudUi()->ShowCenteredLevelComplete(true);
    GameUi::Show({gameUi->coinContainerUi()}, true, true);

    // Paid at the win: the counter starts from what the player had before it, and each building shows its share.
    const Ref<CoinContainerUi> counter = gameUi->coinContainerUi();
    const LevelCompleteUi* screen = ResultScreen();
    // Shared, since each building's callback takes its own 5 coins off it. With 500 coins in the
    // wallet, 8 buildings and a reward of 20, it starts at 60 and the counter at 440. After the
    // last building the counter stands at 480, and the 20 are left for the result screen.
    const auto stillToShow = std::make_shared<int>(_celebrationCoins + (screen ? screen->CreditedReward() : 0));
    counter->SetAmount(manager->Coins() - *stillToShow);
    // Held by value, because the routine sleeps inside the loop and the callback runs later.
    for (const Ref<Building> building : buildings) {
        // A flag of its own for each building makes them jump one after another. The next one
        // starts only when this callback has run, so an animation that never called back would
        // hold up the result screen.
        const auto paid = std::make_shared<bool>(false);
        building->JumpAndSpinAnimation([hub = manager, counter, building, paid, stillToShow] {
            *paid = true;
            *stillToShow -= CoinsPerBuilding;
            if (counter) counter->SetAmount(hub->Coins() - *stillToShow);
            building->DoCoinShowerEffect();
        });
        while (!*paid) co_await NextFrame();
    }

    gameUi->hudUi()->PlayConfetti();
    co_await Seconds(3);
    ShowLevelComplete();
}

void LevelManager::ShowLevelComplete() {
    GameFinished = true;
    if (manager->GameMode() == EGameMode::CAMPAIGN) {
        LevelCompleteUi& screen = CampaignResultScreen();
        screen.Init(LevelNumber);
        screen.Show(true);
        screen.OnSequenceComplete.Add(this, &LevelManager::OnCampaignSequenceComplete);
    } else if (manager->GameMode() == EGameMode::BATTLE) {
        gameUi->BattleModeLevelCompleteUi()->Init(LevelNumber);
        gameUi->BattleModeLevelCompleteUi()->Show(true);
    }
    const bool daily = manager->GameMode() == EGameMode::DAILY_CHALLENGE;
    gameUi->hudUi()->Show(false, daily);
    if (!daily) return;
    manager->dailyChallengesManager->CompleteChallenge();
    GameUi::Show({gameUi->dailyChallengeUi()}, true, true);
}

// The piggy bank goes before the leaderboard, and that before the plain screen. Crediting, showing
// and closing all ask here, so the settings have to stay the same from one to the next.
LevelCompleteUi& LevelManager::CampaignResultScreen() const {
    const auto& settings = RemoteConfigLoader::RemoteSettings();
    if (settings.piggyBankEnabled) return *gameUi->PiggyBankLevelCompleteUi();
    if (settings.enableCampaignLeaderboard) return *gameUi->LeaderBoardModeLevelCompleteUi();
    return *gameUi->CampaignModeLevelCompleteUi();
}

void LevelManager::OnCampaignSequenceComplete() {
    // Taken off first, so that the next win can add the handler afresh and it does not run twice.
    CampaignResultScreen().OnSequenceComplete.Remove(this);
    CampaignResultScreen().Show(false);
    if (!RemoteConfigLoader::RemoteSettings().enableStandaloneLeaderboard) return manager->OnContinueButtonPressed();

    const auto leaderboard = gameUi->LeaderboardUi();
    GameUi::Show({gameUi->hudUi(), gameUi->coinContainerUi()}, false);
    leaderboard->Show(true);
    leaderboard->OnContinue.Add(this, [this, leaderboard] {
        leaderboard->OnContinue.Remove(this);
        leaderboard->Show(false);
        manager->OnContinueButtonPressed();
    });
}

void LevelManager::OnLevelFailed() {
    // Only the first failure gets through, and none after a win, so the lives are charged and the
    // loss is reported once.
    if (std::exchange(GameFinished, true)) return;
    EndScripts();
    WorldMapManager::RecordOutcome(WorldMapStep::LOSE);
    // The balance takes a change, not a price, so a cost of 1 goes in as -1.
    if (const auto& lives = RemoteConfigLoader::LifeSystemSettings(); lives.enabled)
        manager->ChangeLivesBalance(TruncateToInt(-double(lives.giveUpCost)));
    AudioManager::StopSong(true);
    AudioManager::PlayLoss();
    ReportGameFinished(false);

    const bool daily = manager->GameMode() == EGameMode::DAILY_CHALLENGE;
    gameUi->hudUi()->Show(false, daily);
    // A daily challenge returns to its own screen and leaves out the game-over screen and the
    // manager's OnLevelFailed. The lives and the report above apply to it all the same.
    if (daily) return GameUi::Show({gameUi->dailyChallengeUi()}, true, true);

    GameOverUi& screen =
        manager->GameMode() == EGameMode::BATTLE ? *gameUi->BattleModeGameOverUi() : *gameUi->gameOverUi();
    screen.Show(true);
    screen.Init(LevelNumber);
    manager->OnLevelFailed();
}
