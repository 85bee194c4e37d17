/*
 * Runs the town: sets up the grid, brings back the saved buildings and leads the player through
 * placing or moving one. Construct has to come before Initialize, which spawns the town centre and
 * then the buildings of the save. Two records are kept side by side: _town knows which cells are
 * taken now, and the registry's profile holds what is saved. _currentMode decides what Confirm and
 * Cancel do with _selectedBuilding. A building under way stands in _town already, but is recorded
 * in the registry from Confirm on.
 */
#include "town/TownManager.h"

#include <unordered_set>

#include "flow/player/PlayerRegistry.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/settings/RemoteConfigLoader.h"
#include "town/data/TownProgressionData.h"
#include "town/model/Building.h"
#include "town/model/TownRegistry.h"
#include "town/screens/TownWidgets.h"
#include "town/screens/UnlockPopUpController.h"
#include "town/templates/TownTemplates.h"
#include "town/view/Ground.h"
#include "town/view/PlacementIndicator.h"
#include "town/view/TownGridController.h"
#include "town/view/TownRenderManager.h"
#include "town/view/ZoomPanController.h"

namespace {
bool IsChoiceMode() { return RemoteConfigLoader::RemoteSettings().choiceForBuilding; }
} // namespace

// Both registries are kept for later calls and belong to the caller, so they must outlive this
// component's use of them.
void TownManager::Construct(::TownRegistry& townRegistry, ::PlayerRegistry& playerRegistry) {
    _townRegistry = townRegistry;
    _playerRegistry = playerRegistry;
    const TownProfile& profile = townRegistry.TownProfile();
    const auto& levels = townProgressionData->TownExpProgressionData();
    const int maxRadius = townProgressionData->MaxRadius();
    // A saved radius above 0 wins, cut to the maximum: 12 saved with a maximum of 10 gives 10. At
    // 0 nothing usable is saved, and the level decides.
    const int radius =
        profile.Radius() > 0 ? std::min(profile.Radius(), maxRadius) : levels.GetRadiusForLevel(profile.Level());

    _town.Construct(radius, maxRadius, townRegistry);
    const Vec3 middle = Vec3(_town.Size()) * 0.5f;
    ground->SetRadius(float(radius), false);
    // Slightly below zero, so that the ground does not flicker against things drawn at height 0.
    // The radius indicator is raised by 0.02 for the same reason.
    ground->SetPosition(WithY(middle, -0.01f));
    for (const auto& popUp : {buildingUnlockPopUpController, levelUpUnlockPopUpController})
        popUp->OnHidden.Add(this, &TownManager::OnUnlockPopUpHidden);
    FitCameraToTown();
    _buildingAchievements = townProgressionData->GenerateBuildingAchievements();

    // Whole-number division: a size of 21 gives 10, and so cell 9.
    _townCenterPosition = _town.Size() / 2 - Vec3i(1, 0, 1);
    townCenterUi->object().SetPosition(Vec3(_townCenterPosition));
    gridController->Construct(_town);
    gridController->Display(false, false);
    radiusController->object().SetActive(displayNextRadiusIndicator).SetPosition(middle + Vec3(0.5f, 0.02f, 0.5f));
    placementIndicator->Hide();
}

// The camera looks over the town as it stands now, and not over the sea that it may one day grow into.
void TownManager::FitCameraToTown() {
    const float reach = float(_town.BuildRadius()) + cameraPanMargin;
    const Vec3 middle = Vec3(_town.Size()) * 0.5f + Vec3(0.5f, 0, 0.5f);
    // The lower corner of the area to pan in; its y is the world's z. A middle of 10.5 and a reach
    // of 8 give 2.5.
    camController->panBounds.x = middle.x - reach;
    camController->panBounds.y = middle.z - reach;
    camController->SetBounds(reach);
}

// To be run once: a second run would add another town centre and count the villager capacity
// twice. The centre goes first, to have its cells before a saved building can claim them. The
// registry is listened to last, so changes made to it while loading do not call UpdateTownProgress
// from here.
void TownManager::Initialize() {
    SpawnMainBuilding();
    PopulateBuildingsFromSave();
    UpdateTownProgress();
    townRenderManager->EnableTownRender(true);
    if (IsChoiceMode()) _townRegistry->OnChanged.Add(this, &TownManager::UpdateTownProgress);
}

void TownManager::OnUnlockPopUpHidden() {
    // The popup may have covered a building that is already being placed.
    if (_currentMode == TownMode::Idle) TryPlacePendingBuilding();
}

void TownManager::SpawnMainBuilding() {
    _townCenterBuilding = Instantiate(TownBuildingTemplate(*townCenter), object());
    _town.PlaceBuilding(*_townCenterBuilding, _townCenterPosition);
    camController->SetPosition(_townCenterBuilding->VisualCenter(), false);
}

void TownManager::PopulateBuildingsFromSave() {
    // The newest claim their cells first.
    std::vector<BuildingProfile> saved = _townRegistry->TownProfile().PlacedBuildings();
    // This is a copy, so the order in the save stays as it is, and handing a building back below
    // cannot upset the loop.
    std::ranges::reverse(saved);
    for (const BuildingProfile& record : saved) {
        // A building missing from the progression list is rebuilt from the asset name in its
        // record. It is marked as coming from data, which later decides how SaveBuilding writes
        // it.
        const BuildingAchievement* listed = townProgressionData->GetBuildingAchievement(record.achievementId);
        const BuildingAchievement achievement =
            listed ? *listed
                   : BuildingAchievement{record.achievementId, townProgressionData->GetBuildingData(record.data),
                                         BuildingAchievement::Category::GameLevel, true};
        if (!achievement.BuildingData) {
            Log::Warning("The town building {} is unknown, and is left in the save", record.achievementId);
        } else if (listed && record.size != achievement.BuildingData->size.x) {
            // The building's size has changed since it was placed, say from 2 to 3, so its old
            // cells no longer suit it. It goes back to the build list instead of being forced in.
            _townRegistry->ReturnBuildingToBuildList(record.achievementId);
        } else {
            // Counted before a place is tried, so a building that finds no room still adds its
            // capacity.
            _villagerCapacity += achievement.BuildingData->experience;
            const BuildingRef building = InstantiateBuilding(achievement);
            if (_town.PlaceBuilding(*building, {record.x, 0, record.z})) continue;
            Log::Warning("There is no room for the town building {}, which is left in the save", record.achievementId);
            Destroy(building->object().SetActive(false));
        }
    }

    std::unordered_set<std::string> known;
    // PendingBuildings passes over records that have no building data, so an unlocked record whose
    // id is not among these is an unknown one.
    for (const BuildingAchievement& achievement : PendingBuildings()) known.insert(achievement.Id);
    for (const BuildingProfile& record : _townRegistry->TownProfile().UnlockedBuildings())
        if (!known.contains(record.achievementId))
            Log::Warning("The town building {} is unknown, and is left in the save", record.achievementId);
    gridController->Refresh();
}

int TownManager::VillagerAmount() const { return _townRegistry->TownProfile().VillagerCount(); }

// Worked out afresh from the profile at each call, in the order of the unlocked records. The first
// is the next to be placed. A record that is neither listed nor has an asset name keeps its empty
// data and is left out.
std::vector<BuildingAchievement> TownManager::PendingBuildings() const {
    std::vector<BuildingAchievement> pending;
    for (const BuildingProfile& record : _townRegistry->TownProfile().UnlockedBuildings()) {
        BuildingAchievement achievement;
        if (const BuildingAchievement* listed = townProgressionData->GetBuildingAchievement(record.achievementId))
            achievement = *listed;
        else if (!record.data.empty())
            // Chosen on the choice screen, and known by the name of its asset.
            achievement = {record.achievementId, townProgressionData->GetBuildingData(record.data),
                           BuildingAchievement::Category::GameLevel, true};
        if (achievement.BuildingData) pending.push_back(achievement);
    }
    return pending;
}

// The town's list has an empty entry where no building stands, and one such entry makes this
// false.
bool TownManager::AllTilesFilled() const {
    return std::ranges::all_of(_town.Buildings(), [](const BuildingRef& building) { return bool(building); });
}

void TownManager::EnterBuildMode(const BuildingAchievement& achievement, bool usePreviewPosition) {
    const BuildingRef building = InstantiateBuilding(achievement);
    // The preview's position is read before the preview is hidden. Otherwise the building's
    // centre, not its corner, goes to the cell under the camera: cell 10 with an offset of 1
    // starts at 9.
    const Vec3 start = usePreviewPosition ? buildingPreviewController->object().position()
                                          : Vec3(GetGridPositionFromCamera()) - building->CenterOffset();
    if (buildingPreviewController->IsShown()) buildingPreviewController->Hide();

    if (_town.PlaceBuilding(*building, Town::GetGridPosition(start))) {
        SelectBuilding(building, true);
        gridController->Refresh();
        gridController->Display(true, true);
        _currentMode = TownMode::Build;
        OnBuildModeEntered();
    } else {
        // The listeners are given the building's data, so they are told before it is destroyed.
        OnBuildingPlacementFailed(building->Data());
        Destroy(building->object());
        ExitBuildMode();
    }
    _hasMovedBuilding = false;
}

// With nothing pending this still goes through ExitBuildMode, so OnBuildModeExit fires even if no
// building was being placed. MainContext may start its notices on that.
void TownManager::TryPlacePendingBuilding() {
    const std::vector<BuildingAchievement> pending = PendingBuildings();
    if (pending.empty()) return ExitBuildMode();
    EnterBuildMode(pending.front(), false);
}

void TownManager::ExitBuildMode() {
    // Listeners hear of the exit while the building is still selected; the selection is cleared
    // after them.
    OnBuildModeExit();
    EnterIdleMode();
}

// Cancel comes straight here and not through ExitBuildMode, so a cancelled placement does not fire
// OnBuildModeExit.
void TownManager::EnterIdleMode() {
    SelectBuilding(nullptr, false);
    _currentMode = TownMode::Idle;
    gridController->Display(false, true);
}

void TownManager::EnterMoveMode(BuildingRef) {
    _currentMode = TownMode::Move;
    gridController->Display(true, true);
}

// A null building clears the selection. Listeners are told of that too, but the camera stays where
// it is.
void TownManager::SelectBuilding(BuildingRef building, bool forceMoveMode) {
    _selectedBuilding = building;
    OnBuildingSelected(building, forceMoveMode);
    if (building) camController->SetPosition(building->VisualCenter(), true);
}

void TownManager::Confirm() {
    // A building that another finger holds in the air has no cell to confirm.
    if (_currentMode == TownMode::Idle || _canDragBuilding) return;
    // Held here because leaving the mode clears _selectedBuilding.
    const BuildingRef building = _selectedBuilding;

    if (_currentMode == TownMode::Move) {
        namespace Keys = Constants::Analytics;
        SaveBuilding(*building);
        Jyx::Analytics::AnalyticsManager::SendEvent({Keys::Town::TownBuildingMoved,
                                                     {{Keys::Town::TownBuildingName, building->Data().Id()},
                                                      {Keys::Town::TownLevel, _townRegistry->TownProfile().Level()},
                                                      {Keys::LevelNumber, _playerRegistry->CurrentLevel()}}});
        // A finished move fires OnBuildModeExit as well, just as a new building does.
        return ExitBuildMode();
    }

    // It is the player's now: should the next one find no room, cancelling must not take this one away.
    _currentMode = TownMode::Idle;
    PlaceNewBuilding(*building, false);
    OnNewBuildingPlaced(building);
    if (!IsChoiceMode()) return TryPlacePendingBuilding();

    ExitBuildMode();
    _playerRegistry->SetLastLevelSucceeded(_playerRegistry->CurrentLevel());
    // The test for a new level comes first, so levelling up does not use up the offer; it can
    // still come after a later building.
    if (!_hasLeveledUp && !std::exchange(_hasBeenOfferedRv, true)) RequestRv();
}

// Works in any mode. A moved building returns to the cell it came from, and a new one is
// destroyed. In Idle no building is touched, which is what Confirm relies on when it sets that
// mode early.
void TownManager::Cancel() {
    camController->IsActive = true;
    _canDragBuilding = false;
    if (_currentMode == TownMode::Move) PlaceBuilding(_selectedBuilding, _formerCell);
    if (_currentMode == TownMode::Build) DestroyBuilding(_selectedBuilding);
    EnterIdleMode();
}

void TownManager::OnUnfocus() {
    RecenterCamera();
    Cancel();
    townRenderManager->EnableTownRender(false);
}

// The achievement must have building data, which callers check first. The new building takes no
// cells yet: the caller has to place it or destroy it.
TownManager::BuildingRef TownManager::InstantiateBuilding(const BuildingAchievement& achievement) {
    const BuildingRef building = Instantiate(TownBuildingTemplate(*achievement.BuildingData), object());
    building->SetAchievement(achievement);
    return building;
}

void TownManager::SaveBuilding(const ZrkTown::Building& building) {
    // The building must carry an achievement, as those from InstantiateBuilding do; value() throws
    // without one.
    if (building.Achievement().value().IsFromData)
        _townRegistry->PlaceBuildingWithData(building);
    else
        _townRegistry->PlaceBuilding(building);
}

void TownManager::PlaceBuilding(BuildingRef building, Vec3i cell) {
    if (MoveBuilding(building, cell)) camController->SetPosition(building->VisualCenter(), true);
}

// Returns whether there was a building to move, not whether it reached the cell.
bool TownManager::MoveBuilding(BuildingRef building, Vec3i cell) {
    if (!building) return false;
    // Removed first, or its own cells would be in its way: a building two cells wide that moves by
    // one overlaps itself. If the new cell is refused, it goes back to the position it still
    // remembers.
    _town.RemoveBuilding(*building);
    if (!_town.PlaceBuilding(*building, cell)) _town.PlaceBuilding(*building, building->Position());
    gridController->Refresh();
    return true;
}

void TownManager::DestroyBuilding(BuildingRef building) {
    if (!building) return;
    // The cells are freed while the building still exists, since the town needs it to find them.
    _town.RemoveBuilding(*building);
    Destroy(building->object());
}

TownManager::BuildingRef TownManager::PreviewBuilding(const BuildingAchievement& achievement) {
    // It stays where it is from one offer to the next, unless the new one would stand inside another building there.
    const Vec3i cell = Town::GetGridPosition(buildingPreviewController->object().position());
    if (!buildingPreviewController->IsShown() || !_town.IsValidPosition(achievement.BuildingData->size, cell))
        buildingPreviewController->Show(GetValidPositionForBuilding(achievement));
    camController->SetPosition(buildingPreviewController->object().position(), true);
    return buildingPreviewController->PreviewBuilding(achievement);
}

Vec3 TownManager::GetValidPositionForBuilding(const BuildingAchievement& achievement) const {
    Vec3i found;
    // The search starts from the cell under the camera, so the preview comes up near what the
    // player is looking at.
    _town.SearchForValidPosition(achievement.BuildingData->size, GetGridPositionFromCamera(), found);
    return found;
}

// Needs the town centre, so it can be called once Initialize has spawned it.
void TownManager::RecenterCamera() { camController->SetPosition(_townCenterBuilding->VisualCenter(), true); }
