// The hub's way from the menu into a match, and back.

#include "economy/CoinContainerUi.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "match/LevelManager.h"
#include "match/board/GameCamera.h"
#include "match/levels/LevelSets.h"
#include "modes/battle/BattleModeManager.h"
#include "modes/onboarding/TutorialUi.h"
#include "services/publisher/Pelloq.h"
#include "services/settings/RemoteConfigLoader.h"
#include "world/progressmap/WorldMapManager.h"
#include "world/regions/RegionsManager.h"

namespace {
const RemoteConfigSettings& Settings() { return RemoteConfigLoader::RemoteSettings(); }

std::string HandMadeScene(int level) { return "Level_" + std::to_string(level); }
} // namespace

// Runs once both saves have loaded, and fetches the _regionsManager that the later methods use
// without checking. Level 0 and the onboarding lessons go straight into play; from any other level
// the menu scene comes first.
void GameManager::StartLevel() {
    _regionsManager = RegionsManager::Instance();
    _regionsManager->Init(GetLevelDifficulty(), PlayerRegistry());
    if (LevelProgress == 0 || IsOnboarding(LevelProgress))
        OnStartButtonPressed();
    else
        LoadScene();
}

void GameManager::OnStartButtonPressed() {
    const LifeSystemSettings& lives = RemoteConfigLoader::LifeSystemSettings();
    // Unlimited lives pass this test too. It only asks whether a life could be paid; none is taken
    // here.
    if (lives.enabled && !CanAffordWithLives(lives.giveUpCost))
        return GameUi::Show({gameUi->LifeRefillController()}, true);
    // The shop is for the next level of the campaign: a battle names no level, and the onboarding lessons run on
    // one from the next without stopping.
    if (Settings().puShopFeedback && LevelProgress > 0 && _gameMode != EGameMode::BATTLE &&
        !IsOnboarding(LevelProgress))
        return GameUi::Show({gameUi->powerShopUi()}, true);

    AudioManager::PlayButtonClick();
    // In story mode the map takes over the start, so this path ends before
    // LoadEnvironmentAndLevel.
    if (Settings().StoryMode && WorldMapManager::Instance()) {
        // The arena hangs on the character, and would slide along the road with it.
        BattleModeManager::Instance()->SetArenaAside(true);
        return WorldMapManager::Instance()->OnButtonStart();
    }
    LoadEnvironmentAndLevel();
}

void GameManager::OnStartWithPowerUpButtonPressed() {
    if (!Pelloq::IsRewardedVideoAvailable())
        return gameUi->tutorialUi()->ShowTextOnly(LocManager::Get("Generic.NoMoviesAvailable"));
    // Set before the start, which may stop at the lives or shop screen. The wish stays pending
    // until DelayPlayPressed hands it to the referee or OnStartCancelled drops it.
    shouldStartGameWithPowerup = true;
    OnStartButtonPressed();
}

void GameManager::OnStartCancelled() {
    shouldStartGameWithPowerup = false;
    if (Scenes::ActiveName() != MenuSceneName()) LoadScene();
}

void GameManager::LoadEnvironmentAndLevel() {
    _regionsManager->Init(GetLevelDifficulty(), PlayerRegistry());
    LoadCurrentLevelDelay();
}

void GameManager::LoadCurrentLevelDelay() {
    // Comes before the battle branch because it also prepares the level text.
    // OnBattleModeSearchFinished later loads the scene for that text without preparing it again.
    const bool fromLevelSet = LoadCurrentLevel();
    if (_gameMode == EGameMode::BATTLE && fromLevelSet) return BattleModeManager::Instance()->OnStartButtonPressed();

    // A battle that was given a hand-made scene goes on as a campaign match, so winning it
    // advances the level. The field is set directly, so EventOnGameModeChanged does not fire.
    _gameMode = EGameMode::CAMPAIGN;
    if (fromLevelSet) LoadJSONLevelScene();
    StartRoutine(DelayPlayPressed());
}

int GameManager::CalculateTotalLevels() { return _totalLevels = _levelJsonCategory->GetLevelCount(); }

int GameManager::GetLevelDifficulty() const {
    const auto* row =
        levelTimeProgressionData->GetDataById(_levelJsonCategory->GetLevelNameByLevelIndex(LevelProgress));
    // A level without a row counts as normal, and so does every level while the badge is switched
    // off.
    return row && Settings().hardLevelBadge ? row->Difficulty : 0;
}

bool GameManager::LoadCurrentLevel() {
    CalculateTotalLevels();

    if (AbOnboarding()) {
        const std::string scene =
            HandMadeScene(LevelProgress) + "_Onboarding" + (Settings().OnboardingSmall ? "_V2" : "");
        // With the small onboarding, level 1 asks for "Level_1_Onboarding_V2". Level 3 is past its
        // three lessons and falls through, as does a lesson whose scene is missing.
        if (Scenes::CanLoad(scene) && IsOnboarding(LevelProgress)) {
            Scenes::Load(scene);
            // Without it no press would reach the board.
            gameUi->ToggleInputBlocker(true);
            return false;
        }
        if (!OnboardingEnded()) SetOnboardingEnded(true);
    }
    if (LevelProgress == 0) {
        // Returning false afterwards keeps the callers from loading "JSONLevels" over the
        // tutorial.
        LoadLevel(0);
        return false;
    }

    // A campaign level plays out the same way every time; a battle should not.
    Random::Seed(_gameMode == EGameMode::BATTLE ? DateTime::UtcNow().ticks() / (TimeSpan::TicksPerSecond / 1000)
                                                : LevelProgress);
    // Who finished a shorter onboarding than the present cohort's stands before its first file, and plays that one.
    const int level = std::max(LevelProgress, _levelJsonCategory->_onBoardingLevelCount);
    // With an _onBoardingLevelCount of 5 and LevelProgress at 3, the file asked for is that of
    // level 5, while LevelProgress and the campaign seed stay 3.
    const LevelFile* file = _levelJsonCategory->GetCurrentLevelData(level, _gameMode);
    // Without a file the text still carries a name, such as "Level_12", and the method still
    // returns true, so "JSONLevels" is loaded all the same.
    _currentLevelData = file ? file->Load() : LevelText{HandMadeScene(LevelProgress), ""};
    GenerateLevelDescription();
    return true;
}

void GameManager::GenerateLevelDescription() {
    // Starts afresh, or the teams of the previous level would linger. Blue goes in ahead of the
    // parsing, so a text that cannot be parsed still leaves the player's description with one
    // team.
    _currentLevelDescription = {};
    _currentLevelDescription.AddTeam(BuildingTeam::BLUE);
    try {
        for (const SerializableEditorBuilding& building : LevelLayout::Parse(_currentLevelData).buildings)
            if (building.team != BuildingTeam::NONE) _currentLevelDescription.AddTeam(building.team);
    } catch (const ContentError&) {
        // The level loader reports it, in a scene that has a back button.
    }
    _currentLevelDescription.playerCount = int(_currentLevelDescription.teamInvolved.size());
}

bool GameManager::LoadLevel(int level) {
    gameUi->ToggleInputBlocker(true);
    std::string scene = HandMadeScene(level);
    // The "_A" variant is only a preference: level 4 tries "Level_4_A" and falls back to
    // "Level_4".
    if (Settings().newLevels100 && Scenes::CanLoad(scene + "_A")) scene += "_A";
    if (!Scenes::CanLoad(scene)) return false;
    Scenes::Load(scene);
    return true;
}

void GameManager::LoadJSONLevelScene() {
    Scenes::Load("JSONLevels");
    gameUi->ToggleInputBlocker(true);
}

// The shared last step into a match. Callers ask for the scene first and then start this routine.
Routine GameManager::DelayPlayPressed() {
    // The scene that was just asked for is there by then.
    co_await NextFrame();
    const Ref<LevelManager> referee = LevelManager::Instance();
    if (!referee) {
        Log::Error("Level {} has no scene", LevelProgress);
        co_return LoadScene();
    }

    // Whatever the referee makes of a broken level, the HUD and its back button must come.
    Guarded(referee, [&] { referee->OnPlayPressed(shouldStartGameWithPowerup); });
    GameUi::Show(
        {gameUi->mainMenuUi(), gameUi->coinContainerUi(), gameUi->lifeContainerUi(), gameUi->crownContainerUi()},
        false);
    GameUi::Show({gameUi->hudUi()}, true);
    // Cleared only now, since OnPlayPressed is still passed the power-up flag. Left standing, they
    // would mark the following match as well.
    shouldStartGameWithPowerup = *s_HasRestart = *s_LevelSucceeded = false;
    // The saved copy has to go too, or OnSaveLoaded would raise s_LevelSucceeded again at the next
    // launch.
    if (_playerRegistry) _playerRegistry->SetLevelSucceeded(false);
}

void GameManager::OnBattleModeSearchFinished() {
    LoadJSONLevelScene();
    StartRoutine(DelayPlayPressed());
}

// Plays the level text of the last match again: LoadCurrentLevel is not called, so neither the
// text nor the random seed is set anew.
void GameManager::OnRevenge() {
    GameUi::Show({gameUi->hudUi()}, true);
    BattleModeManager::Instance()->Reset();
    LoadJSONLevelScene();
    StartRoutine(DelayPlayPressed());
}

void GameManager::LoadMatch(EGameMode mode) {
    // Must precede LoadCurrentLevel, which chooses both the seed and the file by the mode.
    _gameMode = mode;
    // The menu has cleared the landscape.
    _regionsManager->Init(GetLevelDifficulty(), PlayerRegistry());
    // A daily challenge never reaches LoadCurrentLevel, so _currentLevelData stays as it was.
    if (mode == EGameMode::DAILY_CHALLENGE || LoadCurrentLevel()) LoadJSONLevelScene();
    StartRoutine(DelayPlayPressed());
}

void GameManager::OnRestartPressed() {
    AudioManager::PlayButtonClick();
    // LevelProgress rises only on a win, so a lost campaign level comes back with the same seed. A
    // battle is seeded from the clock again.
    if (LoadCurrentLevel()) LoadJSONLevelScene();
    StartRoutine(DelayPlayPressed());
    GameUi::Show({gameUi->gameOverUi(), gameUi->BattleModeGameOverUi()}, false);
    GameUi::Show({gameUi->hudUi()}, true);
}

void GameManager::OnLevelLoaded(LevelManager& referee) {
    gameUi->cam = referee.gameCamera->cam;
    // In story mode the walk to the node brings the landscape, but the tutorial and some screens start a match without
    // it.
    if (Settings().StoryMode && !_regionsManager->regionGmo)
        ProgressMapDatas::Shipped().RegionOf(LevelProgress).LoadRegionLevel();
}

void GameManager::OnLevelCompleted() {
    // Listeners of the event already see the next level: after level 2 is won, LevelProgress is 3,
    // which is why WasTutorial compares with <=. Battles and daily challenges leave it alone.
    if (_gameMode == EGameMode::CAMPAIGN) IncrementLevelProgress();
    (*EventOnLevelComplete)(_gameMode);
    *s_LevelSucceeded = true;
    // Kept in the save as well, so that the win outlasts a game closed before the next match.
    if (_playerRegistry) _playerRegistry->SetLevelSucceeded(true);
}

void GameManager::OnLevelFailed() { (*EventOnLevelFail)(_gameMode); }

void GameManager::LeaveResultScreens() {
    Tweens::CompleteAll();
    AudioManager::PlayButtonClick();
    GameUi::Show({gameUi->gameOverUi(), gameUi->BattleModeGameOverUi(), gameUi->CampaignModeLevelCompleteUi(),
                  gameUi->BattleModeLevelCompleteUi(), gameUi->LeaderBoardModeLevelCompleteUi(), gameUi->hudUi()},
                 false);
}

void GameManager::OnContinueButtonPressed() {
    LeaveResultScreens();
    // Winning the last of five lessons, level 4, brings LevelProgress to 5 and ends the onboarding
    // here.
    if (AbOnboarding() && !OnboardingEnded() && LevelProgress >= OnboardingLevelCount()) SetOnboardingEnded(true);

    if (Pelloq::GetPlayerCohort() == "auto_start" || IsOnboarding(LevelProgress))
        OnStartButtonPressed();
    else
        LoadScene();
}

void GameManager::OnMenuButtonPressed() {
    LeaveResultScreens();
    LoadScene();
    ShowMainMenuUI(true);
}

// MetaMode is looked at first, so StoryMode matters only when it is neither 0 nor 1.
// OnStartCancelled compares this name with the active scene to tell whether the player is already
// in the menu.
std::string GameManager::MenuSceneName() const {
    if (Settings().MetaMode == 0) return "TownScene";
    if (Settings().MetaMode == 1) return "HexMapScene";
    return Settings().StoryMode ? "SceneStoryMode" : "Scene";
}

void GameManager::LoadScene() { Scenes::Load(MenuSceneName()); }

void GameManager::OnMenuSceneLoaded() {
    // Because the landscape goes here, LoadMatch and LoadEnvironmentAndLevel initialise the
    // regions again before a match.
    _regionsManager->ClearRegion();
    gameUi->ToggleInputBlocker(false);
    ShowMainMenuUI(true);
}

void GameManager::ShowMainMenuUI(bool show, bool fade, float duration) {
    GameUi::Show({gameUi->mainMenuUi(), gameUi->coinContainerUi()}, show, fade, duration);
    if (RemoteConfigLoader::LifeSystemSettings().enabled)
        GameUi::Show({gameUi->lifeContainerUi()}, show, fade, duration);
    if (Pelloq::GetPlayerCohort() == "crown_collection") {
        GameUi::Show({gameUi->crownContainerUi()}, show, fade, duration);
        // Set on each call, because the handlers added in OnSaveLoaded refresh the coins but not
        // the crowns.
        gameUi->crownContainerUi()->SetAmount(Crowns());
    }
}
