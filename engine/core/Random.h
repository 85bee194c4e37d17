#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// A random sequence (PCG32) that is the same for a seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(int64_t seed = 0) { Seed(seed); }

    void Seed(int64_t seed);
    uint32_t Next();
    /// From 0 to 1, both included.
    float Value() { return (Next() >> 8) / float(0xFFFFFF); }
    /// `high` is left out; an empty range gives `low`.
    int Range(int low, int high);
    /// `high` is included.
    float Range(float low, float high) { return low + (high - low) * Value(); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t state_ = 0;
};

/// The generator that the rules of the game share. Seeding it makes a match repeatable.
namespace Random {
RandomGenerator& Shared();
/// For particles and anything else that must not change how a match goes.
RandomGenerator& Decoration();

inline void Seed(int64_t seed) { Shared().Seed(seed); }
inline float Value() { return Shared().Value(); }
inline int Range(int low, int high) { return Shared().Range(low, high); }
inline float Range(float low, float high) { return Shared().Range(low, high); }
inline Vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
inline Vec3 OnUnitSphere() { return Shared().OnUnitSphere(); }
} // namespace Random
