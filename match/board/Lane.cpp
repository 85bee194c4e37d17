/*
 * Files units by the distance they still have to go, so that a search near a spot visits only a
 * few stretches. Joining and following both end in File, which notes the lane and the stretch on
 * the unit itself; Leave reads these notes to find its entry again.
 */
#include "match/board/Lane.h"

#include "engine/physics/Collider.h"
#include "match/board/Avatar.h"
#include "match/board/Building.h"

Lane::Lane(const Building& end) : end_(end.position()) {}

// The end is taken at the height of the position, so only the distance along the ground counts.
float Lane::DistanceLeft(Vec3 position) const { return Distance(position, WithY(end_, position.y)); }

int Lane::StretchOf(float distanceLeft) {
    // Written as a negation so that NaN, which fails every comparison, also lands in the last
    // stretch and is never cast to int. A distance of 3.7 gives stretch 3, and anything from 0
    // down gives 0.
    if (!(distanceLeft < FarAway)) return MostStretches - 1;
    return distanceLeft > 0 ? int(distanceLeft / StretchLength) : 0;
}

void Lane::Join(Avatar& unit) {
    // File overwrites the unit's notes, so the old entry has to go first or nothing could find it
    // again.
    Leave(unit);
    // Whatever the shape of its collider, and however it turns.
    const ColliderShape shape = unit.col->shape();
    // This only ever grows, so searches stay wide enough for the largest unit that has joined.
    bulk_ = std::max(bulk_, Distance(shape.center, unit.object().position()) + glm::length(shape.extents));
    File(unit);
}

void Lane::Follow(Avatar& unit) {
    const Ref<Lane> lane = unit.lane_;
    if (!lane) return;
    if (unit.stretch_ == StretchOf(lane->DistanceLeft(unit.object().position()))) return;
    Leave(unit);
    lane->File(unit);
}

void Lane::Leave(Avatar& unit) {
    const Ref<Lane> lane = std::exchange(unit.lane_, {});
    if (!lane) return;
    auto& stretch = lane->stretches_.at(size_t(std::exchange(unit.stretch_, -1)));
    const auto place = std::find(stretch.begin(), stretch.end(), &unit);
    if (place == stretch.end()) return;
    *place = std::move(stretch.back());
    stretch.pop_back();
}

void Lane::File(Avatar& unit) {
    const int stretch = StretchOf(DistanceLeft(unit.object().position()));
    if (size_t(stretch) >= stretches_.size()) stretches_.resize(size_t(stretch) + 1);
    stretches_[size_t(stretch)].emplace_back(&unit);
    unit.lane_ = this;
    unit.stretch_ = stretch;
}
