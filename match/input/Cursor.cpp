/*
 * Follows one press from OnInputDown through OnUpdate to OnInputUp. The press decides the kind of
 * gesture by setting or clearing `fromBuilding`; from then on Follow either aims a connection line
 * or sweeps a cut, and the release makes the connection. PickAt turns screen points into a
 * building and a ground point for all of these steps. Init has to come first, since it supplies
 * the referee and the UI and turns input on.
 */
#include "match/input/Cursor.h"

#include "engine/effects/Ribbon.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "flow/GameUi.h"
#include "foundation/audio/AudioManager.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/board/Layers.h"
#include "match/powerups/PowerUpManager.h"

namespace {
/// A finger this near a building's foot is taken to mean the building.
constexpr float SnapRadius = 1;

// Takes x and z from the point and keeps the marker's own y, so markers stay at the height they
// were given.
void MoveOver(Object& marker, Vec3 point) { marker.SetPosition(WithY(point, marker.position().y)); }
} // namespace

void Cursor::OnCreate() {
    ShowMarkers(false);
    PowerUpManager::EventOnTutorialShowed->Add(this, [this] { canInput = false; });
    PowerUpManager::EventOnTutorialComplete->Add(this, [this] { canInput = true; });
}

// Read before any aiming recolours the line, because Aim overwrites this same material colour and
// needs the original to return to.
void Cursor::OnStart() { canColor = fromToLine->material().color(); }

void Cursor::Init(LevelManager& referee, GameUi& ui) {
    levelManager = referee;
    gameUi = ui;
    canInput = true;
    ui.OnInputDown.Add(this, &Cursor::OnInputDown);
    ui.OnInputUp.Add(this, &Cursor::OnInputUp);
}

void Cursor::UnsubFromInput() {
    updateInput = false;
    if (!gameUi) return;
    gameUi->OnInputDown.Remove(this);
    gameUi->OnInputUp.Remove(this);
}

void Cursor::OnInputDown() {
    // With more than one finger down the press is ignored, so a second finger does not restart the
    // gesture of the first.
    if (Input::TouchCount() > 1 || !canInput) return;
    updateInput = true;
    levelManager->StopInactivityTimer();

    const Pick pick = InputCheck();
    fromBuilding = pick.building && pick.building->team == team ? pick.building : nullptr;
    toBuilding = {};
    ShowMarkers(bool(fromBuilding));
    if (fromBuilding) {
        Haptics::Play(HapticPulse::SoftImpact);
        AudioManager::PlayBuildingClick();
        MoveOver(*fromCircle, fromBuilding->position());
    } else {
        MoveOver(cutTrail->object(), pick.ground);
        cutTrail->Clear();
        // The first cut segment starts at the press; otherwise it would run from where an earlier
        // cut ended.
        lastCursorPos = pick.ground;
    }
}

void Cursor::OnUpdate() {
    if (updateInput && canInput) Follow();
}

void Cursor::OnInputUp() {
    if (Input::TouchCount() > 1 || !canInput) return;
    // The finger may have moved on since the last frame.
    if (std::exchange(updateInput, false)) Follow();
    levelManager->StartInactivityTimer();
    ShowMarkers(false);

    // Emptying `fromBuilding` ends the drag. `toBuilding` keeps its value until the next press
    // clears it.
    const auto from = std::exchange(fromBuilding, {});
    if (!from || !toBuilding) return;
    // The building may have fallen during the drag, and the player does not give the enemy's orders.
    if (from->team == team && from->AttemptConnectTo(*toBuilding))
        AudioManager::PlayBuildingConnect();
    else
        AudioManager::PlayError();
}

Cursor::Pick Cursor::PickAt(Vec2 screen) const {
    const Ray ray = gameUi->cam->ScreenPointToRay(screen);
    // A ray that misses the plane falls back to the last point of a cut, so `ground` always has a
    // value.
    Pick pick{.ground = ray.HitPlane().value_or(lastCursorPos)};
    if (const auto hit = Physics::Raycast(ray, Physics::Unlimited, Layers::Pickable))
        pick.building = hit->collider->Get<Building>();
    if (pick.building) return pick;

    // Takes the first collider here that belongs to a building, which need not be the nearest.
    for (const auto& collider : Physics::OverlapSphere(pick.ground, SnapRadius))
        if ((pick.building = collider->Get<Building>())) break;
    return pick;
}

void Cursor::Follow() {
    const Pick pick = InputCheck();
    if (fromBuilding)
        Aim(pick);
    else
        Cut(pick.ground);
}

void Cursor::Aim(const Pick& pick) {
    // Compared before `toBuilding` is updated, so the pulse comes once on entering a building and
    // not on each frame spent over it.
    if (pick.building && pick.building != toBuilding) Haptics::Play(HapticPulse::SoftImpact);
    toBuilding = pick.building;

    const bool reachable =
        toBuilding ? fromBuilding->CanReachBuilding(*toBuilding) : fromBuilding->CanReachSpot(pick.ground);
    fromToLine->material().SetColor(reachable && fromBuilding->CanConnectToMoreBuildings() ? canColor : cantColor);
    MoveOver(*toCircle, toBuilding ? toBuilding->position() : pick.ground);
    fromToLine->positions = {fromCircle->position(), toCircle->position()};
}

void Cursor::Cut(Vec3 ground) {
    MoveOver(cutTrail->object(), ground);
    // Each segment starts where the last one ended: moves to x = 1 and then x = 3 test 0 to 1 and
    // 1 to 3, so a fast swipe leaves no gaps.
    AttemptCutSegments(std::exchange(lastCursorPos, ground), ground);
}

void Cursor::AttemptCutSegments(Vec3 from, Vec3 to) {
    for (const auto& building : levelManager->buildings) {
        // The team test comes first, so AttemptCut is not even tried on other teams' buildings.
        // One segment may cut at several buildings.
        if (building->team != team || !building->AttemptCut(from.x, from.z, to.x, to.z)) continue;
        Haptics::Play(HapticPulse::LightImpact);
        AudioManager::PlayBuildingCut();
    }
}

void Cursor::ShowMarkers(bool on) {
    fromCircle->SetActive(on);
    toCircle->SetActive(on);
    fromToLine->SetActive(on);
}
