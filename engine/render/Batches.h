#pragma once

#include <vector>

#include "engine/render/DrawList.h"

/// One draw call: instances of a mesh or, without a mesh, loose triangles.
struct Batch {
    const Material* material = nullptr;
    const Mesh* mesh = nullptr;
    bool mirrored = false;
    std::vector<const DrawList::Item*> items{};
};

/// Puts a list in drawing order and gathers it into draw calls: by queue, then by sorting order; solid things by
/// material and mesh, the nearest first if `frontToBack`; see-through things from far to near wherever they overlap.
std::vector<Batch> MakeBatches(const DrawList& list, bool frontToBack = true);
