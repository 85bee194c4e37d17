/*
 * Turns files under "sounds" into clip names and names back into files, so All and score must
 * agree on the same prefix and suffix.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Score.h"
#include "engine/core/Content.h"

namespace {
constexpr std::string_view InstrumentsFile = "sounds/instruments.sound";
}

std::vector<AudioClip> AudioClip::All() {
    std::vector<AudioClip> clips;
    for (const std::string& file : Content::List("sounds", ".sound")) {
        // "sounds/effects/coin.sound" becomes "effects/coin".
        const size_t from = file.find('/') + 1;
        if (file != InstrumentsFile) clips.emplace_back(file.substr(from, file.rfind('.') - from));
    }
    return clips;
}

void AudioClip::Read(const Json& json) { name_ = json.AsString(); }

const Synth::Score& AudioClip::score() const {
    static const auto instruments = Synth::ParseInstruments(InstrumentsFile, Content::Text(InstrumentsFile));
    static std::map<std::string, const Synth::Score> scores;
    auto known = scores.find(name_);
    if (known != scores.end()) return known->second;
    const std::string file = "sounds/" + name_ + ".sound";
    // Map nodes never move, so the reference stays good while other scores are added, as the
    // render thread needs. A parse that throws stores nothing, and the next call reads the file
    // again.
    return scores.emplace(name_, Synth::ParseScore(file, Content::Text(file), instruments)).first->second;
}

float AudioClip::length() const { return score().length; }
