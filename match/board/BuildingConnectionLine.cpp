/*
 * Turns a pair of buildings into the points of a line. The shape depends on the sender alone, the
 * length on whether the target sends back, so a change in one direction calls for an update of the
 * opposite line too.
 */
#include "match/board/BuildingConnectionLine.h"

#include "engine/effects/Ribbon.h"
#include "match/board/Building.h"

namespace {
constexpr float LineHeight = 0.055f, ArchHeight = 2;
constexpr int PointsPerArch = 10;
} // namespace

void BuildingConnectionLine::UpdateLine(Building& from, Building& to) {
    FromBuilding = from;
    ToBuilding = to;
    const Vec3 start = WithY(from.position(), LineHeight), end = WithY(to.position(), LineHeight);
    const bool meetsHalfway = to.IsConnectedTo(from) && from.isFlyingBuilding == to.isFlyingBuilding;
    const float fraction = meetsHalfway ? 0.5f : 1;
    if (from.isFlyingBuilding)
        SetArchPos(start, end, fraction);
    else
        SetLinearPos(start, end, fraction);
}

void BuildingConnectionLine::SetLinearPos(Vec3 from, Vec3 to, float fraction) {
    lr->positions = {from, Lerp(from, to, fraction)};
}

void BuildingConnectionLine::SetArchPos(Vec3 from, Vec3 to, float fraction) {
    const int count = TruncateToInt(fraction * PointsPerArch);
    lr->positions.clear();
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the last point exactly at the fraction: half an arch has 5
        // points, at 0, 0.125, 0.25, 0.375 and 0.5.
        const float along = Ratio(float(i), float(count - 1)) * fraction;
        lr->positions.push_back(WithY(Lerp(from, to, along), ArchHeight * curvedPath.Evaluate(along)));
    }
}
