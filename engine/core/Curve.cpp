/*
 * Evaluates a piecewise cubic through keys in time order, which Read enforces, taking the tangents
 * from the slopes of neighbouring segments.
 */
#include "engine/core/Curve.h"

#include "engine/core/Fields.h"

float Curve::Slope(size_t segment) const {
    return Ratio(keys_[segment + 1].value - keys_[segment].value, keys_[segment + 1].time - keys_[segment].time);
}

float Curve::Tangent(size_t key) const {
    if (key == 0) return Slope(0);
    if (key == keys_.size() - 1) return Slope(key - 1);
    // The harmonic mean keeps each segment monotonic.
    const float before = Slope(key - 1), after = Slope(key);
    // Slopes 1 and 3 give 1.5; at a peak or a dip the tangent is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written as a negation so that NaN also ends here.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // Past the checks above there are at least two keys and a later one to stop at. Of keys that
    // share a time the last is used, so span is above 0 and the value jumps there.
    size_t i = 0;
    while (keys_[i + 1].time <= time) ++i;
    const float span = keys_[i + 1].time - keys_[i].time;
    const float t = (time - keys_[i].time) / span, u = 1 - t;
    return LerpUnclamped(keys_[i].value, keys_[i + 1].value, t * t * (3 - 2 * t)) +
           span * t * u * (Tangent(i) * u - Tangent(i + 1) * t);
}

void Curve::Read(const Json& json) {
    keys_.clear();
    for (Vec2 key : FromJson<std::vector<Vec2>>(json)) {
        if (!keys_.empty() && key.x < keys_.back().time) throw JsonError("the keys of a curve go from early to late");
        keys_.push_back({key.x, key.y});
    }
}

Json Curve::Write() const {
    Json json = Json::NewArray();
    for (auto [time, value] : keys_) json.Append(ToJson(std::array{time, value}));
    return json;
}
