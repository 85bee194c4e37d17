#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Score.h"

// Bars, chord charts and note names. Whatever is misspelt throws std::invalid_argument.
namespace Synth {

/// The words of one bar, which share its time evenly.
using Bar = std::vector<std::string>;

/// The time and the harmony that all tracks of a score follow.
struct Chart {
    float barSeconds = 1;
    int beats = 4;
    /// How late the second half of each beat comes, as a share of the beat.
    float swing = 0;
    std::vector<Bar> chords;
};

std::vector<std::string> Split(std::string_view text, std::string_view separators);

/// "C4" is 60, "F#4" 66, "Bb3" 58.
int ParsePitch(std::string_view name);

/// The notes of `bars`, repeated to fill `barCount`. Chord tones are counted upward from the pitch `low`.
std::vector<Note> ReadNotes(const std::vector<Bar>& bars, size_t barCount, const Chart& chart, int low);

} // namespace Synth
