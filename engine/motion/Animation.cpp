/*
 * Turns the JSON of an animation into states, tracks and transitions, and works out a track's
 * value at a given time. `Load` serves an animation from the `loaded` map, or fills a fresh one
 * and stores it there. `Read` keeps a fixed order: state names, state contents, transitions, then
 * a default trigger for each state whose name is not yet a transition's parameter. States and
 * parts are referred to by index. `Under` adds the key at each level that an error passes through.
 */
#include "engine/motion/Animation.h"

#include <cstdlib>
#include <map>

namespace {

// A map leaves its elements in place as it grows, so the references that `Load` hands out outlast
// later loads.
RunStatic<std::map<std::string, Animation>> loaded;

/// Runs `read`, naming `key` in any error.
template <class Key>
void Under(Key key, auto read) {
    try {
        read();
    } catch (const JsonError& error) {
        throw error.Under(key);
    }
}

size_t StateNamed(const Animation& animation, const Json& name) {
    const auto index = animation.Find(name.AsString());
    if (!index) throw JsonError("there is no state " + name.Dump());
    return *index;
}

/// Reads a name such as "armL.rotation.x".
Animation::Track Aim(Animation& animation, const std::string& name) {
    // In "armL.rotation.x" the dots are at 4 and 13, which gives "armL" and the 8 letters of
    // "rotation". Without a second dot the count is huge and `substr` stops at the end.
    const size_t dot = name.find('.'), axesDot = name.find('.', dot + 1);
    if (dot == std::string::npos) throw JsonError("expected part.channel.axes");
    const std::string part = name.substr(0, dot), channel = name.substr(dot + 1, axesDot - dot - 1);

    Animation::Track track;
    auto& parts = animation.parts;
    track.part = size_t(std::ranges::find(parts, part, &Animation::Part::name) - parts.begin());
    if (track.part == parts.size()) parts.push_back({part});

    // The flags gather over the states, and `Animator::Pose` writes just the vectors flagged here.
    if (channel == "position") {
        parts[track.part].moves = true;
    } else if (channel == "rotation") {
        parts[track.part].turns = true;
        track.channel = &Animation::Offset::rotation;
    } else if (channel == "scale") {
        parts[track.part].scales = true;
        track.channel = &Animation::Offset::scale;
    } else {
        throw JsonError("expected position, rotation or scale");
    }
    // Without axes the track drives all three; "armL.scale.xz" gives (1, 0, 1).
    for (char axis : axesDot == std::string::npos ? "xyz" : name.substr(axesDot + 1)) {
        if (axis < 'x' || axis > 'z') throw JsonError("expected the axes x, y or z");
        track.axes[axis - 'x'] = 1;
    }
    return track;
}

void ReadMotion(const Json& json, Animation::Track& track) {
    // Files give scale as a factor, tracks hold what is added to 1: a factor of 1.2 is kept as
    // 0.2.
    const float rest = track.channel == &Animation::Offset::scale ? 1 : 0;
    if (json.isArray()) {
        for (const Json& key : json.values()) {
            track.keys.push_back({key[0].AsFloat(), key[1].AsFloat() - rest, Ease::InOutSine});
            FromJson(key[2], track.keys.back().ease);
        }
        // `Evaluate` does a binary search, which needs the keys in order of time. Equal times pass
        // and make a jump.
        if (!std::ranges::is_sorted(track.keys, {}, &Animation::Key::time))
            throw JsonError("the keys are out of order");
        return;
    }
    // A bare number is the base. An object starts from rest, so leaving out "base" ends as 0 after
    // the subtraction below.
    track.base = json.isObject() ? rest : json.AsFloat();
    ReadKey(json, "base", track.base);
    ReadKey(json, "wave", track.wave);
    ReadKey(json, "hop", track.hop);
    ReadKey(json, "climb", track.climb);
    ReadKey(json, "cycles", track.cycles);
    ReadKey(json, "phase", track.phase);
    track.base -= rest;
}

void ReadState(Animation& animation, Animation::State& state, const Json& json) {
    // Copies what the other state holds by now, so that one must come earlier in `states` to bring
    // its tracks and events along.
    if (!json["like"].isNull()) {
        const std::string name = state.name;
        state = animation.states[StateNamed(animation, json["like"])];
        state.name = name;
    }
    ReadKey(json, "length", state.length);
    ReadKey(json, "loop", state.loop);
    ReadKey(json, "speed", state.speed);
    ReadKey(json, "fade", state.fade);
    // Written this way round, the length test refuses NaN too. The length is a divisor in
    // `Track::Evaluate` and `Animator::progress`.
    if (!(state.length > 0) || state.speed < 0) throw JsonError("length and speed must be above 0");
    if (!json["next"].isNull()) state.next = StateNamed(animation, json["next"]);

    std::map<std::string, float> events;
    ReadKey(json, "events", events);
    for (const auto& [name, time] : events) state.events.push_back({time, name});
    std::ranges::sort(state.events, {}, &Animation::TimedEvent::time);

    if (json["tracks"].isNull()) return;
    for (const std::string& name : json["tracks"].keys()) {
        Under(std::string_view(name), [&] {
            Animation::Track track = Aim(animation, name);
            ReadMotion(json["tracks"][name], track);
            // Replaces a track from "like" that has the same part, channel and axes. With other
            // axes both stay and add up, as "armL.rotation" and "armL.rotation.x" do.
            std::erase_if(state.tracks, [&](const Animation::Track& old) {
                return old.part == track.part && old.channel == track.channel && old.axes == track.axes;
            });
            state.tracks.push_back(std::move(track));
        });
    }
}

/// Reads "AttackMode", "!AttackMode" or "speed > 0.1".
void ReadCondition(const std::string& text, Animation::Transition& transition) {
    using Test = Animation::Transition::Test;
    const size_t sign = text.find_first_of("<>=");
    if (sign == std::string::npos) {
        // A bare name holds above 0 and a negated one at exactly 0, as `value` is still 0. That
        // fits the 1 and 0 of `SetBool`.
        const bool negated = text.starts_with('!');
        transition.parameter = text.substr(negated ? 1 : 0);
        transition.test = negated ? Test::Equal : Test::Above;
        return;
    }
    transition.parameter = text.substr(0, text.find_last_not_of(' ', sign - 1) + 1);
    transition.test = text[sign] == '>' ? Test::Above : text[sign] == '<' ? Test::Below : Test::Equal;
    transition.value = Json::Parse(text.substr(sign + 1)).AsFloat();
}

void ReadTransition(Animation& animation, const Json& json) {
    Animation::Transition transition;
    transition.to = StateNamed(animation, json["to"]);
    if (json["when"].isNull())
        transition.parameter = json["trigger"].AsString();
    else
        ReadCondition(json["when"].AsString(), transition);

    const Json& from = json["from"];
    // Makes one transition per source, so ["idle", "walk"] gives two. Without "from", the single
    // null source leaves `from` empty.
    for (const Json& source : from.isArray() ? from.values() : std::vector{from}) {
        if (!source.isNull()) transition.from = StateNamed(animation, source);
        animation.transitions.push_back(transition);
    }
}

} // namespace

const Animation& Animation::Load(const std::string& name) {
    if (const auto found = loaded->find(name); found != loaded->end()) return found->second;
    Animation animation;
    Content::Load("animations/" + name + ".json", animation);
    if (animation.states.empty()) throw ContentError("animations/" + name + ".json", "expected an object");
    return (*loaded)[name] = std::move(animation);
}

void Animation::Read(const Json& json) {
    Under("states", [&] {
        // Every name exists before a state is read, so "next" can name a later one, and `states`
        // no longer grows while `ReadState` holds a reference into it.
        for (const std::string& name : json["states"].keys()) states.emplace_back().name = name;
        if (states.empty()) throw JsonError("there must be at least one");
        for (size_t i = 0; i < states.size(); ++i)
            Under(std::string_view(json["states"].keys()[i]),
                  [&] { ReadState(*this, states[i], json["states"].values()[i]); });
    });
    Under("transitions", [&] {
        for (size_t i = 0; i < json["transitions"].size(); ++i)
            Under(i, [&] { ReadTransition(*this, json["transitions"][i]); });
    });

    // These lead from any state and have the default test, a trigger. A name used in a condition
    // counts as taken as well.
    for (size_t i = 0; i < states.size(); ++i)
        if (std::ranges::find(transitions, states[i].name, &Transition::parameter) == transitions.end())
            transitions.push_back({.to = i, .parameter = states[i].name});
}

std::optional<size_t> Animation::Find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) return {};
    return size_t(found - states.begin());
}

float Animation::Track::Evaluate(float time, float length) const {
    if (!keys.empty()) {
        // Finds the first key later than `time`. Before the first key its value holds, and after
        // the last key the last value. In between, the two times differ, so the share below has no
        // zero divisor.
        const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (after == keys.begin()) return after->value;
        const Key& before = after[-1];
        if (after == keys.end()) return before.value;
        return LerpUnclamped(before.value, after->value,
                             ::Evaluate(after->ease, InverseLerp(before.time, after->time, time)));
    }
    // `phase` counts in turns. With length 1, 2 cycles, no phase and time 0.25, `turns` is 0.5:
    // the sine is at 0, the hop at its peak (4 * 0.5 * 0.5 = 1) and a quarter of the climb is
    // done.
    const float turns = time / length * cycles + phase, arc = turns - std::floor(turns);
    return base + (wave != 0 ? wave * std::sin(2 * Pi * turns) : 0) + hop * 4 * arc * (1 - arc) + climb * time / length;
}
