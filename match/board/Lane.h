#pragma once

#include <vector>

#include "engine/Core.h"

class Avatar;
class Building;

/// The units under way from one building to another, filed by how far each still has to go. A unit coming the other
/// way looks only at those about where it is, so that a duel costs the same on a crowded road as on an empty one.
class Lane : public Tracked {
public:
    /// Distances are measured to where the end stands now. Any point that stays put would do, even if the end moves
    /// later: two units are as far from it as each other, give or take the distance between them.
    explicit Lane(const Building& end);

    /// Takes the unit in, from any lane it was on, as it sets out for this one's end.
    void Join(Avatar& unit);
    /// Files the unit again, on its lane, after it has moved.
    static void Follow(Avatar& unit);
    static void Leave(Avatar& unit);

    /// Calls `visit` for every unit of the lane whose collider may come within `radius` of `spot`, and a few more. The
    /// visit must leave the lane as it is.
    template <class Visit>
    void ForEachNear(Vec3 spot, float radius, Visit&& visit) {
        if (stretches_.empty()) return;
        const int far = int(stretches_.size()) - 1;
        int first = 0, last = far;
        const float left = DistanceLeft(spot), reach = radius + bulk_ + Slack;
        if (std::isfinite(left) && left < FarAway) {
            first = StretchOf(left - reach);
            last = std::min(far, StretchOf(left + reach));
        }
        for (int stretch = first; stretch <= last; ++stretch) VisitStretch(stretch, visit);
        // Those far out, on a board gone wrong, are looked at by everyone.
        if (last < far && far == MostStretches - 1) VisitStretch(far, visit);
    }

private:
    /// In world units. About a unit and its reach, so that a look covers two or three of them.
    static constexpr float StretchLength = 1;
    /// Units this far from the end, or at no distance that can be worked out, share the last stretch.
    static constexpr int MostStretches = 512;
    static constexpr float FarAway = MostStretches * StretchLength;
    /// Covers the rounding of two distances worked out apart.
    static constexpr float Slack = 0.01f;

    float DistanceLeft(Vec3 position) const;
    static int StretchOf(float distanceLeft);
    void File(Avatar& unit);
    template <class Visit>
    void VisitStretch(int stretch, Visit& visit) const {
        for (const Ref<Avatar>& unit : stretches_[size_t(stretch)])
            if (unit) visit(*unit);
    }

    Vec3 end_;
    /// How far the furthest part of any unit's collider that was filed here lies from the unit's position.
    float bulk_ = 0;
    std::vector<std::vector<Ref<Avatar>>> stretches_;
};
