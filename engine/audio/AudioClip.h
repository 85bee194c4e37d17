#pragma once

#include <string>
#include <string_view>
#include <vector>

class Json;
namespace Synth {
struct Score;
}

/// A sound or a song of `content/sounds/`. It is only a name, cheap to copy; the description is read on first use.
class AudioClip {
public:
    AudioClip() = default;
    /// `name` is a path such as "effects/coin".
    explicit AudioClip(std::string_view name) : name_(name) {}

    /// Every clip of the content folder.
    static std::vector<AudioClip> All();
    /// In a data asset, a clip is its name.
    void Read(const Json& json);

    const std::string& name() const { return name_; }
    /// Throws ContentError when the description is missing or malformed.
    const Synth::Score& score() const;
    /// In seconds, known without rendering anything.
    float length() const;

    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string name_;
};
