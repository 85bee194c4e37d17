#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Core.h"
#include "engine/motion/Ease.h"

/// The states, clips and transitions of one file of `content/animations` (see docs/motion.md).
struct Animation {
    /// How far a part is from its rest pose. `scale` is what is added to a factor of 1, so that zero is rest
    /// throughout.
    struct Offset {
        Vec3 position{0}, rotation{0}, scale{0};
    };

    /// A named object under the animator, and which of its vectors any state changes.
    struct Part {
        std::string name;
        bool moves = false, turns = false, scales = false;
    };

    struct Key {
        float time, value;
        /// Of the way here from the key before.
        Ease ease;
    };

    /// One number over time: the sum of a constant, keys, a sine wave, hops and a steady climb.
    struct Track {
        size_t part = 0;
        Vec3 Offset::* channel = &Offset::position;
        Vec3 axes{0};

        float base = 0, wave = 0, hop = 0, climb = 0;
        float cycles = 1, phase = 0;
        std::vector<Key> keys;

        float Evaluate(float time, float length) const;
    };

    struct TimedEvent {
        float time;
        std::string name;
    };

    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        float speed = 1;
        /// Seconds of the cross-fade when a trigger, a transition or `next` leads here.
        float fade = 0.1f;
        /// Entered when this state has finished.
        std::optional<size_t> next;
        std::vector<TimedEvent> events;
        std::vector<Track> tracks;
    };

    struct Transition {
        enum class Test { Trigger, Above, Below, Equal };

        /// From any state if empty.
        std::optional<size_t> from{};
        size_t to = 0;
        std::string parameter;
        Test test = Test::Trigger;
        float value = 0;
    };

    /// "unit" is `content/animations/unit.json`. Throws a `ContentError` naming the file and the key at fault.
    static const Animation& Load(const std::string& name);
    void Read(const Json& json);

    std::optional<size_t> Find(std::string_view state) const;

    std::vector<Part> parts;
    /// Never empty; an animator starts in the first.
    std::vector<State> states;
    std::vector<Transition> transitions;
};
