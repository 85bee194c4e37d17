/*
 * Moves a unit along a route frame by frame and reports its arrival; the demo at the end starts
 * such walks from clicks. The route is used up from the back, and currentTile advances only when a
 * step is complete. An empty route ends without an arrival event, while a route of one tile
 * arrives without a step.
 */
#include "world/hexsphere/MobileUnit.h"

#include "world/hexsphere/Hexsphere.h"
#include "world/hexsphere/Tile.h"

Routine MobileUnit::move(TilePath path) {
    if (path.empty()) co_return;
    moving = true;
    currentTile = path.back();

    // Steps are taken in the planet's own space, since the player may be turning it.
    const Ref<Object> planet = parentPlanet->object();
    for (path.pop_back(); !path.empty(); path.pop_back()) {
        const Vec3 from = planet->InverseTransformPoint(object().position());
        const Vec3 to = planet->InverseTransformPoint(path.back()->FaceCenter());
        for (float t = 0; t < 1;) {
            // A step takes 1 / moveSpeed seconds whatever its length: half a second at 2.
            t += Time::Delta() * moveSpeed;
            const Vec3 position = planet->TransformPoint(Slerp(from, to, t));
            const Vec3 up = position - planet->position();
            const Vec3 heading = ProjectOnPlane(planet->rotation() * (to - from), up);
            object().SetPosition(position).SetRotation(LookRotation(heading, up));
            co_await NextFrame();
        }
        currentTile = path.back();
    }

    // Cleared before the event, so handlers already find the unit free for a new route.
    moving = false;
    ArrivedAtDestination(*this);
}

void NavigationDemo::OnStart() { Tile::OnTileClickedAction->Add(this, &NavigationDemo::OnTileClicked); }

void NavigationDemo::OnTileClicked(Tile& tile) {
    TilePath path;
    // A press during a walk is ignored, and at(0) needs a planet that has started.
    if (!Unit->moving && Hexsphere::planetInstances->at(0)->navManager->findPath(*Unit->currentTile, tile, path))
        Unit->moveOnPath(path);
}
