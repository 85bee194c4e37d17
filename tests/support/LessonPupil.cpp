/*
 * Plays a tutorial level by imitation, until the match is finished or the limit has passed on the
 * engine's clock. A popup that can be closed goes first; otherwise the hand's movement is read off
 * the screen and repeated as a drag.
 */
#include "tests/support/LessonPupil.h"

#include "engine/render/Camera.h"
#include "engine/ui/WorldGraphics.h"
#include "match/LevelManager.h"
#include "modes/onboarding/TutorialHand.h"

namespace {
/// Watches the hand from one appearance to its fading, and then makes the same move.
void CopyGesture(Playtest& game, Ref<TutorialHand> hand) {
    const auto gone = [&] { return !hand || !hand->isLive(); };
    // Waits for the hand to fade out first, so that the copy starts with a fresh appearance and
    // not halfway through a move.
    if (!game.RunUntil([&] { return gone() || hand->sr->color.a < 0.02f; }, 5s)) return;
    if (!game.RunUntil([&] { return gone() || hand->sr->color.a > 0.05f; }, 1s) || gone()) return;
    const auto onScreen = [&] { return Vec2(Camera::Main()->WorldToScreenPoint(hand->Position())); };
    const Vec2 from = onScreen();
    // Gives the hand time to become opaque. While it is still fading in, its alpha is below 0.9
    // and would end the next wait at once.
    game.Run(0.3s);
    if (game.RunUntil([&] { return gone() || hand->sr->color.a < 0.9f; }, 5s) && !gone()) game.Drag(from, onScreen());
}
} // namespace

bool FollowTheHand(Playtest& game, Harness::Duration limit) {
    const Ref<LevelManager> referee = LevelManager::Instance();
    const double deadline = Time::RealNow() + limit.count();
    while (!referee->GameFinished && Time::RealNow() < deadline) {
        if (game.CanPress("OnOkButtonClicked"))
            game.Press("OnOkButtonClicked");
        else if (const auto hand = FindInScene<TutorialHand>())
            CopyGesture(game, hand);
        // Time has to pass on every turn, or the deadline would not come nearer while there is
        // neither popup nor hand.
        game.Run(0.25s);
    }
    return referee->GameFinished && referee->CheckVictory();
}
