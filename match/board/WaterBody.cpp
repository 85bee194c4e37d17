/*
 * Reports the height of the water, read afresh from the collider at each call unless a level was
 * set by hand.
 */
#include "match/board/WaterBody.h"

#include "engine/physics/Collider.h"

void WaterBody::OnStart() { coll = Get<Collider>(); }

float WaterBody::GetYBound() {
    if (!customSurfaceLevel && coll) surfaceLevel = coll->bounds().max.y;
    return surfaceLevel;
}
