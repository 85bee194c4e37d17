#pragma once

#include "engine/ui/Pointer.h"
#include "town/TownProgressInfo.h"
#include "town/data/BuildingAchievement.h"
#include "town/model/Town.h"

class BuildingPreviewController;
class Ground;
class NextRadiusController;
class PlacementIndicator;
class PlayerRegistry;
class TownCenterUiController;
class TownGridController;
class TownProgressionData;
class TownRenderManager;
class UnlockPopUpController;
class ZoomPanController;

/// In `Build` a new building stands on the grid and waits to be confirmed; in `Move`, one that was placed before.
enum class TownMode { Idle, Build, Move };

/// Runs the town scene: raises the saved town, lets the player place and move buildings, and turns housing and
/// villagers into town levels. Presses reach it from the ground's collider and from those of the buildings.
class TownManager : public Component, public PressHandler {
public:
    using BuildingRef = Ref<ZrkTown::Building>;

    ::TownProgressionData* townProgressionData = nullptr;
    const BuildingData* townCenter = nullptr;
    std::vector<Template<>> villagerTemplates;
    Ref<ZoomPanController> camController;
    Ref<::TownRenderManager> townRenderManager;
    /// In screen pixels.
    float tapDistanceThreshold = 10;
    Ref<TownGridController> gridController;
    Ref<Ground> ground;
    Ref<NextRadiusController> radiusController;
    Ref<PlacementIndicator> placementIndicator;
    Ref<BuildingPreviewController> buildingPreviewController;
    bool displayNextRadiusIndicator = false;
    float verticalDragOffset = 1;
    /// How far past the edge of the build area, in cells, the camera may pan.
    float cameraPanMargin = 2;
    int maxVillagerAmountInHub = 15;
    Ref<TownCenterUiController> townCenterUi;
    Ref<UnlockPopUpController> buildingUnlockPopUpController, levelUpUnlockPopUpController;

    bool AllowInput = true;

    Event<> OnBuildingDragBegin, OnBuildModeEntered, OnBuildModeExit, LevelUp, RequestRv;
    /// The building, if any, and whether it is being moved.
    Event<BuildingRef, bool> OnBuildingSelected;
    Event<BuildingRef> OnNewBuildingPlaced, OnBuildingMoved;
    Event<const BuildingData&> OnBuildingPlacementFailed;
    Event<const TownProgressInfo&> OnProgressUpdated;

    void Construct(::TownRegistry& townRegistry, ::PlayerRegistry& playerRegistry);
    void Initialize();

    const Town& Grid() const { return _town; }
    int TownSizeX() const { return _town.Size().x; }
    int TownSizeZ() const { return _town.Size().z; }
    TownMode CurrentMode() const { return _currentMode; }
    BuildingRef SelectedBuilding() const { return _selectedBuilding; }
    Ref<ZoomPanController> CamController() const { return camController; }
    Ref<::TownRenderManager> TownRenderManager() const { return townRenderManager; }
    const std::vector<BuildingAchievement>& BuildingAchievements() const { return _buildingAchievements; }
    Vec3i TownCenterPosition() const { return _townCenterPosition; }
    BuildingRef TownCenter() const { return _townCenterBuilding; }
    ::TownProgressionData& TownProgressionData() const { return *townProgressionData; }
    ::PlayerRegistry& PlayerRegistry() const { return *_playerRegistry; }
    ::TownRegistry& TownRegistry() const { return *_townRegistry; }
    int VillagerAmount() const;
    /// The unlocked buildings in order, less any that this version of the game does not know.
    std::vector<BuildingAchievement> PendingBuildings() const;
    bool AllTilesFilled() const;

    // Modes.
    void EnterBuildMode(const BuildingAchievement& achievement, bool usePreviewPosition = false);
    void TryPlacePendingBuilding();
    void ExitBuildMode();
    void EnterIdleMode();
    void EnterMoveMode(BuildingRef building);
    void SelectBuilding(BuildingRef building, bool forceMoveMode);
    void Confirm();
    /// Does not raise `OnBuildModeExit`.
    void Cancel();
    void OnUnfocus();

    // Buildings.
    BuildingRef InstantiateBuilding(const BuildingAchievement& achievement);
    void SaveBuilding(const ZrkTown::Building& building);
    /// Moves it, and the camera after it.
    void PlaceBuilding(BuildingRef building, Vec3i cell);
    /// When nothing fits near that cell, the building stays on its own.
    bool MoveBuilding(BuildingRef building, Vec3i cell);
    void DestroyBuilding(BuildingRef building);
    BuildingRef PreviewBuilding(const BuildingAchievement& achievement);
    Vec3 GetValidPositionForBuilding(const BuildingAchievement& achievement) const;
    void RecenterCamera();

    // Progress.
    /// Unlocks the buildings that reaching that game level brings, and adds their villagers.
    void UnlockGameLevel(int level);
    /// For a town that lost some of its buildings: gives back, to be placed again, those that the game levels up to
    /// that one and the town's own levels gave and that it no longer holds. Their villagers were housed long ago.
    void GiveBackLostBuildings(int level);
    void PlaceNewBuilding(ZrkTown::Building& building, bool debug);
    void UpdateTownProgress();
    int GetTotalPopulation() const;

    // For the debug options.
    void UnlockBuildings(int amount);
    void PlaceAllBuildings() { StartRoutine(AutofillRoutine()); }

    void OnPointerDown(const PointerData& event) override;
    void OnPointerUp(const PointerData& event) override;
    void OnUpdate() override;

private:
    void SpawnMainBuilding();
    void PopulateBuildingsFromSave();
    void OnUnlockPopUpHidden();

    void EnableBuildingDrag();
    void DropBuilding(bool tapped);
    Vec3 GetWorldPositionFromMouse() const;
    Vec3i GetGridPositionFromCamera() const;

    void HouseVillagers(bool debug);
    void OnLevelUp(int level, bool debug);
    void TryIncreaseRadius();
    void FitCameraToTown();
    void PopulateHubWithVillagers();
    void PlaceCharacter(const ZrkTown::Building& building);
    static void SetBuildingEmoji(const ZrkTown::Building& building);
    void PlaceAtRandom(const BuildingAchievement& achievement);
    Routine AutofillRoutine();

    Ref<::TownRegistry> _townRegistry;
    Ref<::PlayerRegistry> _playerRegistry;
    Town _town;
    std::vector<BuildingAchievement> _buildingAchievements;
    Vec3i _townCenterPosition{0};
    BuildingRef _townCenterBuilding, _selectedBuilding;
    TownMode _currentMode = TownMode::Idle;

    /// Where the selected building stood before it was picked up.
    Vec3i _formerCell{0};
    Vec2 _pressPosition{0};
    int _pressFinger = 0;
    /// A second finger has joined the press, which is then no tap.
    bool _isPinch = false;
    bool _canDragBuilding = false, _hasMovedBuilding = false;

    std::vector<Ref<Object>> _hubVillagers;
    int _previousVillagerAmount = 0, _villagerCapacity = 0;
    bool _hasBeenOfferedRv = false, _hasLeveledUp = false;
    static constexpr Vec3i _largestBuildingSize{3, 0, 3};
};
