#pragma once

#include <initializer_list>
#include <vector>

class Json;

/// A value that a designer shapes with keys. It is level before the first key and after the last, and smooth between
/// them without ever overshooting a key; two keys make a straight line. In content: `[[time, value], ...]`.
class Curve {
public:
    struct Key {
        float time, value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    /// A curve without keys is 0 everywhere.
    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    void Read(const Json& json);
    Json Write() const;

private:
    float Slope(size_t segment) const;
    float Tangent(size_t key) const;

    std::vector<Key> keys_;
};
