#pragma once

#include "engine/render/Renderer.h"

/// Draws a road that is stretched along its z axis as a row of planks, so that they keep their size at any length. The
/// part that hangs over the water gets rails.
class BridgeRenderer : public Renderer {
public:
    MeshPtr plank, post;
    /// One unit long.
    MeshPtr rail;
    float plankStep = 0.6f, postStep = 1.7f;
    /// How far from each end the planks begin, and the rails.
    float plankInset = 0, railInset = 0;

    void Submit(DrawList& list) override;
};
