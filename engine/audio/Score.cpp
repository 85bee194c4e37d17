/*
 * Parses a sound description into a score, or a file of instruments into a table. Parser reads
 * line by line: a heading sets where the indented lines after it go, and layers, phrases and
 * tracks gather in its members. Arrange turns tracks into notes once the text has ended, so tempo,
 * swing and chords may stand anywhere, while instruments and phrases must come before their use.
 * Errors start as std::invalid_argument and gain the file and line in the constructor.
 */
#include "engine/audio/Score.h"

#include <algorithm>
#include <charconv>
#include <random>
#include <stdexcept>

#include "engine/Core.h"
#include "engine/audio/Notation.h"

namespace Synth {
namespace {

using Words = std::vector<std::string>;

constexpr float MaxSeconds = 180;
constexpr size_t MaxBars = 512;
constexpr float ReverbTailSeconds = 0.5f;

/// A track as written, kept until the length of the whole piece is known.
struct TrackText {
    // Arrange runs after the last line was read and uses this to name the right track in an error.
    int line = 0;
    Instrument instrument;
    float gain = 1, pan = 0, transpose = 0, fade = 1, scatter = 0;
    int low = 60;
    std::vector<Bar> bars;
};

/// A `key=value` that sets a number of T, with the range that keeps the synthesiser stable.
template <class T>
struct Option {
    std::string_view key;
    float T::* field;
    float min, max;
};

constexpr Option<Layer> LayerOptions[] = {
    {"ratio", &Layer::ratio, 0.1f, 32},
    {"hz", &Layer::hz, 10, 16000},
    {"gain", &Layer::gain, 0, 16},
    {"attack", &Layer::attack, 0.0005f, 10},
    {"decay", &Layer::decay, 0.001f, 10},
    {"sustain", &Layer::sustain, 0, 1},
    {"release", &Layer::release, 0.005f, 10},
    {"bend", &Layer::bend, -48, 48},
    {"bendTime", &Layer::bendTime, 0.001f, 10},
    {"vibrato", &Layer::vibrato, 0, 12},
    {"vibratoRate", &Layer::vibratoRate, 0.1f, 100},
    {"fm", &Layer::fm, 0, 16},
    {"fmRatio", &Layer::fmRatio, 0.1f, 32},
    {"fmDecay", &Layer::fmDecay, 0.001f, 10},
    {"lowpass", &Layer::lowpass, 20, 16000},
    {"bandpass", &Layer::bandpass, 20, 16000},
    {"highpass", &Layer::highpass, 20, 16000},
    {"q", &Layer::q, 0.3f, 20},
    {"sweep", &Layer::sweep, 0.01f, 100},
    {"sweepTime", &Layer::sweepTime, 0.001f, 10},
};

constexpr Option<TrackText> TrackOptions[] = {
    {"gain", &TrackText::gain, 0, 16},
    {"pan", &TrackText::pan, -1, 1},
    {"transpose", &TrackText::transpose, -48, 48},
    {"fade", &TrackText::fade, 0, 16},
    {"scatter", &TrackText::scatter, 0, 1},
};

// The whole word must be a number: "12x" is refused. The range test is written as a negation so
// that NaN, which from_chars accepts, fails it too.
float Number(std::string_view word, float min, float max) {
    float value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !(value >= min && value <= max))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
    return value;
}

template <class T, size_t N>
void SetOption(T& target, const Option<T> (&options)[N], std::string_view word) {
    size_t equals = word.find('=');
    auto option = std::ranges::find(options, word.substr(0, equals), &Option<T>::key);
    if (equals == word.npos || option == std::end(options))
        throw std::invalid_argument(fmt::format("unknown setting \"{}\"", word));
    target.*option->field = Number(word.substr(equals + 1), option->min, option->max);
}

const std::string& Argument(const Words& words) {
    if (words.size() < 2) throw std::invalid_argument(fmt::format("\"{}\" needs a value", words[0]));
    return words[1];
}

/// Reads a description line by line: a line at the margin is a heading, and indented lines are its body.
class Parser {
public:
    Parser(std::string_view file, std::string_view text, Instruments shared) : instruments(std::move(shared)) {
        try {
            for (size_t from = 0; from < text.size();) {
                // The last line may lack a newline: npos is then cut down to the size, and the
                // loop ends.
                size_t to = std::min(text.find('\n', from), text.size());
                ++line_;
                ReadLine(text.substr(from, to - from));
                from = to + 1;
            }
            Arrange();
        } catch (const std::invalid_argument& error) {
            throw ContentError(std::string(file), fmt::format("line {}: {}", line_, error.what()));
        }
    }

    Instruments instruments;
    Score score;

private:
    void ReadLine(std::string_view line) {
        Words words = Split(line, " \t\r");
        if (words.empty() || words[0].starts_with('#')) return;
        // Looks at the raw line, since Split has dropped the blanks that tell a body from a
        // heading.
        if (line[0] != ' ' && line[0] != '\t')
            ReadHeading(words);
        else if (openInstrument_)
            openInstrument_->push_back(ReadLayer(words));
        else if (openBars_)
            ReadBars(line);
        else
            throw std::invalid_argument("an indented line belongs under an instrument, a phrase, a track or chords");
    }

    void ReadHeading(const Words& words) {
        // Both are cleared first, so an indented line under a heading without a body, such as
        // tempo, is refused rather than added to the block before.
        openInstrument_ = nullptr;
        openBars_ = nullptr;
        const std::string& heading = words[0];
        if (heading == "instrument") {
            // Assigning empties an entry of the same name, so a score can replace a shared
            // instrument. It changes this parser's copy alone, and tracks read earlier keep the
            // layers they had.
            openInstrument_ = &(instruments[Argument(words)] = {});
        } else if (heading == "phrase") {
            openBars_ = &(phrases_[Argument(words)] = {});
        } else if (heading == "chords") {
            openBars_ = &chart_.chords;
        } else if (heading == "track") {
            // The pointer is good until tracks_ grows, which happens only here, after the old
            // pointer was dropped.
            openBars_ = &tracks_.emplace_back(ReadTrack(words)).bars;
        } else if (heading == "tempo") {
            chart_.beats = words.size() > 2 ? int(Number(words[2], 1, 12)) : 4;
            // Tempo is in beats per minute: 120 with 4 beats makes a bar of 4 * 60 / 120 = 2
            // seconds.
            chart_.barSeconds = float(chart_.beats) * 60 / Number(Argument(words), 20, 400);
        } else if (heading == "bar") {
            chart_.barSeconds = Number(Argument(words), 0.01f, 10);
        } else if (heading == "swing") {
            chart_.swing = Number(Argument(words), 0, 0.25f);
        } else if (heading == "reverb") {
            score.reverb = Number(Argument(words), 0, 1);
        } else if (heading == "level") {
            score.level = Number(Argument(words), -24, 6);
        } else if (heading == "loop") {
            score.loop = true;
        } else {
            throw std::invalid_argument(fmt::format("unknown heading \"{}\"", heading));
        }
    }

    static Layer ReadLayer(const Words& words) {
        // The place in this list becomes the Wave value, so it must follow the order of that enum.
        constexpr std::string_view waves[] = {"sine", "triangle", "saw", "noise"};
        auto wave = std::ranges::find(waves, words[0]);
        if (wave == std::end(waves)) throw std::invalid_argument(fmt::format("unknown wave \"{}\"", words[0]));
        Layer layer{.wave = Wave(wave - waves)};
        for (size_t i = 1; i < words.size(); ++i) SetOption(layer, LayerOptions, words[i]);
        // Both settings have minimums above 0, so a zero here was not written but is the default.
        if (layer.decay == 0 && layer.release == 0) throw std::invalid_argument("a layer needs a decay or a release");
        return layer;
    }

    TrackText ReadTrack(const Words& words) const {
        auto instrument = instruments.find(Argument(words));
        if (instrument == instruments.end())
            throw std::invalid_argument(fmt::format("unknown instrument \"{}\"", words[1]));
        TrackText track;
        track.line = line_;
        track.instrument = instrument->second;
        for (size_t i = 2; i < words.size(); ++i) {
            if (words[i].starts_with("low="))
                track.low = ParsePitch(words[i].substr(4));
            else
                SetOption(track, TrackOptions, words[i]);
        }
        return track;
    }

    void ReadBars(std::string_view line) {
        for (const std::string& text : Split(line, "|")) {
            Bar words = Split(text, " \t\r");
            if (words.empty()) continue;
            int times = 1;
            // "C4 E4 *3" is one bar of two words, three times. A star counts as a repeat only
            // after another word.
            if (words.size() > 1 && words.back().starts_with('*')) {
                times = int(Number(words.back().substr(1), 1, MaxBars));
                words.pop_back();
            }
            // Copied, not referenced: a phrase that names itself would otherwise be inserted into
            // the very vector it is read from.
            std::vector<Bar> bars =
                words.size() == 1 && words[0].starts_with('$') ? Phrase(words[0]) : std::vector<Bar>{words};
            if (openBars_->size() + bars.size() * times > MaxBars) throw std::invalid_argument("too many bars");
            while (times-- > 0) openBars_->insert(openBars_->end(), bars.begin(), bars.end());
        }
    }

    const std::vector<Bar>& Phrase(const std::string& reference) const {
        auto phrase = phrases_.find(reference.substr(1));
        if (phrase == phrases_.end()) throw std::invalid_argument(fmt::format("unknown phrase \"{}\"", reference));
        return phrase->second;
    }

    void Arrange() {
        size_t barCount = 0;
        for (const TrackText& track : tracks_) barCount = std::max(barCount, track.bars.size());
        float end = 0;
        for (const TrackText& text : tracks_) {
            line_ = text.line;
            if (text.bars.empty()) throw std::invalid_argument("the track has no bars");
            // Shorter tracks repeat to fill a loop, so they must divide it: with 8 bars in the
            // longest, 4 fit and 3 do not. Empty tracks were refused above, which also keeps this
            // from dividing by zero.
            if (score.loop && barCount % text.bars.size() != 0)
                throw std::invalid_argument(fmt::format("{} bars do not fit a loop of {}", text.bars.size(), barCount));
            const Track& track = score.tracks.emplace_back(Perform(text, score.loop ? barCount : text.bars.size()));
            for (const Note& note : track.notes)
                for (const Layer& layer : track.instrument) end = std::max(end, note.start + layer.Duration(note.held));
        }
        // A loop lasts exactly its bars, whatever still rings, so that it stays in time when
        // repeated. Otherwise the layer that sounds longest sets the end, plus a tail if there is
        // reverb.
        score.length =
            score.loop ? float(barCount) * chart_.barSeconds : end + (score.reverb > 0 ? ReverbTailSeconds : 0);
        if (score.length > MaxSeconds) throw std::invalid_argument("the piece is longer than three minutes");
    }

    Track Perform(const TrackText& text, size_t barCount) {
        Track track{text.instrument, text.pan, ReadNotes(text.bars, barCount, chart_, text.low)};
        for (Note& note : track.notes) {
            // Taken from the written start, before scatter moves it. With fade 0.5, a note halfway
            // through gets 1 + (0.5 - 1) * 0.5 = 0.75 of the track's gain.
            float progress = note.start / (float(barCount) * chart_.barSeconds);
            note.gain *= text.gain * (1 + (text.fade - 1) * progress);
            note.pitch += text.transpose;
            note.start += text.scatter * float(scatter_() % 1000) / 1000;
        }
        return track;
    }

    int line_ = 0;
    Chart chart_;
    std::map<std::string, std::vector<Bar>> phrases_;
    std::vector<TrackText> tracks_;
    Instrument* openInstrument_ = nullptr;
    std::vector<Bar>* openBars_ = nullptr;
    // Starts from its default seed, so the same text gives the same delays each time. One number
    // is drawn for each note, even without scatter, so an added note changes the delays of those
    // after it.
    std::mt19937 scatter_;
};

} // namespace

// The shared table is copied into the parser, so instruments defined inside one score do not reach
// the others.
Score ParseScore(std::string_view file, std::string_view text, const Instruments& shared) {
    return Parser(file, text, shared).score;
}

Instruments ParseInstruments(std::string_view file, std::string_view text) {
    return Parser(file, text, {}).instruments;
}

} // namespace Synth
