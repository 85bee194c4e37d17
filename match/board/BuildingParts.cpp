/*
 * Dresses and animates the parts of a building: floors that take a team's materials and later fall
 * to bricks, the score with its row of pips, and a trigger that runs a level's event on capture.
 * The trigger subscribes to its building when it starts and drops out once its count is used up.
 */
#include "match/board/BuildingParts.h"

#include "engine/effects/Particles.h"
#include "engine/motion/Tween.h"
#include "engine/ui/WorldGraphics.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"

// Kill switches both renderers off before a floor goes to the pool, so a floor that is used again
// has to be made visible here. The bricks share the wall's material, so that the debris matches
// the wall.
void BuildingMid::SetMaterial(const MaterialPtr& wall, const MaterialPtr& window) {
    rend->SetEnabled(true);
    windowRend->SetEnabled(true);
    rend->sharedMaterial = bricks->sharedMaterial = wall;
    windowRend->sharedMaterial = window;
}

void BuildingMid::PlayBricks() { bricks->Play(); }

Vec3 BuildingMid::GetTopPosition() const { return object().position() + Axis::Up * rend->bounds().size().y; }

void BuildingMid::Kill(bool playParticle) {
    if (playParticle) PlayBricks();
    rend->SetEnabled(false);
    windowRend->SetEnabled(false);
    Pool::Despawn(object(), 3);
}

void BuildingUi::SetCounterText(std::string text) { counter->text = std::move(text); }

void BuildingUi::Lift(float height) {
    // Noted on the first call only, before a lift has moved the object. Later calls, even halfway
    // through a tween, start from the same base, so lifts never add up.
    if (!_restingHeight) _restingHeight = object().localPosition().y;
    Tweens::Kill(object());
    Tweens::LocalMoveY(object(), *_restingHeight + height, 0.2f);
}

void BuildingUi::UpdateConnections(int slots, int connected) {
    for (int i = 0; i < std::ssize(connectionFills); ++i) {
        WorldSprite& pip = *connectionFills[size_t(i)];
        pip.SetActive(i < slots);
        pip.color = i < connected ? color : Color::White;
        // Centres the row on 0: three slots at a spacing of 0.45 give -0.45, 0 and 0.45, and two
        // give -0.225 and 0.225.
        pip.offset.x = (float(i) - float(slots - 1) / 2) * pipSpacing;
    }
}

void BuildingCapturedTrigger::OnStart() {
    buildingToBeCaptured->OnCaptured.Add(this, &BuildingCapturedTrigger::OnBuildingCaptured);
}

void BuildingCapturedTrigger::OnBuildingCaptured() {
    if (captureEvent) {
        captureEvent();
        // The event may have moved a wall.
        LevelManager::Instance()->ClearAllBuildingsInRangeCache();
    }
    if (--triggerCount <= 0) buildingToBeCaptured->OnCaptured.Remove(this);
}
