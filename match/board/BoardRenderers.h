#pragma once

#include "engine/Core.h"
#include "engine/render/Renderer.h"

/// Draws a wall of any length from whole stones with a post at each end, where a single model would be stretched. It
/// fills a unit cube that stands on its object, along whichever side is the longer.
class WallRenderer : public Renderer {
public:
    /// Each is about one unit every way.
    MeshPtr segment, post;

    Bounds bounds() const override;
    void Submit(DrawList& list) override;
};

/// The spot on the board under a unit, which stays there when the unit flies and shrinks away with its figure.
class UnitShadow : public BlobShadow {
public:
    Ref<Object> figure;

    void Submit(DrawList& list) override;
};
