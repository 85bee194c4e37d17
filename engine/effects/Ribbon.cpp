/*
 * Builds bands of triangles for lines and trails. Each subclass makes its points in `WorldPoints`,
 * from given positions or from the marks that a trail leaves, and hands them to `Ribbon::Draw`,
 * which drops repeated points, places two vertices at each one left and joins them. `bounds` uses
 * the same points. The buffers are members that are refilled at each draw, and `AddCap` appends to
 * them, so it can run only once the band is in place.
 */
#include "engine/effects/Ribbon.h"

#include <algorithm>
#include <cmath>

namespace {

// Points no further apart than this count as one, both along the band and when deciding whether a
// line ends where it began.
constexpr float SamePoint = 1e-4f;

/// The unit vector to the right of `direction` on a face that looks along `facing`.
Vec3 SideOf(Vec3 direction, Vec3 facing) {
    const Vec3 side = glm::cross(facing, direction);
    const float length = glm::length(side);
    // A stretch that runs along `facing`, such as a vertical piece of a flat ribbon, has no side
    // of its own, so a fixed one avoids dividing by zero.
    return length > 1e-6f ? side / length : Vec3(1, 0, 0);
}

/// Points to the outer corner of a bend, far enough to keep both stretches at full width unless the bend is very sharp.
Vec3 Mitre(Vec3 sideBefore, Vec3 sideAfter) {
    // Ranges from 2 for a straight run to 0 for a full turn back. At a right angle it is 1 and the
    // result is 1.41 long, just what the corner needs. The lower bound of 0.7 keeps sharper
    // corners from shooting out, and near 0 the two sides cancel out, so the first is used.
    const float closeness = 1 + glm::dot(sideBefore, sideAfter);
    return closeness > 0.05f ? (sideBefore + sideAfter) / std::max(closeness, 0.7f) : sideBefore;
}

} // namespace

void Ribbon::Draw(DrawList& list, std::span<const Point> points, bool closed) {
    distinct_.clear();
    float length = 0;
    for (const Point& point : points) {
        const float step = distinct_.empty() ? 0 : glm::distance(distinct_.back().position, point.position);
        // Repeated points would make stretches without a direction. The distance is taken from the
        // last point kept, so many tiny steps still add up to a new one.
        if (!distinct_.empty() && !(step > SamePoint)) continue;
        length += step;
        distinct_.push_back(point);
    }
    if (distinct_.size() < 2) return;

    const size_t last = distinct_.size() - 1;
    const float repeat = textureLength > 0 ? textureLength : length;
    // Only the fraction of a repeat is kept, so `u` stays small and precise however long the game
    // runs. With a texture length of 2 and a flow of 1, time 3 gives 1.5 repeats and a start at
    // -0.5.
    float u = textureLength > 0 ? -float(std::fmod(Time::Now() * flowSpeed / repeat, 1)) : 0;
    auto stretch = [this](size_t from) { return distinct_[from + 1].position - distinct_[from].position; };

    vertices_.clear();
    indices_.clear();
    for (size_t i = 0; i <= last; ++i) {
        const auto& [position, along] = distinct_[i];
        // In a closed band the last point lies on the first, so each takes its missing neighbour
        // from the other end and both get the same mitre. An open end uses its one stretch twice,
        // which gives a square end.
        const Vec3 before = stretch(i > 0 ? i - 1 : closed ? last - 1 : 0);
        const Vec3 after = stretch(i < last ? i : closed ? 0 : last - 1);
        const Vec3 facing = alignment == RibbonAlignment::Flat ? Vec3(0, 1, 0) : -list.viewpoint().forward;
        const Vec3 side =
            Mitre(SideOf(before, facing), SideOf(after, facing)) * (width * glm::mix(1.f, endWidthScale, along) / 2);
        const Color color = Lerp(startColor, endColor, along);
        // Advances by the stretch that leads to this point, so the texture keeps its scale
        // whatever the spacing.
        if (i > 0) u += glm::length(before) / repeat;
        vertices_.push_back({position - side, {u, 1}, color, facing});
        vertices_.push_back({position + side, {u, 0}, color, facing});
        // Point `i` owns vertices 2i and 2i + 1; two triangles join them to the next pair, so the
        // last point adds none.
        if (const auto v = uint32_t(2 * i); i < last)
            indices_.insert(indices_.end(), {v, v + 2, v + 3, v, v + 3, v + 1});
    }
    if (roundCaps && !closed) {
        AddCap(vertices_[0], vertices_[1], -glm::normalize(stretch(0)));
        // Seen outward from this end, left and right change places, which keeps the triangles
        // wound the same way as at the start.
        AddCap(vertices_[2 * last + 1], vertices_[2 * last], glm::normalize(stretch(last - 1)));
    }
    list.AddTriangles(sharedMaterial ? sharedMaterial : Material::Shared("unlit"), vertices_, indices_);
}

// The vertices are taken by value because they come from `vertices_`, whose storage may move while
// the cap is being added.
void Ribbon::AddCap(Vertex left, Vertex right, Vec3 outward) {
    constexpr uint32_t Steps = 8;
    const Vec3 center = (left.position + right.position) / 2.f, side = right.position - center;
    const auto first = uint32_t(vertices_.size());
    vertices_.push_back(left);
    // The centre of the fan lies in the middle of the texture's width; its other attributes come
    // from `left`.
    vertices_.back().position = center;
    vertices_.back().uv.y = 0.5f;
    for (uint32_t i = 0; i <= Steps; ++i) {
        // The whole rim takes the texture's edge, so that an outline runs round the end.
        const float angle = Pi * float(i) / Steps;
        // Runs in a half circle from the right edge at angle 0, through the outermost point at
        // step 4, to the left edge at step 8.
        right.position = center + side * std::cos(angle) + outward * (glm::length(side) * std::sin(angle));
        vertices_.push_back(right);
        if (i < Steps) indices_.insert(indices_.end(), {first, first + i + 1, first + i + 2});
    }
}

Bounds Ribbon::BoundsOf(std::span<const Point> points) const {
    // Without points the bounds shrink to the object's position, widened as below.
    Vec3 min = points.empty() ? object().position() : points[0].position, max = min;
    for (const Point& point : points) {
        min = glm::min(min, point.position);
        max = glm::max(max, point.position);
    }
    // Adding the whole width to the size leaves half of it on either side.
    return Bounds::Around((min + max) / 2.f, max - min + width);
}

std::vector<Ribbon::Point> LineRenderer::WorldPoints() const {
    std::vector<Point> points;
    points.reserve(positions.size() + 1);
    float length = 0;
    auto add = [&](Vec3 position) {
        if (!useWorldSpace) position = object().TransformPoint(position);
        if (!points.empty()) length += glm::distance(points.back().position, position);
        // `along` first holds the distance so far and is turned into a share below: points at 0, 1
        // and 4 units get 0, 0.25 and 1.
        points.push_back({position, length});
    };
    for (Vec3 position : positions) add(position);
    if (loop && !positions.empty()) add(positions.front());
    // If all the points coincide, `along` stays 0 instead of being divided by zero.
    if (length > 0)
        for (Point& point : points) point.along /= length;
    return points;
}

void LineRenderer::Submit(DrawList& list) {
    Draw(list, WorldPoints(),
         positions.size() > 2 && (loop || glm::distance(positions.front(), positions.back()) <= SamePoint));
}

void TrailRenderer::OnLateUpdate() {
    for (Mark& mark : marks_) mark.age += Time::Delta();
    // One mark past its time is kept, so that the tail can slide toward the next rather than jump.
    while (marks_.size() > 1 && marks_[1].age >= time) marks_.erase(marks_.begin());
    // Comes after the ageing, so a trail that has stopped emitting still runs out.
    if (!emitting) return;

    const Vec3 position = object().position();
    if (marks_.empty() || glm::distance(marks_.back().position, position) >= minVertexDistance)
        marks_.push_back({position, 0});
    else if (marks_.size() == 1)
        marks_[0].age = 0;
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    // Otherwise a trail enabled again elsewhere would stretch from its old place.
    Clear();
}

std::vector<Ribbon::Point> TrailRenderer::WorldPoints() const {
    std::vector<Point> points;
    if (time <= 0) return points;
    // Goes from the newest mark to the oldest, so `along` rises from the object toward the tail.
    for (size_t i = marks_.size(); i-- > 0;) {
        const Mark& mark = marks_[i];
        if (mark.age <= time) {
            points.push_back({mark.position, mark.age / time});
        } else if (i + 1 < marks_.size() && marks_[i + 1].age < time) {
            const Mark& next = marks_[i + 1];
            // Puts the tail where the age would be exactly `time`. With a time of 0.3 and marks
            // aged 0.25 and 0.35, that is halfway between them.
            points.push_back({glm::mix(next.position, mark.position, (time - next.age) / (mark.age - next.age)), 1});
        }
    }
    return points;
}
