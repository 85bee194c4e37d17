/*
 * Draws the town's small displays: the experience pips, the population and name, the bubble for
 * housing needs, and the panel of the selected building. The first two change when they are
 * refreshed with new progress. The bubble and the panel follow points in the world, so they turn
 * world positions into screen anchors in every late update.
 */
#include "town/screens/TownWidgets.h"

#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/ui/Ui.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/localisation/LocalizerText.h"
#include "town/TownProgressInfo.h"
#include "town/data/BuildingData.h"
#include "town/model/Building.h"

void VillagerPip::SetActive(bool isActive) {
    // Read before the image is enabled, so only a pip that goes from off to on plays the effect.
    // One that is already lit stays still on a refresh.
    const bool gained = isActive && !activeImage->enabled();
    activeImage->SetEnabled(isActive);
    if (!gained) return;

    Object& pip = activeImage->object();
    // The scale runs on the object and the tint on the image, so tweens left over from an earlier
    // gain are stopped on both.
    Tweens::Kill(pip);
    Tweens::Kill(activeImage);
    pip.SetLocalScale(activatedScale);
    activeImage->color = activatedColor;
    Tweens::Scale(pip, 1, duration).Delay(delay);
    Tweens::Tint(activeImage, activeColor, duration).Delay(delay);
}

void TownXpController::SetXp(int xp) {
    // With an experience of 3, the pips 0, 1 and 2 are lit and the rest are off.
    for (size_t i = 0; i < pips.size(); ++i) pips[i]->SetActive(int(i) < xp);
}

void TownInfoController::OnCreate() {
    button->OnClick.Add(this, [this] { OnClick(); });
}

void TownInfoController::Refresh(const TownProgressInfo& info) {
    populationText->text = LocManager::Count(info.TotalPopulation);
    townName->SetLocId(info.TownNameLocId);
    if (!info.IsMaxLevel) return SetCurrentLevelProgress(info);
    maxLevelText->SetActive(true);
    xpController->SetActive(false);
}

void TownInfoController::SetCurrentLevelProgress(const TownProgressInfo& info) { xpController->SetXp(info.CurrentXp); }

void TownInfoController::LevelUp() {
    animation->Play("LevelUp");
    // An earlier fade is stopped first, or its end would hide the overlay while the new flash is
    // still showing.
    Tweens::Kill(levelUpOverlay);
    levelUpOverlay->color = Color::White;
    levelUpOverlay->SetActive(true);
    Tweens::Fade(levelUpOverlay, 0, overlayFadeDuration).Delay(0.375f).OnComplete([overlay = levelUpOverlay] {
        overlay->SetActive(false);
    });
}

void TownCenterUiController::SetHousingNeeds(int count) {
    housingNeedsContainer->SetActive(count > 0);
    housingNeedsLocalizer->replaces = {LocManager::Count(count)};
    housingNeedsLocalizer->Apply();
}

void TownCenterUiController::OnLateUpdate() {
    housingNeedsContainer->SetAnchor(Vec2(worldCamera->WorldToViewportPoint(object().position() + labelOffset)));
    if (!housingNeedsBubble || !housingNeedsSlide) return;

    // The bubble points at the town centre where it can, and stays whole inside the safe area where it cannot.
    Object& slide = housingNeedsSlide->object();
    // The shift of the last frame is undone before measuring, or the bubble would be measured
    // where it had already been pushed to.
    slide.SetLocalPosition(Vec3(0));
    const Rect bubble = housingNeedsBubble->screenRect();
    // Screen pixels for one layout unit: a bubble 300 pixels and 150 units wide gives 2, and so a
    // margin of 24 pixels. The lower bound of 1 avoids a division by zero.
    const float pixelsPerUnit = bubble.width / std::max(1.f, housingNeedsBubble->width());
    if (bubble.width <= 0 || pixelsPerUnit <= 0) return;
    const Rect safe = Screen::SafeArea();
    const float margin = 12 * pixelsPerUnit;
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float low = safe.min()[axis] + margin - bubble.min()[axis];
        const float high = safe.max()[axis] - margin - bubble.max()[axis];
        // A positive `low` means the bubble passes the lower edge, a negative `high` that it
        // passes the upper one. If it ends at 990 and may reach 976, it moves by -14. `max` stops
        // that move at the lower margin when the bubble is too big for the space.
        shift[axis] = low > 0 ? low : high < 0 ? std::max(high, low) : 0;
    }
    // The shift was measured in pixels and the position is in units, so -14 pixels at 2 per unit
    // become -7.
    slide.SetLocalPosition(Vec3(shift / pixelsPerUnit, 0));
}

void SelectedBuildingController::Construct(Camera& worldCamera) {
    _worldCamera = worldCamera;
    SetActive(false);
    moveButton->OnClick.Add(this, [this] {
        ShowMovement(true);
        onMoveButtonClicked(_building);
    });
}

void SelectedBuildingController::SelectBuilding(Ref<ZrkTown::Building> building, bool forceMoveMode) {
    _building = building;
    // An empty building hides the panel, and `OnLateUpdate` then has nothing to follow.
    SetActive(bool(building));
    if (!building) return;
    ShowMovement(forceMoveMode);
    moveButton->SetActive(building->Data().moveable);
    buildingNameLocalizer->SetLocId(building->Data().title);
}

void SelectedBuildingController::ShowMovement(bool moving) {
    detailsView->SetActive(!moving);
    movementActiveView->SetActive(moving);
}

void SelectedBuildingController::OnLateUpdate() {
    if (!_building) return;
    const Vec2 anchor(_worldCamera->WorldToViewportPoint(_building->WorldVisualCenter()));
    rectTransform->SetAnchor(anchor);
    if (overRoof) overRoof->SetAnchoredPosition({0, RoofHeight(anchor)});
}

float SelectedBuildingController::RoofHeight(Vec2 anchor) const {
    const Ref<Object> screen = rectTransform->object().parent();
    if (!screen || !_building->modelRoot) return 0;
    // The middle of the top of its model, where a roof has its ridge and a tower its spire. It follows the model as it
    // is lifted or squashed.
    const float height = Model::Load(_building->Data().design.model).mesh->bounds().max.y;
    const Vec3 top = _building->modelRoot->TransformPoint({0, height, 0});
    // The viewport difference is a fraction of the screen, so the parent's height turns it into
    // units: 0.7 above an anchor at 0.5, on a height of 1000, gives 200. A top that appears below
    // the anchor gives 0.
    return std::max(0.f, _worldCamera->WorldToViewportPoint(top).y - anchor.y) * RectTransform::Of(*screen).height();
}
