#pragma once

#include "engine/render/Mesh.h"
#include "world/regions/RegionDesign.h"

/// The shape of a region's ground: wavy contours around the rectangle of the board.
namespace Terrain {

/// Which contour a point of the ground lies on; 0 anywhere inside the innermost.
float DistanceAt(Vec2 point);
/// The height of the land, or of the sea where that is higher.
float HeightAt(const RegionDesign& design, Vec2 point);

MeshPtr BuildLand(const RegionDesign& design);
MeshPtr BuildSea(const RegionSea& sea);

} // namespace Terrain
