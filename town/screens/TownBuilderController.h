#pragma once

#include "foundation/screens/UIViewController.h"

class BaseScreenUi;
class BuildingChoiceController;
class Button;
class RvBuildingController;
class SelectedBuildingController;
class TownAudioManager;
class TownInfoController;
class TownManager;
class TownRegistry;
class UnlockPopUpController;
struct BuildingAchievement;
namespace ZrkTown {
class Building;
}

/// The screen over the town. It swaps the main menu for the build controls and back, opens the popups that bring new
/// buildings, and passes the player's buttons on to the town.
class TownBuilderController : public UIViewController {
public:
    Event<> LevelUp;
    Ref<BuildingChoiceController> buildingChoiceController;
    Ref<RvBuildingController> rvBuildingController;
    Ref<Object> confirmButtonGroup;
    Ref<Button> confirmButton, recenterButton, rotateViewButton;
    Ref<SelectedBuildingController> selectedBuildingController;
    Ref<TownInfoController> townInfoController;
    Ref<UnlockPopUpController> buildingUnlockPopUpController, levelUpUnlockPopupController;
    Ref<TownAudioManager> audioManager;

    void Construct(TownRegistry& registry, TownManager& manager, bool hasSucceededLevel);
    void RotateView();
    /// Whether it offers one more building or tells of one unlocked, or the player is placing one.
    bool IsShowingPopUp() const;

protected:
    void OnShow(const std::any&) override;
    void OnUnfocus() override;
    void OnDestroyed() override;

private:
    void ConstructChoiceMode();
    void ShowMainMenu(bool visible);
    void OnBuildModeEntered();
    void OnBuildModeExit();
    void OnConfirm();
    void OnRecenter();
    void OnMoveSelectedBuilding(Ref<ZrkTown::Building> building);

    void ShowBuildingUnlockPopUp();
    void OnTownLevelUp();
    void ShowBuildingChoiceController();
    void OnBuildingChoiceSelected(const BuildingAchievement& achievement);
    void OnBuildingChoiceChosen(const BuildingAchievement& achievement);
    void OnRequestRv();
    void OnRvCanceled();

    Ref<BaseScreenUi> _mainMenuUi;
    Ref<TownManager> _townManager;
    Ref<TownRegistry> _townRegistry;
    bool _hasSucceededLevel = false;
};
