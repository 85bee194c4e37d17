#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

/// The tree of groups that sources play through, from `content/sounds/mixer.json`. A group may expose its volume as a
/// named parameter, in decibels, which starts at 0 and lasts until the game ends.
class AudioMixer : public Tracked {
public:
    static AudioMixer& Main();

    /// A name that no group exposes throws, here and below.
    float GetFloat(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float decibels);
    /// The factor by which a group and its ancestors scale a sound. No group at all is 1.
    float Gain(std::string_view group) const;

    void Read(const Json& json);

private:
    struct Group {
        std::string name, parent, parameter;
        float decibels = 0;
        float parameterValue = 0;
        FIELDS(name, parent, parameter, decibels)
    };

    size_t Find(std::string Group::* field, std::string_view name) const;

    std::vector<Group> groups_;
};
