/*
 * Moves the hand along its path in a loop: Begin puts it at the start and fades it in, OnUpdate
 * takes it from offset to offset, and after the last one Restart fades it out and begins again.
 * canMove holds OnUpdate back until the delayed start.
 */
#include "modes/onboarding/TutorialHand.h"

#include "engine/ui/UiTweens.h"
#include "engine/ui/WorldGraphics.h"

namespace {
constexpr float FadeSeconds = 0.2f;
} // namespace

void TutorialHand::OnCreate() {
    sr->color = Color::White.WithAlpha(0);
    startingPos = Position();
}

void TutorialHand::Begin(float delay) {
    StopAllRoutines();
    canMove = false;
    Invoke(delay, [this] {
        goingIndex = 0;
        target = startingPos + to.at(0);
        SetPosition(startingPos);
        FadeTo(1);
        canMove = true;
    });
}

void TutorialHand::Restart() {
    FadeTo(0);
    // The wait is as long as the fade, so the jump back to the start is not seen.
    Begin(FadeSeconds);
}

void TutorialHand::FadeTo(float alpha) {
    Tweens::Kill(sr);
    Tweens::Fade(sr, alpha, FadeSeconds);
}

void TutorialHand::OnUpdate() {
    if (!canMove) return;
    SetPosition(MoveTowards(Position(), target, Time::Delta() * moveSpeed));
    if (Distance(Position(), target) > 0.00001f) return;
    if (++goingIndex >= std::ssize(to)) return Restart();
    // Offsets count from the start, not from the last point: from (1, 0, 0), offsets (2, 0, 0) and
    // (2, 0, 3) lead to (3, 0, 0) and then (3, 0, 3).
    target = startingPos + to[goingIndex];
}

void TutorialHand::SetSpeed(float speed, bool restart) {
    moveSpeed = speed;
    if (restart) Restart();
}

void TutorialHand::SetStartingPosition(Vec3 point, bool restart) {
    startingPos = point;
    if (restart) Restart();
}

void TutorialHand::SetHandTargetPosition(std::vector<Vec3> offsets, bool restart) {
    to = std::move(offsets);
    if (restart) Restart();
}
