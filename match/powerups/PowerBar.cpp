/*
 * Lets the player drag a power-up out of the bar onto a building, and keeps the bar's buttons in
 * step with the stock. Begin, move and end of a drag each ask CanUse first, and the end looks up
 * the building under the pointer afresh instead of trusting the last move. A drop plays the
 * effect, reports it and then takes one from the stock, after which OnUse refreshes the button.
 * Handlers and buttons point at shared PowerUpData and are not told when it changes, so code that
 * alters a stock elsewhere has to call UpdateDatas.
 */
#include "match/powerups/PowerBar.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/player/PlayerEvents.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/board/GameCamera.h"
#include "match/powerups/PowerUpData.h"
#include "match/powerups/PowerUpManager.h"
#include "services/publisher/Pelloq.h"

// The test for a LevelManager comes first because the drag methods use it without looking again.
// An endless power-up passes even with a stock of 0.
bool PowerDragHandler::CanUse() const {
    return LevelManager::Instance() && _Datas->IsUnlocked() && (_Datas->Quantity() > 0 || _Datas->IsInfinit());
}

void PowerDragHandler::OnBeginDrag(const PointerData&) {
    if (!CanUse()) return;
    Haptics::Play(HapticPulse::LightImpact);
    Tweens::Complete(object());
    Tweens::ShakeScale(object(), 0.25f, 1, 20);
    for (const auto& building : LevelManager::Instance()->buildings)
        building->SetSelectionAvailable(_Datas->CanActivateOnBuilding(*building));
    ResetTarget();
}

void PowerDragHandler::OnDrag(const PointerData& pointer) {
    if (!CanUse()) return;
    object().SetPosition(Vec3(pointer.position, 0));
    const Ref<Building> hovered = TargetAt(pointer.position);
    // Covers moving on over the same building as well as over empty ground, so the snap mark is
    // not switched off and on with every move.
    if (hovered == _BuildingTarget) return;
    // Has to run before the field is overwritten, or the building just left would keep its mark.
    ResetTarget();
    _BuildingTarget = hovered;
    if (hovered) hovered->SetSnapAvailable(true);
}

void PowerDragHandler::OnEndDrag(const PointerData& pointer) {
    if (!CanUse()) return;
    // Nothing is spent on a match that was decided, or a game that lost focus, in the middle of the drag.
    const bool inPlay = isLive() && Application::HasFocus() && !LevelManager::Instance()->GameFinished;
    if (const auto building = TargetAt(pointer.position); building && inPlay) DropOn(*building);
    // Dragging set a screen position; a local position of zero puts the icon back in its button,
    // whether or not the drop counted.
    object().SetLocalPosition({});
    for (const auto& building : LevelManager::Instance()->buildings) building->SetSelectionAvailable(false);
    ResetTarget();
}

// If the handler is switched off in the middle of a drag, the icon would otherwise stay where the
// pointer left it and the building would stay marked.
void PowerDragHandler::OnDisable() {
    object().SetLocalPosition({});
    ResetTarget();
}

Ref<Building> PowerDragHandler::TargetAt(Vec2 screen) const {
    // As far as the cursor's lines reach: on a tall narrow screen the camera backs off more than 100 units to fit the
    // board, and a shorter ray would miss every building, holding a power-up lesson for good.
    const Ray ray = LevelManager::Instance()->gameCamera->cam->ScreenPointToRay(screen);
    const auto hit = Physics::Raycast(ray, Physics::Unlimited, _BuildingLayerMask);
    const Ref<Building> building = hit ? hit->collider->Get<Building>() : nullptr;
    // A building that refuses the power-up counts as no building, so it neither gets the snap mark
    // nor receives a drop.
    return building && _Datas->CanActivateOnBuilding(*building) ? building : nullptr;
}

void PowerDragHandler::DropOn(Building& building) {
    using namespace Constants::Analytics;
    Haptics::Play(HapticPulse::MediumImpact);
    _Datas->PlayPower(building);
    // Sent before Use, so the balance is the stock before this drop: with 3 in hand it reports 3,
    // and 2 remain afterwards.
    PlayerEvents::Send(PowerUps::PowerUsed,
                       {{PowerUps::PowerType, _Datas->powerId}, {PowerUps::PowerBalance, _Datas->Quantity()}});
    Use();
}

void PowerDragHandler::Use() {
    // The stock goes down before the event, because the button listening to it reads the new
    // quantity.
    _Datas->UseOne();
    OnUse();
}

void PowerDragHandler::ResetTarget() {
    // The field is emptied before the building is told, so calling this with no target, or twice
    // in a row, does nothing.
    if (const auto target = std::exchange(_BuildingTarget, {})) target->SetSnapAvailable(false);
}

void PowerUpArrow::OnStart() { Tweens::LocalMoveY(object(), 20, 0.25f).Relative().Yoyo(); }

void PowerButton::OnCreate() {
    PuButtons->push_back(this);
    _DragHandler->OnUse.Add(this, &PowerButton::UpdateDatas);
}

void PowerButton::SetDatas(const PowerUpData& datas) {
    _PuDatas = &datas;
    _DragHandler->SetDatas(datas);
    _DragHandler->object().SetName(datas.powerId);
    UpdateDatas();
}

void PowerButton::UpdateDatas() {
    // OnEnable also comes here, and may do so before SetDatas has given the button its power-up.
    if (!_PuDatas) return;
    const bool unlocked = _PuDatas->IsUnlocked();
    _Icon->sprite = _PuDatas->powerIcon;
    _QuantityText->text = std::to_string(_PuDatas->Quantity());
    _LockIconText->text = std::to_string(_PuDatas->currentShopDatas.levelRequiredToUnlock);
    _QuantityIcon->SetActive(unlocked);
    // An unlocked power-up with none left gets this background but no lock icon.
    _LockBg->SetActive(!unlocked || _PuDatas->Quantity() <= 0);
    _LockIcon->SetActive(!unlocked);
}

void PowerBar::OnCreate() {
    for (const PowerUpData* power : PowerUpData::Power())
        _PowerButtons.emplace_back(Instantiate(_PuButton, _PuContainer))->SetDatas(*power);
    if (!_IsShopBar) PowerUpManager::Instance()->RegisterBar(*this);
}

void PowerBar::Init() { _CanvasGroup->alpha = 1; }

void PowerBar::Hide() {
    _CanvasGroup->alpha = 0;
    // Transparency alone does not stop a canvas group from taking input, so both flags go off too;
    // FadeOnBar turns them on again.
    _CanvasGroup->interactable = _CanvasGroup->blocksRaycasts = false;
}

Routine PowerBar::FadeOnBar() {
    _CanvasGroup->alpha = 0;
    co_await Seconds(1);
    AdaptWithBanner();
    // Runs until the curve yields 1, so the curve has to reach 1 somewhere. With the default
    // straight curve and a speed of 1 that takes about a second, and only then does the bar take
    // input.
    for (float progress = 0; _CanvasGroup->alpha < 1;) {
        progress += Time::Delta() * _FadingSpeed;
        _CanvasGroup->alpha = Clamp01(_FadingCurve.Evaluate(progress));
        co_await NextFrame();
    }
    _CanvasGroup->interactable = _CanvasGroup->blocksRaycasts = true;
}

void PowerBar::AdaptWithBanner() {
    if (!_IsShopBar) _RectTransform->Stretch(0, 0, 0, AdsManager::bannerShown() ? _BannerMargin : 0);
}

PowerButton& PowerBar::GetButton(std::string_view powerId) {
    AdaptWithBanner();
    for (const auto& button : _PowerButtons)
        if (button->Datas()->powerId == powerId) return *button;
    throw std::invalid_argument(fmt::format("the bar has no power-up {}", powerId));
}

bool PowerBar::SetupContainer() {
    if (PowerUpData::GetUnlockedPowerUps().empty()) return false;
    UpdateAllButton();
    return true;
}

// Drops the references along with the objects; GetButton throws for every id from then on, as
// nothing here builds the buttons again.
void PowerBar::ClearContainer() {
    DestroyChildren(*_PuContainer);
    _PowerButtons.clear();
}

void PowerBar::UpdateAllButton() {
    for (const auto& button : _PowerButtons) button->UpdateDatas();
}
