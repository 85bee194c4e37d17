#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/models/ModelLine.h"

/// The positions, normals and triangles of a line's shape, around its own origin. Throws `std::invalid_argument` if
/// there is no such shape or it has the wrong number of sizes.
MeshPtr BuildShape(const ModelLine& line, const ShapeStyle& style);
