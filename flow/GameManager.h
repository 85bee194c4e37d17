#pragma once

#include "engine/Core.h"
#include "flow/EGameMode.h"
#include "match/board/CameraSettings.h"
#include "match/levels/LevelLayout.h"

class Camera;
class CustomizationManager;
class DailyChallengesManager;
class GameUi;
class LevelJsonCategory;
class LevelManager;
class PlayerProfile;
class PlayerRegistry;
class RefillManager;
class RefillRegistry;
class RegionsManager;
class SaveManager;
class LevelCohortCategory;
class LevelTimeProgressionData;
namespace ZrkCollectionMeta {
class CollectionRegistry;
}
namespace ZrkPiggyBank {
class PiggyBankData;
class PiggyBankProfile;
class PiggyBankRegistry;
} // namespace ZrkPiggyBank

/// The hub, which lives from scene "Main" to the end of the run. It loads the player's state, decides which scene
/// comes next, prepares each match and takes the player back afterwards.
class GameManager : public Component {
public:
    static inline RunStatic<Event<EGameMode>> EventOnLevelComplete, EventOnLevelFail, EventOnGameModeChanged;
    /// Multiplies growth, the speed of units and the pace of bots.
    static inline RunStatic<float> GameSpeed{1};
    /// The coming match follows a game over; the last match was won. Both are cleared when play starts.
    static inline RunStatic<bool> s_HasRestart, s_LevelSucceeded;

    /// The campaign level to be played next; 0 is the hand-made tutorial.
    int LevelProgress = 0;
    int HighestLevelProgress = 0;
    /// The remote setting, as it was at start-up.
    int MetaMode = 0;
    /// Where the camera of the last menu or match stood, for the next one to glide from.
    CameraSettings lastCameraSettings;
    /// Set once the town scene has booted.
    std::shared_ptr<ZrkCollectionMeta::CollectionRegistry> CollectionRegistry;

    // Wired by the scene.
    Ref<GameUi> gameUi;
    Ref<CustomizationManager> customizationManager;
    Ref<DailyChallengesManager> dailyChallengesManager;
    Ref<SaveManager> _saveManager, _piggyBankSaveManager;
    Ref<::RefillManager> refillManager;
    LevelTimeProgressionData* levelTimeProgressionData = nullptr;
    LevelCohortCategory* _levelCohortCategory = nullptr;
    const ZrkPiggyBank::PiggyBankData* piggyBankData = nullptr;

    /// Empty in a scene that was loaded without "Main" before it.
    static Ref<GameManager> Instance();

    // The registries are null until their save has loaded.
    ::PlayerRegistry* PlayerRegistry() const { return _playerRegistry.get(); }
    ::RefillRegistry* RefillRegistry() const { return _refillRegistry.get(); }
    ZrkPiggyBank::PiggyBankRegistry* PiggyBankRegistry() const { return _piggyBankRegistry.get(); }
    Ref<::RefillManager> RefillManager() const { return refillManager; }
    const ZrkPiggyBank::PiggyBankData* PiggyBankData() const { return piggyBankData; }

    // The wallet. Amounts are signed.
    int Coins() const;
    int Crowns() const;
    int Lives() const;
    void ChangeCoinBalance(int amount);
    void ChangeCrownsBalance(int amount);
    void ChangeLivesBalance(int amount);
    bool CanAffordWithCoins(int amount) const { return Coins() >= amount; }
    bool CanAffordWithCrowns(int amount) const { return Crowns() >= amount; }
    bool CanAffordWithLives(int amount) const { return Lives() >= amount || HasUnlimitedLives(); }
    /// While they are, no life is taken.
    bool HasUnlimitedLives() const;
    void RefreshCoinUI();

    // Progress.
    int IncrementLevelProgress();
    /// Also works without a hub, through the preference that a fresh save starts from.
    static void SetLevelProgress(int level);
    bool AbOnboarding() const;
    int OnboardingLevelCount() const;
    bool OnboardingEnded() const;
    void SetOnboardingEnded(bool ended);
    bool IsOnboarding(int level) const;
    bool IsTutorial() const;
    /// Of the level that was just won.
    bool WasTutorial() const;
    bool PiggyBankIsUnlocked() const;

    // The coming match.
    EGameMode GameMode() const { return _gameMode; }
    void ChangeGameMode(EGameMode mode);
    ::LevelJsonCategory* LevelJsonCategory() const { return _levelJsonCategory; }
    const LevelText& CurrentLevelData() const { return _currentLevelData; }
    const LevelDescription& CurrentLevelDescription() const { return _currentLevelDescription; }
    bool ShouldStartGameWithPowerup() const { return shouldStartGameWithPowerup; }
    /// 0 is normal, 1 hard and 2 extra hard.
    int GetLevelDifficulty() const;
    std::string GetLevelLaunchType() const { return *s_HasRestart ? "Restart" : "FromMenu"; }
    int CalculateTotalLevels();

    // Into a match.
    void StartLevel();
    void OnStartButtonPressed();
    void OnStartWithPowerUpButtonPressed();
    void LoadEnvironmentAndLevel();
    void LoadCurrentLevelDelay();
    /// True when it prepared a level text, and false when it asked for a hand-made scene instead.
    bool LoadCurrentLevel();
    /// Asks for the hand-made scene of that level, and says whether there is one.
    bool LoadLevel(int level);
    void LoadJSONLevelScene();
    void LoadMatch(EGameMode mode);
    void OnBattleModeSearchFinished();
    void OnRevenge();
    void OnRestartPressed();
    void OnLevelLoaded(LevelManager& referee);

    // And out of it.
    void OnLevelCompleted();
    void OnLevelFailed();
    void OnContinueButtonPressed();
    void OnMenuButtonPressed();
    /// Loads the menu scene that the remote settings choose.
    void LoadScene();
    /// For a screen that stands between the player and the next match, when the player backs out of it. Over a finished
    /// match there would be nothing left to press, so the menu is loaded.
    void OnStartCancelled();
    void OnMenuSceneLoaded();
    void ShowMainMenuUI(bool show, bool fade = false, float duration = 0.2f);

    /// With nothing stored, stores the camera's pose first.
    CameraSettings GetLastCameraSettings(const Camera& camera);
    CameraSettings SetLastCameraSettings(const Camera& camera);

    void OnCreate() override;
    void OnDestroy() override;

private:
    static constexpr int _tutorialLevels = 3;
    static inline RunStatic<Ref<GameManager>> instance;

    void Init();
    void OnSaveLoaded(bool existingSave);
    void OnPiggyBankSaveLoaded(bool existingSave);
    void StartOnceSavesHaveLoaded();
    void MigrateFromOldSystem();
    void TakeTheLevelThatOtherRecordsShow();
    void GenerateLevelDescription();
    Routine DelayPlayPressed();
    void LeaveResultScreens();
    std::string MenuSceneName() const;

    EGameMode _gameMode = EGameMode::CAMPAIGN;
    bool shouldStartGameWithPowerup = false;
    ::LevelJsonCategory* _levelJsonCategory = nullptr;
    int _totalLevels = -1;
    LevelText _currentLevelData;
    LevelDescription _currentLevelDescription;
    Ref<RegionsManager> _regionsManager;

    std::shared_ptr<PlayerProfile> _playerProfile;
    std::shared_ptr<::PlayerRegistry> _playerRegistry;
    std::shared_ptr<::RefillRegistry> _refillRegistry;
    std::shared_ptr<ZrkPiggyBank::PiggyBankProfile> _piggyBankProfile;
    std::shared_ptr<ZrkPiggyBank::PiggyBankRegistry> _piggyBankRegistry;
};
