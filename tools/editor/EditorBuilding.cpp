/*
 * Keeps a building's record and its picture in step. A setter writes one field and raises that
 * field's event with the new value, and the view, subscribed while it is enabled, updates the
 * matching sprite, color, text or icon. The view draws from these events alone, which is why
 * Construct goes through the setters instead of copying the record whole.
 */
#include "tools/editor/EditorBuilding.h"

#include "engine/ui/WorldGraphics.h"

void EditorBuilding::Construct(const SerializableEditorBuilding& record) {
    SetType(record.type);
    SetTeam(record.team);
    SetStartScore(record.startScore);
    SetMaxScore(record.maxScore);
    SetIsFlying(record.isFlying);
    SetIsMystery(record.isMystery);
    SetId(record.id);
}

// The object's name carries the id too, so both change together when buildings are renumbered.
void EditorBuilding::SetId(int id) {
    object().SetName(Format("Building {0}", id));
    IdUpdated(_data.id = id);
}

void EditorBuilding::OnPointerClick(const PointerData& event) {
    EditorDraggable::OnPointerClick(event);
    // Shift wins if both keys are held. The remainder wraps the last value round: type 3 becomes
    // 0, and so does team 4.
    if (Input::KeyHeld("Left Shift"))
        SetType(BuildingType((int(_data.type) + 1) % TypeCount));
    else if (Input::KeyHeld("Left Alt"))
        SetTeam(BuildingTeam((int(_data.team) + 1) % TeamCount));
}

void EditorBuildingView::OnEnable() {
    // The enum's number is the index, and at() throws if the list has no entry for it; the same
    // goes for the team colors.
    building->BuildingTypeUpdated.Add(
        this, [this](BuildingType type) { spriteRenderer->sprite = buildingSprites.at(size_t(type)); });
    building->BuildingTeamUpdated.Add(
        this, [this](BuildingTeam team) { spriteRenderer->color = teamColors.at(size_t(team)); });
    building->BuildingStartScoreUpdated.Add(this, [this](int score) { startScoreText->text = Format("{0}", score); });
    building->BuildingMaxScoreUpdated.Add(this, [this](int score) { maxScoreText->text = Format("{0}", score); });
    building->IsFlyingUpdated.Add(this, [this](bool flying) { flyingIcon->SetEnabled(flying); });
    building->IsMysteryUpdated.Add(this, [this](bool mystery) { mysteryIcon->SetEnabled(mystery); });
    building->IdUpdated.Add(this, [this](int id) { idText->text = std::to_string(id); });
}

void EditorBuildingView::OnDisable() {
    // The building can be destroyed before its view, and then its events are gone as well.
    if (!building) return;
    // An event that OnEnable subscribes to has to be listed here too, or its handler would go on
    // running for a disabled view.
    for (EventBase* event : std::initializer_list<EventBase*>{
             &building->BuildingTypeUpdated, &building->BuildingTeamUpdated, &building->BuildingStartScoreUpdated,
             &building->BuildingMaxScoreUpdated, &building->IsFlyingUpdated, &building->IsMysteryUpdated,
             &building->IdUpdated})
        event->Remove(this);
}
