#pragma once

#include "engine/Core.h"

class Building;
class LineRenderer;

/// Draws one connection: straight on the ground, or as an arch from a flying building. Two connections that run
/// against each other at the same height each draw their own half.
class BuildingConnectionLine : public Component {
public:
    /// Its points are set in world space.
    Ref<LineRenderer> lr;
    /// The arch's profile from end to end; 1 is two units above the board.
    Curve curvedPath;
    Ref<Building> FromBuilding, ToBuilding;

    void UpdateLine(Building& from, Building& to);
    void SetLinearPos(Vec3 from, Vec3 to, float fraction);
    void SetArchPos(Vec3 from, Vec3 to, float fraction);
};
