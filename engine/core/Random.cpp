/*
 * A 64-bit state advances by one multiplication and addition per draw, and all other results are
 * derived from those draws. Results therefore depend on the number and order of earlier draws, not
 * just on the seed.
 */
#include "engine/core/Random.h"

#include <bit>

#include "engine/core/RunStatic.h"

void RandomGenerator::Seed(int64_t seed) {
    state_ = 0;
    Next();
    state_ += uint64_t(seed);
    Next();
}

uint32_t RandomGenerator::Next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(uint32_t((old >> 18 ^ old) >> 27), int(old >> 59));
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    // The high half of the 64-bit product scales the draw to the width: for 0 to 10, a draw of
    // 0x80000000 gives 5. Widening first keeps `high - low` from overflowing.
    return int(low + int64_t(Next() * uint64_t(int64_t(high) - low) >> 32));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        // Braces fix the order of the draws, x first. Points outside are drawn again, so the
        // number of draws varies.
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (Dot(point, point) <= 1) return point;
    }
}

Vec3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (LengthSquared(point) <= 1) return point;
    }
}

Vec3 RandomGenerator::OnUnitSphere() {
    // An even spread of height gives an even spread over the sphere's surface.
    const float y = Range(-1.f, 1.f), turn = Range(0.f, 2 * Pi), radius = std::sqrt(std::max(0.f, 1 - y * y));
    return {radius * std::cos(turn), y, radius * std::sin(turn)};
}

namespace {
RunStatic<RandomGenerator> shared, decoration;
}

RandomGenerator& Random::Shared() { return *shared; }
RandomGenerator& Random::Decoration() { return *decoration; }
