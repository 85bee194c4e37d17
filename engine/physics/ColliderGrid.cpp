/*
 * Keeps colliders listed by the ground squares under them and picks out those near a shape or
 * along a ray. Adding or changing a collider just marks its slot; the next query recomputes the
 * marked shapes and boxes and files them again before it looks. A query runs BeginQuery, then
 * Gather once or more, then FinishQuery, which share `found_` and the query number. Candidates are
 * chosen by box and layer alone, so the caller still has to test the exact shapes.
 */
#include "engine/physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SquareSize = 2;
constexpr int MostSquaresFiled = 100;

RunStatic<ColliderGrid> grid;

// The limits keep the conversion to int defined for infinite coordinates, and NaN fails the
// comparison and ends at the lower one. Flooring puts -0.5 in square -1, not 0.
int SquareOf(float coordinate) {
    constexpr float Limit = 1e6f;
    const float square = std::floor(coordinate / SquareSize);
    return int(square > -Limit ? std::min(square, Limit) : -Limit);
}

ColliderGrid::Cells CellsOf(Vec3 min, Vec3 max) {
    return {SquareOf(min.x), SquareOf(min.z), SquareOf(max.x), SquareOf(max.z)};
}

/// Narrows the stretch from `enter` to `leave` of a ray to what lies in a box; false if nothing does.
bool Clip(Vec3 origin, Vec3 direction, Vec3 min, Vec3 max, float& enter, float& leave) {
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two sides never crosses them, and dividing could give 0 / 0.
        if (direction[i] == 0) {
            if (origin[i] < min[i] || origin[i] > max[i]) return false;
            continue;
        }
        const float a = (min[i] - origin[i]) / direction[i], b = (max[i] - origin[i]) / direction[i];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

} // namespace

ColliderGrid& ColliderGrid::Current() { return *grid; }

void ColliderGrid::Add(Collider& collider) {
    if (collider.slot_ >= 0) return;
    // Every slot is free, so the box around everything can start afresh; otherwise it never
    // shrinks.
    if (freeSlots_.size() == entries_.size()) min_ = max_ = Vec3(0);
    if (freeSlots_.empty()) {
        freeSlots_.push_back(int(entries_.size()));
        entries_.emplace_back();
    }
    collider.slot_ = freeSlots_.back();
    freeSlots_.pop_back();
    entries_[collider.slot_].collider = &collider;
    entries_[collider.slot_].order = nextOrder_++;
    MarkChanged(collider);
}

void ColliderGrid::Remove(Collider& collider) {
    if (collider.slot_ < 0) return;
    Refile(collider.slot_, {});
    entries_[collider.slot_].collider = nullptr;
    freeSlots_.push_back(std::exchange(collider.slot_, -1));
}

void ColliderGrid::MarkChanged(Collider& collider) {
    // The flag keeps a slot from being listed twice, even if it is freed and reused before the
    // next query.
    if (!std::exchange(entries_[collider.slot_].changed, true)) changed_.push_back(collider.slot_);
}

template <class Visit>
void ColliderGrid::ForEachList(Cells cells, Visit visit) {
    // Side is a power of two, so the mask wraps negative squares too: -1 becomes 63. Stopping
    // after Side squares each way keeps a wide block from visiting a list twice.
    for (int z = cells.minZ; z <= std::min(cells.maxZ, cells.minZ + Side - 1); ++z)
        for (int x = cells.minX; x <= std::min(cells.maxX, cells.minX + Side - 1); ++x)
            visit(squares_[(z & (Side - 1)) * Side + (x & (Side - 1))]);
}

void ColliderGrid::Refile(int slot, Cells cells) {
    const Cells old = std::exchange(entries_[slot].cells, cells);
    if (old == cells) return;

    if (old.count() > MostSquaresFiled)
        std::erase(large_, slot);
    else
        ForEachList(old, [slot](std::vector<int>& list) { std::erase(list, slot); });

    if (cells.count() > MostSquaresFiled)
        large_.push_back(slot);
    else
        ForEachList(cells, [slot](std::vector<int>& list) { list.push_back(slot); });
}

void ColliderGrid::Refresh() {
    for (int slot : changed_) {
        Entry& entry = entries_[slot];
        entry.changed = false;
        if (!entry.collider) continue;
        entry.shape = entry.collider->shape();
        // The margin lets Near find shapes that count as touching across a small gap, since it
        // adds none itself.
        const Vec3 reach = entry.shape.WorldExtents() + 2 * TouchDistance;
        entry.min = entry.shape.center - reach;
        entry.max = entry.shape.center + reach;
        min_ = glm::min(min_, entry.min);
        max_ = glm::max(max_, entry.max);
        Refile(slot, CellsOf(entry.min, entry.max));
    }
    changed_.clear();
}

void ColliderGrid::BeginQuery() {
    Refresh();
    found_.clear();
    ++query_;
}

template <class Accept>
void ColliderGrid::Gather(Cells cells, LayerMask mask, Accept accept) {
    auto gather = [&](const std::vector<int>& list) {
        for (int slot : list) {
            Entry& entry = entries_[slot];
            // A collider is listed under each of its squares but must be looked at once per query.
            // Numbers start at 1, so a new entry's 0 never matches.
            if (std::exchange(entry.lastQuery, query_) == query_) continue;
            if (accept(entry) && (MaskOf(entry.collider->object().layer()) & mask)) found_.push_back(&entry);
        }
    };
    gather(large_);
    ForEachList(cells, gather);
}

ColliderGrid::Candidates ColliderGrid::FinishQuery() {
    std::ranges::sort(found_, {}, &Entry::order);
    return found_;
}

ColliderGrid::Candidates ColliderGrid::Near(const ColliderShape& shape, LayerMask mask) {
    BeginQuery();
    const Vec3 min = shape.center - shape.WorldExtents(), max = shape.center + shape.WorldExtents();
    Gather(CellsOf(min, max), mask, [&](const Entry& entry) {
        return glm::all(glm::lessThanEqual(entry.min, max)) && glm::all(glm::lessThanEqual(min, entry.max));
    });
    return FinishQuery();
}

ColliderGrid::Candidates ColliderGrid::Along(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    BeginQuery();
    float enter = 0, leave = length;
    // This also makes `leave` finite for an unlimited ray, which the division into pieces needs.
    if (!Clip(origin, direction, min_, max_, enter, leave)) return {};

    auto crossed = [&](const Entry& entry) {
        float from = 0, to = length;
        return Clip(origin, direction, entry.min, entry.max, from, to);
    };
    // The ray is walked in pieces about a square long, each looking at the block of squares around it.
    const Vec3 start = origin + direction * enter, way = direction * (leave - enter);
    // A ray covering 5 units of ground gives square 2 and so 3 pieces; a vertical one gives 1. At
    // Side pieces, longer rays get longer pieces instead.
    const int pieces = std::clamp(SquareOf(glm::length(Vec2(way.x, way.z))) + 1, 1, Side);
    const Vec3 piece = way / float(pieces);
    for (int i = 0; i < pieces; ++i) {
        const Vec3 from = start + piece * float(i), to = from + piece;
        Gather(CellsOf(glm::min(from, to) - TouchDistance, glm::max(from, to) + TouchDistance), mask, crossed);
    }
    return FinishQuery();
}
