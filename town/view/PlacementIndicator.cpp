/*
 * Shows a pulsing footprint that glides towards a target position, and stands a preview building
 * on it. The preview controller keeps one preview at a time and replaces it, with the footprint,
 * on each new choice.
 */
#include "town/view/PlacementIndicator.h"

#include "engine/ui/WorldGraphics.h"
#include "town/data/BuildingData.h"
#include "town/model/Building.h"
#include "town/templates/TownTemplates.h"

void PlacementIndicator::Show(Vec3i size, Vec3 position) {
    if (object().activeSelf()) return;
    SetActive(true);
    SetSize(size);
    SetPosition(position, true);
    Tweens::Scale(pulsingSpriteRenderer->object(), 1, pulseDuration)
        .From(pulseScale)
        .Eased(pulseEase)
        .Loops(Tween::Endless, pulseLoopType);
}

void PlacementIndicator::Hide() {
    // The pulse loops endlessly, so it has to be stopped here; Show starts a new one.
    Tweens::Kill(pulsingSpriteRenderer->object());
    SetActive(false);
}

void PlacementIndicator::SetSize(Vec3i size) {
    for (const Ref<WorldSprite>& sprite : {spriteRenderer, pulsingSpriteRenderer}) {
        sprite->size = XZ(size);
        // Shifts the sprite by half its size, so the object's position is the footprint's corner:
        // a size of 2 by 3 puts the centre at (1, 0, 1.5).
        sprite->object().SetLocalPosition(WithY(Vec3(size) * 0.5f, 0));
    }
}

void PlacementIndicator::SetPosition(Vec3 position, bool immediate) {
    _targetPosition = position;
    if (!immediate) return;
    object().SetPosition(position);
    // Speed left from an earlier glide would carry the footprint past the place it has just been
    // set to.
    _velocity = Vec3(0);
}

void PlacementIndicator::OnUpdate() {
    object().SetPosition(SmoothDamp(object().position(), _targetPosition, _velocity, smoothTime, Time::Delta()));
}

void BuildingPreviewController::Hide() {
    Destroy(_currentPreview);
    SetActive(false);
    placementIndicator->Hide();
}

Ref<ZrkTown::Building> BuildingPreviewController::PreviewBuilding(const BuildingAchievement& achievement) {
    Destroy(_currentPreview);
    // Hidden first, so that it takes the size of each building in turn.
    placementIndicator->Hide();
    // The footprint takes this object's position as it is now, so Show has to place the controller
    // first.
    placementIndicator->Show(achievement.BuildingData->size, object().position());
    const auto preview = Instantiate(TownBuildingTemplate(*achievement.BuildingData), object());
    _currentPreview = preview->object();
    return preview;
}
