#pragma once

#include "foundation/components/Buoyancy.h"

/// A stretch of water, which tells what floats on it how high its surface is.
class WaterBody : public Component, public WaterSurface {
public:
    /// Otherwise the surface is the top of the collider.
    bool customSurfaceLevel = false;
    float surfaceLevel = 0;

    float GetYBound();
    float SurfaceHeight() override { return GetYBound(); }

    void OnStart() override;

private:
    Ref<Collider> coll;
};
