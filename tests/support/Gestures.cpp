/*
 * Turns places on the match board into screen strokes and pointer events, so that a match can be
 * played by touch. Candidate points are tried against the cursor's own picking, and candidate
 * swipes against the line helper's intersection test as well. The results hold only for the camera
 * and buildings as they stand at the call. Projecting, picking and cutting read the running
 * LevelManager, which therefore has to exist.
 */
#include "tests/support/Gestures.h"

#include "engine/render/Camera.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/board/GameCamera.h"
#include "match/input/Cursor.h"
#include "match/input/LineHelper.h"

namespace {
Ref<Building> BuildingAt(Vec2 screen) { return LevelManager::Instance()->cursor->PickAt(screen).building; }

// Works on the ground plane, heights ignored. Two blue buildings that list each other count twice.
int PlayerLinesCrossed(Vec3 from, Vec3 to) {
    int count = 0;
    for (const auto& building : LevelManager::Instance()->buildings)
        if (building->team == BuildingTeam::BLUE)
            for (const auto& target : building->ConnectedBuildings())
                count +=
                    LineHelper::FasterDoesIntersect(XZ(building->position()), XZ(target->position()), XZ(from), XZ(to));
    return count;
}
} // namespace

Vec2 Gestures::OnScreen(Vec3 world) {
    return Vec2(LevelManager::Instance()->gameCamera->cam->WorldToScreenPoint(world));
}

Vec2 Gestures::PointOn(const Building& building) {
    // Tries the foot first, then 0.7 and 1.4 to either side, and repeats that every half unit up
    // to 7.5. If none of the 80 points picks the building, the foot is returned all the same.
    for (float height = 0; height < 8; height += 0.5f)
        for (const float aside : {0.f, -0.7f, 0.7f, -1.4f, 1.4f})
            if (const Vec2 point = OnScreen(building.position() + Vec3(aside, height, 0));
                BuildingAt(point) == &building)
                return point;
    return OnScreen(building.position());
}

Stroke Gestures::Connect(const Building& from, const Building& to) { return {PointOn(from), PointOn(to)}; }

std::optional<Stroke> Gestures::Cut(const Building& from, const Building& to) {
    const Vec3 across = Normalized(Cross(to.position() - from.position(), Axis::Up));
    // A swipe that began on one of the player's buildings would be taken for a connection.
    for (const float run : {0.6f, -0.6f, 1.5f, -1.5f, 2.5f, -2.5f})
        for (const float along : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f}) {
            const Vec3 middle = Lerp(from.position(), to.position(), along);
            // The press lies `run` to one side of the line and the release 0.4 beyond it on the
            // other. With run -1.5 the swipe goes from -1.5 to +0.4, since copysign keeps the two
            // ends on opposite sides.
            const Vec3 start = middle + across * run, end = middle - across * std::copysign(0.4f, run);
            const auto pressed = BuildingAt(OnScreen(start));
            if ((!pressed || pressed->team != BuildingTeam::BLUE) && PlayerLinesCrossed(start, end) == 1)
                return Stroke{OnScreen(start), OnScreen(end)};
        }
    return {};
}

void Gestures::Queue(const Stroke& stroke) {
    using enum PointerEvent::Phase;
    Input::Push(PointerEvent{Down, stroke.from});
    Input::Push(PointerEvent{Move, stroke.to});
    Input::Push(PointerEvent{Up, stroke.to});
}
