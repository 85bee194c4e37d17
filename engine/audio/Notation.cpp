/*
 * Turns written bars into timed notes. ReadNotes walks the words of each bar, takes a name either
 * as a pitch or as a tone of the chord at that step, and sets its time from the chart. Bars and
 * chords repeat independently, each by their own count.
 */
#include "engine/audio/Notation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Synth {
namespace {

constexpr int MiddleC = 60;
constexpr float SoftGain = 0.55f;

struct Chord {
    int root, third;

    // Compares within one octave: with root 9 and third 3, pitch 60 gives (60 + 12 - 9) % 12 = 3,
    // so it belongs.
    bool Holds(int pitch) const {
        int interval = (pitch + 12 - root) % 12;
        return interval == 0 || interval == third || interval == 7;
    }
};

[[noreturn]] void Reject(std::string_view word, const char* expected) {
    throw std::invalid_argument("\"" + std::string(word) + "\" is not " + expected);
}

/// Takes a letter and its accidental off the front of `rest`; the result counts semitones above C.
int TakeLetter(std::string_view& rest, const char* expected) {
    // In order from A to G. An accidental may take the result out of the octave: Cb is -1 and B#
    // is 12.
    constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};
    if (rest.empty() || rest[0] < 'A' || rest[0] > 'G') Reject(rest, expected);
    int semitone = semitones[rest[0] - 'A'];
    rest.remove_prefix(1);
    if (rest.starts_with('#') || rest.starts_with('b')) {
        semitone += rest[0] == '#' ? 1 : -1;
        rest.remove_prefix(1);
    }
    return semitone;
}

Chord ChordAt(const Chart& chart, size_t bar, size_t step, size_t steps) {
    if (chart.chords.empty()) throw std::invalid_argument("chord tones need a \"chords\" line");
    const Bar& names = chart.chords[bar % chart.chords.size()];
    // Names share the bar evenly: with two chords and eight steps, steps 0 to 3 use the first and
    // 4 to 7 the second.
    const std::string& name = names[step * names.size() / steps];
    std::string_view rest = name;
    int root = (TakeLetter(rest, "a chord") + 12) % 12;
    if (!rest.empty() && rest != "m") Reject(name, "a chord");
    return {root, rest.empty() ? 4 : 3};
}

int ChordTone(char symbol, Chord chord, int low) {
    // The lowest root at or above low: for root 7 and low 64 it is 64 + (7 + 12 - 4) % 12 = 67.
    int root = low + (chord.root + 12 - low % 12) % 12;
    switch (symbol) {
    case 'r': return root;
    case 't': return root + chord.third;
    case 'f': return root + 7;
    case 'o': return root + 12;
    }
    if (symbol < '1' || symbol > '9') Reject({&symbol, 1}, "a note");
    int pitch = low - 1;
    // Counts chord tones upward with low itself included: C major from 60 gives 60, 64, 67 and 72
    // for 1 to 4. The first need not be the root.
    for (int remaining = symbol - '0'; remaining > 0;) remaining -= chord.Holds(++pitch);
    return pitch;
}

float TimeAt(const Chart& chart, size_t bar, size_t step, size_t steps) {
    float beats = float(step * chart.beats) / float(steps);
    float within = beats - std::floor(beats);
    // The delay grows to the full swing at half a beat and shrinks to nothing at the next: with
    // swing 0.1, beat 0.5 moves to 0.6 and beat 1 stays.
    beats += chart.swing * 2 * std::min(within, 1 - within);
    return (float(bar) + beats / float(chart.beats)) * chart.barSeconds;
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t from = text.find_first_not_of(separators); from != text.npos;) {
        size_t to = text.find_first_of(separators, from);
        words.emplace_back(text.substr(from, to - from));
        from = text.find_first_not_of(separators, to);
    }
    return words;
}

int ParsePitch(std::string_view name) {
    std::string_view rest = name;
    int semitone = TakeLetter(rest, "a note");
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '8') Reject(name, "a note");
    return 12 * (rest[0] - '0' + 1) + semitone;
}

std::vector<Note> ReadNotes(const std::vector<Bar>& bars, size_t barCount, const Chart& chart, int low) {
    std::vector<Note> notes;
    size_t firstHeld = 0;
    for (size_t bar = 0; bar < barCount; ++bar) {
        const Bar& words = bars[bar % bars.size()];
        for (size_t step = 0; step < words.size(); ++step) {
            std::string_view word = words[step];
            // A hyphen leaves firstHeld alone, so the loop below stretches the last word's notes,
            // even over a bar line. A dot moves it past the last note, which ends the hold.
            if (word != "-") firstHeld = notes.size();
            if (word != "-" && word != ".") {
                bool soft = word.ends_with('?');
                if (soft) word.remove_suffix(1);
                for (const std::string& name : Split(word, "+")) {
                    int pitch = name == "x"        ? MiddleC
                                : name.size() == 1 ? ChordTone(name[0], ChordAt(chart, bar, step, words.size()), low)
                                                   : ParsePitch(name);
                    notes.push_back({TimeAt(chart, bar, step, words.size()), 0, float(pitch), soft ? SoftGain : 1});
                }
            }
            float end = TimeAt(chart, bar, step + 1, words.size());
            for (size_t i = firstHeld; i < notes.size(); ++i) notes[i].held = end - notes[i].start;
        }
    }
    return notes;
}

} // namespace Synth
