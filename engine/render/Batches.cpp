/*
 * Sorts a draw list by queue, sorting order and a depth rank, then merges its items into draw
 * calls. MakeBatches cuts the sorted items into runs of equal queue and sorting order and gathers
 * each run by itself, so no item moves into another layer. Below the transparent queue, items
 * merge by material, mesh and mirroring alone; from it upwards, their screen rectangles are
 * compared as well, to keep the order where they overlap. Batches hold plain pointers into the
 * list, which has to outlive them.
 */
#include "engine/render/Batches.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace {

using Item = DrawList::Item;

/// How far back a see-through item looks for a batch to join.
constexpr size_t MaxBatchesSkipped = 24;

/// The part of the picture that something may cover.
struct Area {
    // Starts inside out, so the first point sets both corners and an area without points overlaps
    // nothing.
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};

    void Add(Vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    bool Overlaps(const Area& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

Area AreaOf(const Item& item, const DrawList& list, const Mat4& viewProjection) {
    Area area;
    auto add = [&](Vec4 world) {
        Vec4 clip = viewProjection * world;
        // A point at or behind the eye has no usable place on screen, so the area grows to the
        // whole screen, from -1 to 1.
        if (clip.w > 0) return area.Add(Vec2(clip) / clip.w);
        area.Add(Vec2(-1));
        area.Add(Vec2(1));
    };
    if (item.mesh) {
        const Bounds& box = item.mesh->bounds();
        for (int i = 0; i < 8; i++) {
            // The bits of i choose the corner: 5 gives (1, -1, 1).
            Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            add(item.transform * Vec4(box.center() + side * box.extents(), 1));
        }
    }
    // Loose vertices are taken as world positions; the item's transform is not applied.
    for (uint32_t index : std::span(list.indices()).subspan(item.firstIndex, item.indexCount))
        add(Vec4(list.vertices()[index].position, 1));
    return area;
}

Batch BatchFor(const Item& item) {
    return {item.material.get(), item.mesh.get(), item.mesh && Mirrors(item.transform)};
}

auto Key(const Batch& batch) { return std::tuple(batch.material, batch.mesh, batch.mirrored); }

/// Order does not show, so everything alike goes together, where the first of its kind stands.
void GatherUnsorted(std::span<const Item*> items, std::vector<Batch>& batches) {
    // Holds indices into batches, which stay right when the vector grows.
    std::map<decltype(Key({})), size_t> places;
    for (const Item* item : items) {
        Batch batch = BatchFor(*item);
        auto [place, fresh] = places.try_emplace(Key(batch), batches.size());
        if (fresh) batches.push_back(batch);
        batches[place->second].items.push_back(item);
    }
}

/// An item joins an earlier batch only if it overlaps nothing that it would jump ahead of.
void GatherSorted(std::span<const Item*> items, const DrawList& list, std::vector<Batch>& batches) {
    const Mat4 viewProjection = list.viewpoint().projection * list.viewpoint().view();
    // Earlier layers may have left batches here, so covered[i] belongs to batches[first + i].
    const size_t first = batches.size();
    std::vector<std::vector<Area>> covered;
    for (const Item* item : items) {
        Batch batch = BatchFor(*item);
        Area area = AreaOf(*item, list, viewProjection);
        size_t place = covered.size();
        // Looks from the newest batch backwards: with 30 batches, from 29 down to 6.
        for (size_t i = covered.size(); i-- > 0 && covered.size() - i <= MaxBatchesSkipped;) {
            // Tested before the overlap, because joining puts the item behind that batch's own
            // items, where it still draws after them.
            if (Key(batches[first + i]) == Key(batch)) {
                place = i;
                break;
            }
            if (std::ranges::any_of(covered[i], [&](const Area& other) { return other.Overlaps(area); })) break;
        }
        if (place == covered.size()) {
            batches.push_back(batch);
            covered.emplace_back();
        }
        batches[first + place].items.push_back(item);
        covered[place].push_back(area);
    }
}

} // namespace

std::vector<Batch> MakeBatches(const DrawList& list, bool frontToBack) {
    auto layer = [](const Item* item) { return std::pair(item->material->queue, item->sortingOrder); };
    auto rank = [&](const Item* item) {
        // Negated, so the farthest comes first: distances 10 and 3 rank as -10 and -3.
        if (item->material->queue >= RenderQueue::Transparent) return -item->distance;
        if (!frontToBack || item->material->state.blend != Blend::Opaque) return 0.f;
        // Ground and water hide little and are hidden by much, wherever their centres are.
        bool flat = !item->mesh || item->mesh->bounds().extents().y < 0.05f * item->mesh->bounds().extents().x;
        // Flat things rank near 10000, behind solid ones that are closer than that, and the higher
        // ones first: a height of 2 gives 9998, a height of 0 gives 10000.
        return flat ? 1e4f - item->transform[3].y : item->distance;
    };
    std::vector<std::tuple<std::pair<int, int>, float, const Item*>> ranked;
    for (const Item& item : list.items()) ranked.emplace_back(layer(&item), rank(&item), &item);
    // Equal ranks fall back to the item's address, so the order is fully determined within one
    // list.
    std::ranges::sort(ranked);
    std::vector<const Item*> sorted;
    for (const auto& entry : ranked) sorted.push_back(std::get<const Item*>(entry));

    std::vector<Batch> batches;
    for (auto begin = sorted.begin(); begin != sorted.end();) {
        auto end = std::find_if(begin, sorted.end(), [&](const Item* item) { return layer(item) != layer(*begin); });
        if ((*begin)->material->queue >= RenderQueue::Transparent) {
            GatherSorted({begin, end}, list, batches);
        } else {
            GatherUnsorted({begin, end}, batches);
        }
        begin = end;
    }
    return batches;
}
