/*
 * Links the editor's widgets to the piece that is being edited. Clicks on the toolbar are passed
 * on as events, while edits in the building panel go straight to the selected building. The
 * selection arrives through the static `DraggableSelected` event, is kept for the wheel to follow
 * every frame, and decides which panels show. The snap toggles write the step that all dragging
 * shares, and the grid's scale with it.
 */
#include "tools/editor/LevelEditorUiController.h"

#include "engine/core/Parse.h"
#include "engine/render/Camera.h"
#include "tools/editor/EditorBuilding.h"

// An empty reference is stored as well, and the fields then keep their old text.
void SelectedBuildingView::Refresh(Ref<EditorBuilding> building) {
    if (!(_building = building)) return;
    const SerializableEditorBuilding& record = building->Data();
    startScoreInputField->SetText(std::to_string(record.startScore), false);
    maxScoreInputField->SetText(std::to_string(record.maxScore), false);
    isMysteryToggle->SetOn(record.isMystery, false);
    isFlyingToggle->SetOn(record.isFlying, false);
}

void SelectedBuildingView::OnCreate() {
    BindScore(*startScoreInputField, &EditorBuilding::SetStartScore);
    BindScore(*maxScoreInputField, &EditorBuilding::SetMaxScore);
    isMysteryToggle->OnValueChanged.Add(this, [this](bool on) { _building->SetIsMystery(on); });
    isFlyingToggle->OnValueChanged.Add(this, [this](bool on) { _building->SetIsFlying(on); });
}

// A number reaches the building while it is being typed; text that is no number is replaced by the
// stored score.
void SelectedBuildingView::BindScore(TextField& field, void (EditorBuilding::*set)(int)) {
    field.OnValueChanged.Add(this, [this, set](const std::string& text) {
        // Fields are edited at their end, so the way to another first digit leads through these two.
        if (text.empty() || text == "-") return;
        if (const auto score = ParseInt(text))
            (*_building.*set)(*score);
        else
            Refresh(_building);
    });
    // Brings the stored score back when a field is left half edited. With a score of 10, deleting
    // both digits sets nothing, and leaving the field shows 10 again.
    field.OnEndEdit.Add(this, [this] { Refresh(_building); });
}

void SelectedBuildingView::OnLateUpdate() {
    if (!_building || _building->object().isDoomed()) SetActive(false);
}

void SelectionWheel::Refresh(Ref<EditorDraggable> selection) {
    SetActive(bool(selection));
    if (!selection) return;
    object().SetPosition({Vec2(Camera::Main()->WorldToScreenPoint(selection->object().position())), 0});
    buttons->SetActive(bool(selection->Get<EditorBuilding>()));
    buttons->alpha = selection->IsDragging() ? 0.2f : 1;
    // A click with one of these keys is meant for whatever lies under the wheel.
    buttons->blocksRaycasts = std::ranges::none_of(std::array{"B", "O", "P", "X"}, Input::KeyHeld);
}

void LevelEditorUiController::Construct(const std::string& levelName) {
    levelNameText->text = levelName;
    // The listener keeps a reference to the event, which holds because the events are members of
    // this controller.
    const auto raise = [this](Ref<Button> button, Event<>& event) { button->OnClick.Add(this, [&event] { event(); }); };
    raise(saveButton, SaveButtonClicked);
    raise(testButton, TestButtonClicked);
    raise(addBuildingButton, AddBuildingClicked);
    raise(addObstacleButton, AddObstacleClicked);
    raise(clearLevelButton, ClearLevelClicked);
    raise(rotateLevelButton, RotateLevelClicked);
    raise(centerLevelButton, CenterLevelClicked);
    raise(flipHorizontalButton, FlipHorizontalClicked);
    raise(flipVerticalButton, FlipVerticalClicked);

    // The step outlasts a test play, and the toggles have to say so.
    for (const SnapToggle& snap : snapToggles)
        if (snap.SnapValue == *EditorDraggable::SnapValue) snap.Toggle->SetOn(true);
    // Called by hand because the listeners are added after it. It needs `gridMaterial`, which has
    // to be set before `Construct`.
    OnSnapChanged();
    for (const auto& toggle : snapGroup->GetAllInChildren<::Toggle>())
        toggle->OnValueChanged.Add(this, &LevelEditorUiController::OnSnapChanged);
    OnSelected({});
}

void LevelEditorUiController::ShowMessage(std::string text, bool problem) {
    messageText->text = std::move(text);
    messageText->color = problem ? Color::Hex(0xFF9C94) : Color::Hex(0xC9F5B5);
}

void LevelEditorUiController::_OnReplaceFilePressed() {
    replaceQuestion->SetActive(false);
    ReplaceConfirmed();
}

void LevelEditorUiController::OnEnable() {
    EditorDraggable::DraggableSelected->Add(this, &LevelEditorUiController::OnSelected);
}

void LevelEditorUiController::OnDisable() { EditorDraggable::DraggableSelected->Remove(this); }

void LevelEditorUiController::OnSelected(Ref<EditorDraggable> selection) {
    selectionWheel->SetActive(bool(selection));
    // Losing the selection leaves the building panel open on its last building. It closes when a
    // wall is selected, or by itself once that building is gone.
    if (!(_currentSelection = selection)) return;
    const auto building = selection->Get<EditorBuilding>();
    selectedBuildingUi->SetActive(bool(building));
    selectedBuildingUi->Refresh(building);
}

// Runs for the toggle that goes off as well as for the one that comes on, so it looks for what is
// on now. With none on, the last step stays.
void LevelEditorUiController::OnSnapChanged() {
    for (const SnapToggle& snap : snapToggles) {
        if (!snap.Toggle->isOn()) continue;
        *EditorDraggable::SnapValue = snap.SnapValue;
        gridMaterial->SetFloat("_Scale", snap.GridScale);
    }
}
