/*
 * Keeps the town's grid as one flat array in which a building fills each cell of its footprint.
 * Construct must come first, as it sizes the array and sets the registry. Placing searches outward
 * from the wanted cell for a spot where the whole footprint is valid, then stores the position and
 * fills the cells; removing empties the same cells again.
 */
#include "town/model/Town.h"

#include "town/data/BuildingData.h"
#include "town/model/Building.h"
#include "town/model/TownRegistry.h"

void Town::Construct(int radius, int maxRadius, TownRegistry& townRegistry) {
    // Has to precede SetRadius, which writes to the registry.
    _townRegistry = townRegistry;
    SetRadius(radius);
    _size = {2 * maxRadius, 0, 2 * maxRadius};
    _buildings.assign(size_t(_size.x * _size.z), nullptr);
}

void Town::SetRadius(int radius) {
    _buildRadius = radius;
    _townRegistry->SetRadius(radius);
}

bool Town::IsWithinBuildRadius(int x, int z) const {
    const float radius = float(_buildRadius);
    // Both ends count: in a grid of 20 with radius 5, x runs from 5 to 15, which is 11 values.
    return std::abs(float(x) - float(_size.x) * 0.5f) <= radius && std::abs(float(z) - float(_size.z) * 0.5f) <= radius;
}

bool Town::IsValidPosition(int x, int z) const {
    // Contains comes first because Index does not check its range: z = -1 would land in the row
    // before.
    return Contains(x, z) && IsWithinBuildRadius(x, z) && !_buildings[Index(x, z)];
}

bool Town::IsValidPosition(Vec3i size, Vec3i cell) const {
    for (int i = 0; i < size.x; ++i)
        for (int j = 0; j < size.z; ++j)
            if (!IsValidPosition(cell.x + i, cell.z + j)) return false;
    return true;
}

bool Town::PlaceBuilding(ZrkTown::Building& building, Vec3i cell) {
    Vec3i found;
    if (!SearchForValidPosition(building.Data().size, cell, found)) return false;
    // Fill reads the footprint from the building's position, so the position is set first.
    // RemoveBuilding likewise relies on it being unchanged since placing.
    building.SetPosition(found);
    Fill(building, building);
    return true;
}

void Town::RemoveBuilding(const ZrkTown::Building& building) { Fill(building, nullptr); }

void Town::Fill(const ZrkTown::Building& footprint, Ref<ZrkTown::Building> with) {
    const Vec3i from = footprint.Position(), to = from + footprint.Data().size;
    for (int x = from.x; x < to.x; ++x)
        for (int z = from.z; z < to.z; ++z)
            if (Contains(x, z)) _buildings[Index(x, z)] = with;
}

bool Town::SearchForValidPosition(Vec3i size, Vec3i initial, Vec3i& found, int searchCount) const {
    found = initial;
    if (IsValidPosition(size, found)) return true;
    for (int i = 0; i < searchCount; ++i) {
        found = GetGridPosition(Vec3(initial) + Spiral(i));
        if (IsValidPosition(size, found)) return true;
    }
    found = initial;
    return false;
}

// Ring r ends at step (2r + 1) squared, and each branch below covers one side of it. For step 3,
// ring is 1, side 2 and last 9; the third test holds, giving (1, 0, 1). Step 9 closes that ring at
// (1, 0, -1).
Vec3 Town::Spiral(int step) {
    const float n = float(step);
    const float ring = std::ceil((std::sqrt(n) - 1) / 2), side = 2 * ring, last = (side + 1) * (side + 1);
    if (n >= last - side) return {ring - (last - n), 0, -ring};
    if (n >= last - 2 * side) return {-ring, 0, (last - side - n) - ring};
    if (n >= last - 3 * side) return {(last - 2 * side - n) - ring, 0, ring};
    return {ring, 0, ring - (last - 3 * side - n)};
}

std::vector<Vec3i> Town::GetBuildingPositions(const ZrkTown::Building& building) const {
    std::vector<Vec3i> cells;
    const Vec3i from = building.Position(), to = from + building.Data().size;
    for (int x = from.x; x < to.x; ++x)
        for (int z = from.z; z < to.z; ++z)
            if (GetBuilding(x, z) == &building) cells.emplace_back(x, 0, z);
    return cells;
}

bool Town::IsPositionOverBuilding(const ZrkTown::Building& building, Vec3i cell) const {
    return std::ranges::count(GetBuildingPositions(building), cell) > 0;
}

float Town::GetFillRatio() const {
    int area = 0, built = 0;
    for (int x = 0; x < _size.x; ++x) {
        for (int z = 0; z < _size.z; ++z) {
            if (!IsWithinBuildRadius(x, z)) continue;
            // Counted cell by cell because the grid can cut the area short: radius 10 in a grid of
            // 20 has 400 cells, not 21 times 21.
            ++area;
            if (_buildings[Index(x, z)]) ++built;
        }
    }
    return Ratio(float(built), float(area));
}

bool Town::HasSpaceForBuildingSize(Vec3i size) const {
    Vec3i found;
    return SearchForValidPosition(size, _size / 2, found);
}
