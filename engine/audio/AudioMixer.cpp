/*
 * Looks up volume groups by name and folds a group and its ancestors into one factor. Gain can
 * walk up the parents without a test for cycles because Read accepts only lists where a parent
 * comes before its children.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Core.h"

namespace {
constexpr float SilentDecibels = -80;
}

AudioMixer& AudioMixer::Main() { return Asset<AudioMixer>("sounds/mixer"); }

float AudioMixer::GetFloat(std::string_view parameter) const {
    return groups_[Find(&Group::parameter, parameter)].parameterValue;
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    groups_[Find(&Group::parameter, parameter)].parameterValue = decibels;
}

// Decibels add where factors would multiply: a group at -6 under a parent at -14 gives -20, a
// factor of 0.1. At -80 or below the result is exactly 0.
float AudioMixer::Gain(std::string_view group) const {
    float decibels = 0;
    while (!group.empty()) {
        const Group& found = groups_[Find(&Group::name, group)];
        decibels += found.decibels + found.parameterValue;
        group = found.parent;
    }
    return decibels > SilentDecibels ? std::pow(10.f, decibels / 20) : 0;
}

void AudioMixer::Read(const Json& json) {
    ReadKey(json, "groups", groups_);
    // With parents first, no group can be its own ancestor.
    for (auto group = groups_.begin(); group != groups_.end(); ++group)
        if (!group->parent.empty() && std::ranges::find(groups_.begin(), group, group->parent, &Group::name) == group)
            throw JsonError("no earlier group has this name", "parent").Under(group - groups_.begin()).Under("groups");
}

// The field decides whether names or parameters are searched; the first match wins.
size_t AudioMixer::Find(std::string Group::* field, std::string_view name) const {
    auto group = std::ranges::find(groups_, name, field);
    if (group == groups_.end()) throw ContentError("sounds/mixer.json", fmt::format("nothing is named \"{}\"", name));
    return group - groups_.begin();
}
