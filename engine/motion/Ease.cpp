#include "engine/motion/Ease.h"

#include "engine/core/Math.h"

namespace {

float Sine(float t) { return 1 - std::cos(t * Pi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * Pi / Period);
}

/// Three growing hops and the final rise: parabolas under one gravity, each twice as wide as the one before.
float Bounce(float t) {
    constexpr float Unit = 1 / 2.75f;
    auto hop = [t](float peak, float halfWidth) {
        const float x = t / Unit - peak;
        return halfWidth * halfWidth - x * x;
    };
    if (t < 0.25f * Unit) return hop(0.125f, 0.125f);
    if (t < 0.75f * Unit) return hop(0.5f, 0.25f);
    if (t < 1.75f * Unit) return hop(1.25f, 0.5f);
    return hop(2.75f, 1);
}

/// In the order of `Ease`, where each family comes as In, Out and InOut.
constexpr float (*Families[])(float) = {Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce};

} // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    const int index = int(ease) - int(Ease::InSine);
    if (index < 0 || ease > Ease::InOutBounce) return t;

    const auto in = Families[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}
