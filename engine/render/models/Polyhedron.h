#pragma once

#include <vector>

#include "engine/render/Mesh.h"

/// Flat faces over shared corners: a shape before it has normals or colours.
struct Polyhedron {
    using Ring = std::vector<Vec3>;

    /// Skins a sequence of rings of equal length, facing outward. A ring may shrink to a line or a point.
    static Polyhedron Loft(const std::vector<Ring>& rings, bool capped = true);

    /// Adds a face, sharing corners that coincide; one that has shrunk to nothing is left out.
    void AddFace(const Ring& corners);
    /// Turns every face over if the shape is inside out.
    void FaceOutward();
    /// Edges sharper than `creaseDegrees` stay crisp. Large faces outweigh small ones, so a bevel looks round while the
    /// sides next to it stay flat.
    void Triangulate(float creaseDegrees, Mesh& mesh) const;

    std::vector<Vec3> points;
    std::vector<std::vector<int>> faces;
};
