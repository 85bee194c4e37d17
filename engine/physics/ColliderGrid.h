#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

/// The enabled colliders, filed under the squares of the ground plane that they cover, so that a query looks only at
/// its own neighbourhood. The squares repeat like tiles, which gives a world of any size a table of fixed size. A
/// collider that has changed is filed again just before the next query.
class ColliderGrid {
public:
    /// A block of squares, both ends included.
    struct Cells {
        int minX = 0, minZ = 0, maxX = -1, maxZ = -1;

        bool operator==(const Cells&) const = default;
        int64_t count() const { return int64_t{maxX - minX + 1} * (maxZ - minZ + 1); }
    };

    struct Entry {
        /// Null while the slot is free.
        Collider* collider = nullptr;
        /// Rises with each collider enabled; results come in this order.
        uint64_t order = 0;
        ColliderShape shape;
        Vec3 min{0}, max{0};
        Cells cells;
        uint64_t lastQuery = 0;
        bool changed = false;
    };
    /// Valid until the next query or change.
    using Candidates = std::span<const Entry* const>;

    static ColliderGrid& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkChanged(Collider& collider);

    /// Free slots included. Their shapes are as of the last query, so a step that asks nothing files nothing anew.
    const std::vector<Entry>& entries() const { return entries_; }
    /// The colliders whose bounds touch those of `shape`, in order.
    Candidates Near(const ColliderShape& shape, LayerMask mask);
    /// The colliders that the ray may hit, in order. `direction` has length 1.
    Candidates Along(Vec3 origin, Vec3 direction, float length, LayerMask mask);

private:
    static constexpr int Side = 64;

    void Refresh();
    void Refile(int slot, Cells cells);
    template <class Visit>
    void ForEachList(Cells cells, Visit visit);
    void BeginQuery();
    /// Adds those that `accept` lets through of the colliders in these squares and of the large ones.
    template <class Accept>
    void Gather(Cells cells, LayerMask mask, Accept accept);
    Candidates FinishQuery();

    std::vector<Entry> entries_;
    std::vector<int> freeSlots_, changed_;
    std::vector<std::vector<int>> squares_ = std::vector<std::vector<int>>(Side * Side);
    /// Colliders such as the ground, which every query looks at.
    std::vector<int> large_;
    /// Around everything filed since the grid was last empty; it ends rays of unlimited length.
    Vec3 min_{0}, max_{0};
    uint64_t nextOrder_ = 0, query_ = 0;
    std::vector<const Entry*> found_;
};
