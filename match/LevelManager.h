#pragma once

#include <map>

#include "engine/Core.h"
#include "foundation/utilities/SceneSingleton.h"
#include "match/board/AvatarCustomizaion.h"
#include "match/board/BuildingTeam.h"

class Bot;
class Building;
class Coin;
class Cursor;
class GameCamera;
class GameManager;
class GameUi;
class LevelCompleteUi;
class LineRenderer;
class Onboarding;
class Tutorial;
class LevelTimeProgressionData;
struct LevelTimeProgressionDataElement;

/// The referee of one match. It knows the buildings and the bots, starts play, keeps the score and the clock, and
/// decides at every capture whether the match is won or lost. Each concern has its file in match/referee.
class LevelManager : public SceneSingleton<LevelManager> {
public:
    // Wired by the scene.
    Ref<Cursor> cursor;
    /// Only in the first level.
    Ref<Tutorial> tutorial;
    Ref<GameCamera> gameCamera;
    Ref<LineRenderer> debugLineRenderer;
    Template<Coin> coinPrefab;
    Template<> bossPrefab;
    const LevelTimeProgressionData* levelTimeProgressionData = nullptr;
    int LevelNumber = 1;

    /// In the order they registered.
    std::vector<Ref<Building>> buildings;
    std::vector<Ref<Bot>> bots;
    /// The match is decided, and nothing can decide it again.
    bool GameFinished = false;

    // The board (Board.cpp).

    void AddBuilding(Building& building);
    void AddBot(Bot& bot);
    Ref<Building> GetBuildingByID(int id) const;
    /// These two are empty when there is nothing to choose from.
    Ref<Building> GetRandomBuilding(Ref<Building> exclude = {}) const;
    Ref<Building> GetRandomBuilding(BuildingTeam team, Ref<Building> exclude) const;
    /// The team of the first enemy building, despite the name. Throws when there is none.
    BuildingTeam GetRandomEnemyTeam() const;
    bool HasBuildings(BuildingTeam team) const;
    const AvatarCustomizaion& GetAvatarCustomization(BuildingTeam team) const;
    /// Shares of all owned score, from 0 to 100 and from 0 to 1. Both are 0 while nobody has any.
    float GetPlayerDominationPercentage() const;
    float GetTeamNormalizedScore(BuildingTeam team);
    void SetAllBuildingsCanUpdate(bool on);
    void ClearAllBuildingsInRangeCache();

    // Starting and pausing (Start.cpp).

    void OnPlayPressed(bool startWithPowerUp);
    void Pause();
    void Resume();

    /// The script of an onboarding level.
    Ref<::Onboarding> Onboarding() const { return onboarding; }

    // The end (Captures.cpp, Ending.cpp).

    /// After a team has lost a building: in a battle, its last one decides its place.
    void RecordIfKnockedOut(BuildingTeam team);
    /// Asked only after a capture.
    bool CheckVictory() const;
    bool CheckDefeat() const;
    void OnLevelComplete();
    void ShowLevelComplete();
    /// Does nothing once the match is decided.
    void OnLevelFailed();
    void FailLevel() { OnLevelFailed(); }
    /// A tap on a building while crowns are being collected.
    void OnBuildingClicked(Object& clicked);

    // Ads and offers during play (Offers.cpp).

    void FreezeOpponentBuildings();
    void UnfreezeBuildings();
    void ResetCaptureInterstitialTime();
    void AddCoinLine();

    // What is measured for analytics (Reports.cpp).

    bool IsLevelVariation() const { return _isLevelVariation; }
    void SetIsLevelVariation(bool variation) { _isLevelVariation = variation; }
    /// Connections made and removed, by anyone.
    int ConnectionsCount() const { return _connectionsCount; }
    int CutsCount() const { return _cutsCount; }
    void CountConnection() { ++_connectionsCount; }
    void CountCut() { ++_cutsCount; }
    void StartInactivityTimer();
    void StopInactivityTimer();

    void OnCreate() override;
    void OnStart() override;
    /// Runs the level timer (Timer.cpp).
    void OnUpdate() override;
    void OnLateUpdate() override;

protected:
    void OnDestroySpecific() override;

private:
    // Board.cpp
    void TallyScores();
    int SumOwnedScore() const;

    // Start.cpp
    void Init();
    Routine DelayedInit();
    void DressTeams();

    // Lessons.cpp
    void ConsiderBuildingTutorial(const Building& building);
    /// While a power-up is being taught, nothing grows and no bot moves.
    void HoldBoard(bool held);
    void StartScripts();
    void EndScripts();
    // Captures.cpp
    void OnBuildingCaptured(Building& building, BuildingTeam oldTeam, Ref<Building> source);

    // Timer.cpp
    void InitTimer();
    void OfferExtraTime();
    void ShowExtraTimeOffer(bool open);

    // Ending.cpp
    Routine CollectCrowns();
    Routine ProlongedWin();
    LevelCompleteUi& CampaignResultScreen() const;
    /// The screen that the mode's win opens and that pays its reward; none for a daily challenge.
    LevelCompleteUi* ResultScreen() const;
    /// Puts into the wallet all that the win pays, and writes it with the win.
    void CreditWin();
    void OnCampaignSequenceComplete();

    // Offers.cpp
    Routine StartWithPowerUp();
    void PowerUpPlayer(bool on);
    void ConsiderFreezeOffer();
    void ConsiderCaptureInterstitial();

    // Reports.cpp
    void ReportGameStart();
    void ReportGameFinished(bool success);
    Routine CountInactivity();

    Ref<GameManager> manager;
    Ref<GameUi> gameUi;
    bool cameraAnimated = false;
    Ref<::Onboarding> onboarding;
    /// A popup about a new kind of building, which has to be read before play starts.
    Action contextualAction;

    /// After the last frame.
    std::map<BuildingTeam, int> scoreMapping{
        {BuildingTeam::BLUE, 0}, {BuildingTeam::GREEN, 0}, {BuildingTeam::YELLOW, 0}, {BuildingTeam::RED, 0}};
    int allBuildingsScore = 0;
    /// The player's look joins these when play starts.
    std::map<BuildingTeam, AvatarCustomizaion> avatarCustomizationMap{
        {BuildingTeam::NONE, {"head_bear", "body_plain", "sword_simple", "shield_wood"}},
        {BuildingTeam::RED, {"head_chicken", "body_plain", "sword_simple", "shield_wood"}},
        {BuildingTeam::GREEN, {"head_mouse", "body_plain", "sword_simple", "shield_wood"}},
        {BuildingTeam::YELLOW, {"head_cat", "body_plain", "sword_simple", "shield_wood"}}};

    bool powerUpPlayerBuildings = false;
    /// What the player chose when play began, whatever its video did later; the reports tell this.
    bool _startedWithPowerUp = false;
    bool showedFreeze = false, willShowCaptureInterstitial = false;
    /// By the device's clock.
    DateTime startTime, lastCaptureInterstitialTime;

    const LevelTimeProgressionDataElement* _levelTimeProgressionElement = nullptr;
    float _remainingTime = 0;
    bool _paused = false, _hasExtraTime = false, _isTimed = false;

    bool _isLevelVariation = false, _usedFreeze = false;
    /// What the prolonged win pays, credited at the win.
    int _celebrationCoins = 0;
    /// In game time.
    double _startTime = 0;
    int _connectionsCount = 0, _cutsCount = 0;
    float _totalInactivityTime = 0, _currentInactivityTime = 0;
    /// A pause only counts as inactivity after this many seconds.
    float _inactivityTimeStep = 3;
    RoutineHandle _inactivityRoutine;
};
