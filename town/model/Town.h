#pragma once

#include "engine/Core.h"

class TownRegistry;
namespace ZrkTown {
class Building;
}

/// The square grid of cells: which building stands on each, and where another may go. A cell is one world unit, and its
/// y is always 0. The build area is the square that reaches `BuildRadius` cells each way from the middle one.
class Town : public Tracked {
public:
    /// Enough steps of the spiral to cross the whole grid.
    static constexpr int SearchCount = 5000;

    void Construct(int radius, int maxRadius, TownRegistry& townRegistry);
    /// Also saves it.
    void SetRadius(int radius);

    int BuildRadius() const { return _buildRadius; }
    Vec3i Size() const { return _size; }
    /// Cell by cell, z running fastest.
    const std::vector<Ref<ZrkTown::Building>>& Buildings() const { return _buildings; }

    bool Contains(int x, int z) const { return x >= 0 && x < _size.x && z >= 0 && z < _size.z; }
    bool Contains(Vec3i cell) const { return Contains(cell.x, cell.z); }
    /// Empty outside the grid too.
    Ref<ZrkTown::Building> GetBuilding(int x, int z) const {
        return Contains(x, z) ? _buildings[Index(x, z)] : nullptr;
    }
    Ref<ZrkTown::Building> GetBuilding(Vec3i cell) const { return GetBuilding(cell.x, cell.z); }
    static Vec3i GetGridPosition(Vec3 world) { return {FloorToInt(world.x), 0, FloorToInt(world.z)}; }

    bool IsWithinBuildRadius(int x, int z) const;
    /// In the build area, and empty.
    bool IsValidPosition(int x, int z) const;
    bool IsValidPosition(Vec3i size, Vec3i cell) const;

    /// Puts it on that cell or on the first of the spiral around it that fits. Changes nothing when none does.
    bool PlaceBuilding(ZrkTown::Building& building, Vec3i cell);
    void RemoveBuilding(const ZrkTown::Building& building);

    /// On failure `found` is the initial cell.
    bool SearchForValidPosition(Vec3i size, Vec3i initial, Vec3i& found, int searchCount = SearchCount) const;
    /// The n-th offset: (0, -1), the middle, and then ring after ring anticlockwise.
    static Vec3 Spiral(int n);

    /// The cells of its footprint that really hold it.
    std::vector<Vec3i> GetBuildingPositions(const ZrkTown::Building& building) const;
    bool IsPositionOverBuilding(const ZrkTown::Building& building, Vec3i cell) const;
    /// The share of the build area that is built on.
    float GetFillRatio() const;
    bool HasSpaceForBuildingSize(Vec3i size) const;

private:
    size_t Index(int x, int z) const { return size_t(x * _size.z + z); }
    void Fill(const ZrkTown::Building& footprint, Ref<ZrkTown::Building> with);

    int _buildRadius = 0;
    std::vector<Ref<ZrkTown::Building>> _buildings;
    Vec3i _size{0};
    Ref<TownRegistry> _townRegistry;
};
