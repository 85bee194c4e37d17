#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Ui.h"

class EditorBuilding;
class EditorDraggable;

/// The panel that edits the scores and flags of the building that was last selected.
class SelectedBuildingView : public Component {
public:
    Ref<TextField> startScoreInputField, maxScoreInputField;
    Ref<Toggle> isMysteryToggle, isFlyingToggle;

    void Refresh(Ref<EditorBuilding> building);

    void OnCreate() override;
    /// Goes when its building does.
    void OnLateUpdate() override;

private:
    void BindScore(TextField& field, void (EditorBuilding::*set)(int));

    Ref<EditorBuilding> _building;
};

/// The ring around the selection. On a building it offers the teams and the types.
class SelectionWheel : public Component {
public:
    static inline RunStatic<Event<int>> TeamChangeRequested, TypeChangeRequested;

    Ref<CanvasGroup> buttons;

    void SetTeam(int team) { (*TeamChangeRequested)(team); }
    void SetType(int type) { (*TypeChangeRequested)(type); }
    void Refresh(Ref<EditorDraggable> selection);
};

/// The editor's toolbar and panels. The toolbar only raises events.
class LevelEditorUiController : public Component {
public:
    /// A snap step, and the lines to a unit that the grid shows with it.
    struct SnapToggle {
        Ref<::Toggle> Toggle;
        float SnapValue = 0, GridScale = 1;
    };

    Event<> SaveButtonClicked, TestButtonClicked, AddBuildingClicked, AddObstacleClicked, ClearLevelClicked;
    Event<> RotateLevelClicked, CenterLevelClicked, FlipHorizontalClicked, FlipVerticalClicked;
    /// The answer to `AskToReplace` was yes.
    Event<> ReplaceConfirmed;

    Ref<Label> levelNameText, messageText;
    Ref<Button> saveButton, testButton, addBuildingButton, addObstacleButton, clearLevelButton;
    Ref<Button> rotateLevelButton, centerLevelButton, flipHorizontalButton, flipVerticalButton;
    Ref<::Toggle> variationToggle;
    Ref<SelectedBuildingView> selectedBuildingUi;
    Ref<Object> snapGroup, replaceQuestion;
    std::vector<SnapToggle> snapToggles;
    Ref<SelectionWheel> selectionWheel;
    MaterialPtr gridMaterial;

    void Construct(const std::string& levelName);
    void ShowMessage(std::string text, bool problem = false);
    void AskToReplace() { replaceQuestion->SetActive(true); }
    void _OnReplaceFilePressed();
    void _OnKeepFilePressed() { replaceQuestion->SetActive(false); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override { selectionWheel->Refresh(_currentSelection); }

private:
    void OnSelected(Ref<EditorDraggable> selection);
    void OnSnapChanged();

    Ref<EditorDraggable> _currentSelection;
};
