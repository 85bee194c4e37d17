#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Synth {

enum class Wave { Sine, Triangle, Saw, Noise };

/// One oscillator with its envelope and filter. Times are seconds; docs/sound.md explains each field.
struct Layer {
    Wave wave = Wave::Sine;
    float ratio = 1, hz = 0, gain = 1;
    float attack = 0.002f, decay = 0, sustain = 0, release = 0;
    float bend = 0, bendTime = 0.05f;
    float vibrato = 0, vibratoRate = 5.5f;
    float fm = 0, fmRatio = 1, fmDecay = 0;
    float lowpass = 0, bandpass = 0, highpass = 0, q = 0.7f, sweep = 1, sweepTime = 0.2f;

    /// How long the layer sounds for a note that is held for so long.
    float Duration(float held) const { return release > 0 ? held + release : attack + decay; }
};

using Instrument = std::vector<Layer>;
using Instruments = std::map<std::string, Instrument, std::less<>>;

/// A note in time. Its pitch counts semitones, middle C being 60.
struct Note {
    float start = 0, held = 0, pitch = 60, gain = 1;
};

/// The notes that one instrument plays, from one place between the speakers.
struct Track {
    Instrument instrument;
    float pan = 0;
    std::vector<Note> notes;
};

/// A sound effect or a piece of music, with every note worked out but nothing rendered yet.
struct Score {
    std::vector<Track> tracks;
    float length = 0;
    bool loop = false;
    float reverb = 0;
    /// Decibels above or below the loudness that all sounds are brought to.
    float level = 0;
};

/// Reads a sound description. Throws ContentError naming the file and the line.
Score ParseScore(std::string_view file, std::string_view text, const Instruments& shared = {});

/// Reads the instruments that a description defines, for other descriptions to share.
Instruments ParseInstruments(std::string_view file, std::string_view text);

} // namespace Synth
