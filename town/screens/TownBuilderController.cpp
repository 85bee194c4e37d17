/*
 * Connects the town's events and the player's buttons to the screens over the town. Showing the
 * screen opens the choice of a building if one is due, or else tells of the buildings that wait. A
 * choice is previewed while the player browses, recorded as taken once chosen, and then handed to
 * the town in build mode. Opening a choice or a video offer hides the main menu and blocks the
 * town's input, so each way out has to give both back, mostly through `OnBuildModeExit`.
 */
#include "town/screens/TownBuilderController.h"

#include "engine/ui/Ui.h"
#include "flow/menu/MainMenuUi.h"
#include "flow/player/PlayerRegistry.h"
#include "services/settings/RemoteConfigLoader.h"
#include "town/TownManager.h"
#include "town/data/BuildingData.h"
#include "town/life/TownEffects.h"
#include "town/model/TownRegistry.h"
#include "town/screens/BuildingChoiceController.h"
#include "town/screens/TownWidgets.h"
#include "town/screens/UnlockPopUpController.h"
#include "town/view/ZoomPanController.h"

namespace {
UnlockableElementData ElementFor(const BuildingAchievement& achievement) {
    const BuildingData& data = *achievement.BuildingData;
    // The title is captured by value, so the callback holds no reference to the achievement.
    return UnlockableElementData::Create(data.icon, [title = data.title] { return title; }, data.title);
}
} // namespace

void TownBuilderController::Construct(TownRegistry& registry, TownManager& manager, bool hasSucceededLevel) {
    _townRegistry = registry;
    _townManager = manager;
    _hasSucceededLevel = hasSucceededLevel;

    manager.OnBuildModeEntered.Add(this, &TownBuilderController::OnBuildModeEntered);
    manager.OnBuildModeExit.Add(this, &TownBuilderController::OnBuildModeExit);
    manager.OnBuildingSelected.Add(selectedBuildingController, &SelectedBuildingController::SelectBuilding);
    manager.OnProgressUpdated.Add(this, [this](const TownProgressInfo& info) {
        townInfoController->Refresh(info);
        Refresh();
    });
    // A failed placement is cancelled in the town first, and then the menu and the input come back
    // and the confirm button goes.
    manager.OnBuildingPlacementFailed.Add(this, [this] {
        _townManager->Cancel();
        OnBuildModeExit();
    });
    manager.LevelUp.Add(this, &TownBuilderController::OnTownLevelUp);
    // Without this setting none of the choice and video listeners exist. `OnShow` asks for the
    // same setting before it opens a choice.
    if (RemoteConfigLoader::RemoteSettings().choiceForBuilding) ConstructChoiceMode();

    townInfoController->OnClick.Add(this, &TownBuilderController::OnRecenter);
    selectedBuildingController->Construct(manager.CamController()->Camera());
    selectedBuildingController->onMoveButtonClicked.Add(this, &TownBuilderController::OnMoveSelectedBuilding);
    recenterButton->OnClick.Add(this, &TownBuilderController::OnRecenter);
    confirmButton->OnClick.Add(this, &TownBuilderController::OnConfirm);

    // The scene may have no main menu; the reference then stays empty and `ShowMainMenu` does
    // nothing.
    const Ref<MainMenuUi> menu = FindInScene<MainMenuUi>(true);
    _mainMenuUi = menu;
    // The town's name hangs where the other menu scenes show the game's.
    if (menu) menu->logo->SetActive(false);
}

void TownBuilderController::ConstructChoiceMode() {
    buildingChoiceController->Construct();
    _townManager->RequestRv.Add(this, &TownBuilderController::OnRequestRv);
    rvBuildingController->OnCloseClicked.Add(this, &TownBuilderController::OnRvCanceled);
    // A failed video needs only the common exit, which restores the menu and the input that
    // `OnRequestRv` took away.
    rvBuildingController->OnRvFail.Add(this, &TownBuilderController::OnBuildModeExit);
    rvBuildingController->OnRvSuccess.Add(this, [this] {
        // The choice is recorded as due before it is offered, so it is still owed if the player
        // leaves without choosing. With none due, the count goes to 1 here and back to 0 in
        // `OnBuildingChoiceChosen`.
        _townRegistry->AddBuildingChoice();
        ShowBuildingChoiceController();
    });
    rvBuildingController->OnRvRequested.Add(this, [this] { audioManager->Play(audioManager->rvButtonAudio); });
}

void TownBuilderController::OnShow(const std::any&) {
    // Nothing can be shown until `Construct` has set the manager.
    if (!_townManager) return;
    // The screen is shown again whenever the collection closes, and one win is one choice: the town's save counts
    // the choices that are due, which a closed game keeps for the next visit.
    const bool choiceDue = _townRegistry->TownProfile().BuildingChoicesDue() > 0;
    if (RemoteConfigLoader::RemoteSettings().choiceForBuilding && choiceDue) {
        // Showing the choice a second time would draw new buildings and add its listeners again,
        // so an open one is left alone.
        if (!buildingChoiceController->IsShown()) ShowBuildingChoiceController();
    } else if (!_townManager->PendingBuildings().empty()) {
        ShowBuildingUnlockPopUp();
    }
}

void TownBuilderController::OnUnfocus() {
    if (!_townManager) return;
    _townManager->OnUnfocus();
    OnBuildModeExit();
}

bool TownBuilderController::IsShowingPopUp() const {
    // A view that is not set counts as not shown. Besides the popups, any town mode other than
    // `Idle` counts, so placing or moving a building does too.
    const auto shown = [](const auto& view) { return view && view->IsShown(); };
    // The choice of a building waits under a notice, as it does under the shop.
    return shown(rvBuildingController) || shown(buildingUnlockPopUpController) || shown(levelUpUnlockPopupController) ||
           (_townManager && _townManager->CurrentMode() != TownMode::Idle);
}

void TownBuilderController::OnDestroyed() { confirmButton->OnClick.Clear(); }

void TownBuilderController::ShowMainMenu(bool visible) {
    if (_mainMenuUi) _mainMenuUi->Show(visible);
}

void TownBuilderController::OnBuildModeEntered() {
    ShowMainMenu(false);
    confirmButtonGroup->SetActive(true);
}

void TownBuilderController::OnBuildModeExit() {
    ShowMainMenu(true);
    // Needed even when no building was being placed, because the video offer turns input off and
    // its cancel and failure both end here.
    _townManager->AllowInput = true;
    confirmButtonGroup->SetActive(false);
}

void TownBuilderController::OnConfirm() {
    audioManager->Play(audioManager->buildButtonAudio);
    _townManager->Confirm();
}

void TownBuilderController::OnRecenter() { _townManager->RecenterCamera(); }

void TownBuilderController::RotateView() { _townManager->CamController()->Rotate(); }

void TownBuilderController::OnMoveSelectedBuilding(Ref<ZrkTown::Building> building) {
    audioManager->Play(audioManager->buildButtonAudio);
    _townManager->EnterMoveMode(building);
    OnBuildModeEntered();
}

void TownBuilderController::ShowBuildingUnlockPopUp() {
    std::vector<UnlockableElementData> elements;
    std::ranges::transform(_townManager->PendingBuildings(), std::back_inserter(elements), ElementFor);
    buildingUnlockPopUpController->Show(elements);
}

// `LevelUp` is raised first. The popup then tells only of the last pending building: of three that
// wait, the third. With none waiting there is no popup.
void TownBuilderController::OnTownLevelUp() {
    LevelUp();
    const std::vector<BuildingAchievement> pending = _townManager->PendingBuildings();
    if (!pending.empty()) levelUpUnlockPopupController->Show(std::vector{ElementFor(pending.back())});
}

void TownBuilderController::ShowBuildingChoiceController() {
    ShowMainMenu(false);
    // The listeners come before `Show`, because showing selects the first offer, and that
    // selection has to reach the preview.
    buildingChoiceController->OnBuildingSelected.Add(this, &TownBuilderController::OnBuildingChoiceSelected);
    buildingChoiceController->OnBuildingChosen.Add(this, &TownBuilderController::OnBuildingChoiceChosen);
    // The level travels in a `std::any` that is read back as an `int`, so this argument must stay
    // an `int`. It is the player's level, not the town's.
    buildingChoiceController->Show(_townManager->PlayerRegistry().CurrentLevel());
    _townManager->AllowInput = false;
}

void TownBuilderController::OnBuildingChoiceSelected(const BuildingAchievement& achievement) {
    _townManager->PreviewBuilding(achievement);
    audioManager->Play(audioManager->selectBuildingAudio);
}

// Taking the choice lowers the count of those due and lists the building as waiting, before build
// mode starts. If the player leaves without confirming, the next showing finds it among the
// pending buildings instead of offering a new choice.
void TownBuilderController::OnBuildingChoiceChosen(const BuildingAchievement& achievement) {
    // Until it is confirmed, the chosen building waits in the save to be placed.
    _townRegistry->TakeBuildingChoice(achievement.Id, achievement.BuildingData->Id());
    // Input was blocked while the choice was open, and the player needs it now to position the
    // building.
    _townManager->AllowInput = true;
    OnBuildModeEntered();
    _townManager->EnterBuildMode(achievement, true);
    // Both listeners are added on every showing, so they are removed once the choice is made.
    buildingChoiceController->OnBuildingSelected.Remove(this);
    buildingChoiceController->OnBuildingChosen.Remove(this);
    audioManager->Play(audioManager->chooseButtonAudio);
}

void TownBuilderController::OnRequestRv() {
    ShowMainMenu(false);
    rvBuildingController->Show();
    // Input stays off through the offer and the video. It returns by way of `OnBuildModeExit`, or
    // after a success when a building has been chosen.
    _townManager->AllowInput = false;
}

void TownBuilderController::OnRvCanceled() {
    audioManager->Play(audioManager->cancelButtonAudio);
    OnBuildModeExit();
}
