/*
 * Renders a score by adding signals together in stages. For each pitch and length a track needs,
 * RenderTrack has AddLayer sum oscillator, filter and envelope, then adds the result wherever a
 * note starts. Reverb, the closing fade and levelling follow on the mixed channels, in that order,
 * because each works on what the one before it left. Oscillator, Filter and Room carry state from
 * sample to sample, so each is built afresh for one signal and fed in time order.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Synth {
namespace {

using Signal = std::vector<float>;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Rate = SampleRate;
constexpr float Ceiling = 0.89f;
/// The level of the loudest stretch of every sound, and how long a stretch the ear judges it by.
constexpr float Loudness = 0.18f, LoudnessWindow = 0.1f;
/// Envelopes, pitch and cutoff move once in so many samples.
constexpr size_t Block = 16;

size_t Frames(float seconds) { return size_t(std::lround(double(seconds) * SampleRate)); }

/// Falls from 1 by 60 dB over `duration`; stays at 1 when there is none.
float Decay(float time, float duration) { return duration > 0 ? std::exp(-6.9f * time / duration) : 1; }

float Sine(float turns) { return std::sin(2 * Pi * turns); }

/// A two-pole state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    // May run again mid-signal, since it leaves the two states alone. The clamp holds the cutoff
    // below half the sample rate, where the tangent would run off to infinity.
    void Tune(float cutoff, float q) {
        g_ = std::tan(Pi * std::clamp(cutoff, 20.f, 18000.f) / Rate);
        damping_ = 1 / q;
        scale_ = 1 / (1 + g_ * (g_ + damping_));
    }

    float Apply(const Layer& layer, float input) {
        float band = scale_ * (bandState_ + g_ * (input - lowState_));
        float low = lowState_ + g_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        // The order matches the one by which AddLayer picks the cutoff: lowpass, then bandpass,
        // then highpass.
        if (layer.lowpass > 0) return low;
        return layer.bandpass > 0 ? band * damping_ : input - damping_ * band - low;
    }

private:
    float g_ = 0, damping_ = 1, scale_ = 1, bandState_ = 0, lowState_ = 0;
};

/// The raw wave of one layer.
class Oscillator {
public:
    // The final 1 bit keeps the noise state from being 0, a value the xorshift steps in Next could
    // never leave.
    Oscillator(const Layer& layer, uint32_t seed) : layer_(layer), noise_(seed * 2654435761u | 1) {}

    float Next(float step, float modulation) {
        float phase = phase_;
        phase_ += step;
        // One subtraction is enough because AddLayer caps step at 0.45.
        if (phase_ >= 1) phase_ -= 1;
        switch (layer_.wave) {
        case Wave::Sine:
            if (modulation <= 0) return Sine(phase);
            modulator_ += step * layer_.fmRatio;
            modulator_ -= std::floor(modulator_);
            return Sine(phase + modulation * Sine(modulator_));
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Saw: return 2 * phase - 1 - Corner(phase, step);
        case Wave::Noise:
            noise_ ^= noise_ << 13;
            noise_ ^= noise_ >> 17;
            noise_ ^= noise_ << 5;
            return float(noise_) / 2147483648.f - 1;
        }
        return 0;
    }

private:
    /// Rounds the saw's jump over two samples, which keeps it from aliasing.
    static float Corner(float phase, float step) {
        if (phase < step) return -(1 - phase / step) * (1 - phase / step);
        if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
        return 0;
    }

    const Layer& layer_;
    float phase_ = 0, modulator_ = 0;
    uint32_t noise_;
};

// After the attack the level falls towards sustain; with decay 0 it stays at 1 and sustain has no
// effect. Closing takes the layer to 0 over its release, or over the last 5 ms where release is
// shorter, so that it does not stop with a click.
float Envelope(const Layer& layer, float time, float held) {
    float level = time < layer.attack ? time / layer.attack
                                      : layer.sustain + (1 - layer.sustain) * Decay(time - layer.attack, layer.decay);
    float closing = std::clamp((layer.Duration(held) - time) / std::max(layer.release, 0.005f), 0.f, 1.f);
    return layer.gain * level * closing * closing;
}

void AddLayer(Signal& out, const Layer& layer, float pitch, float held, uint32_t seed) {
    size_t frames = Frames(layer.Duration(held));
    if (out.size() < frames) out.resize(frames);
    // A set hz ignores pitch and ratio. Otherwise pitch 69 gives 440 Hz and pitch 60 gives 440 *
    // 2^(-9/12), about 261.6 Hz, before ratio.
    float frequency = layer.hz > 0 ? layer.hz : 440 * std::exp2((pitch - 69) / 12) * layer.ratio;
    if (frequency > Rate * 0.4f) return;
    float cutoff = layer.lowpass > 0 ? layer.lowpass : layer.bandpass > 0 ? layer.bandpass : layer.highpass;
    Oscillator oscillator(layer, seed);
    Filter filter;
    float level = 0;
    for (size_t from = 0; from < frames; from += Block) {
        float time = float(from) / Rate;
        // The bend starts at its full size and has shrunk to 5% of it after bendTime.
        float semitones = layer.bend * std::exp(-3 * time / layer.bendTime);
        // A player eases into vibrato.
        if (layer.vibrato > 0) semitones += layer.vibrato * Sine(time * layer.vibratoRate) * std::min(time * 5, 1.f);
        float step = std::min(frequency * std::exp2(semitones / 12) / Rate, 0.45f);
        // Divided by 2 pi because Next adds modulation to a phase counted in turns, not radians.
        float modulation = layer.fm * Decay(time, layer.fmDecay) / (2 * Pi);
        if (cutoff > 0) filter.Tune(cutoff * std::pow(layer.sweep, std::min(time / layer.sweepTime, 1.f)), layer.q);
        // The level moves in a straight line to the envelope's value at the end of the block.
        // Measuring from the level actually reached keeps rounding errors from building up.
        float slope = (Envelope(layer, time + Block / Rate, held) - level) / Block;
        for (size_t i = from; i < std::min(from + Block, frames); ++i) {
            float sample = oscillator.Next(step, modulation);
            out[i] += level * (cutoff > 0 ? filter.Apply(layer, sample) : sample);
            level += slope;
        }
    }
}

/// Mixes a track into one channel. Music repeats its notes, so each distinct note is rendered once.
Signal RenderTrack(const Track& track, size_t frames) {
    // Without a release, Duration ignores held, so one rendering serves notes of any length and
    // the key holds 0. Otherwise lengths are told apart to a hundredth of a second.
    bool sustains = std::ranges::any_of(track.instrument, [](const Layer& layer) { return layer.release > 0; });
    std::map<std::pair<float, long>, Signal> rendered;
    Signal out(frames);
    for (const Note& note : track.notes) {
        auto [entry, isNew] = rendered.try_emplace({note.pitch, sustains ? std::lround(note.held * 100) : 0});
        Signal& sound = entry->second;
        if (isNew) {
            // The seed comes from the pitch alone, so noise repeats from run to run, and ++seed
            // gives each layer its own.
            auto seed = uint32_t(std::abs(note.pitch) * 64);
            for (const Layer& layer : track.instrument) AddLayer(sound, layer, note.pitch, note.held, ++seed);
        }
        // What runs past the end goes on at sample 0: with 100 frames, a 25-sample sound at 90
        // puts 10 samples at the end and 15 at the start. Render passes at least 1 frame, which
        // the remainder needs.
        size_t at = Frames(note.start) % frames;
        for (size_t done = 0; done < sound.size(); at = 0) {
            size_t count = std::min(sound.size() - done, frames - at);
            for (size_t i = 0; i < count; ++i) out[at + i] += note.gain * sound[done + i];
            done += count;
        }
    }
    return out;
}

/// A small warm room: parallel damped echoes, smeared by all-pass stages.
class Room {
public:
    explicit Room(size_t spread) {
        for (size_t i = 0; i < echoes_.size(); ++i) echoes_[i].line.resize(EchoLengths[i] + spread);
        for (size_t i = 0; i < smears_.size(); ++i) smears_[i].line.resize(SmearLengths[i] + spread);
    }

    float Next(float input) {
        // Bass in a room only muddies it. The offset keeps a dying tail clear of slow denormal numbers.
        bass_ += 0.04f * (input - bass_) + 1e-12f;
        input -= bass_;
        float sum = 0;
        for (Delay& echo : echoes_) {
            // Oldest has to be read before Push, which overwrites that same slot. Feeding back
            // 0.76 of a dulled echo, less than 1, makes the ringing die away, treble first.
            float delayed = echo.Oldest();
            echo.dulled += 0.55f * (delayed - echo.dulled);
            echo.Push(input + 0.76f * echo.dulled);
            sum += delayed * 0.25f;
        }
        for (Delay& smear : smears_) {
            float delayed = smear.Oldest(), fed = sum + 0.6f * delayed;
            smear.Push(fed);
            sum = delayed - 0.6f * fed;
        }
        return sum;
    }

private:
    struct Delay {
        Signal line;
        size_t at = 0;
        float dulled = 0;

        float Oldest() const { return line[at]; }
        void Push(float sample) {
            line[at] = sample;
            if (++at == line.size()) at = 0;
        }
    };

    static constexpr size_t EchoLengths[] = {1123, 1361, 1549, 1783}, SmearLengths[] = {229, 557};
    std::array<Delay, 4> echoes_;
    std::array<Delay, 2> smears_;
    float bass_ = 0;
};

void AddReverb(Signal& signal, const Score& score, size_t spread) {
    Room room(spread);
    // A loop starts in a room that already rings with its last bars.
    if (score.loop)
        for (size_t i = signal.size() - std::min(signal.size(), Frames(2)); i < signal.size(); ++i)
            room.Next(signal[i]);
    for (float& sample : signal) sample += score.reverb * room.Next(sample);
}

void FadeOut(Signal& signal, size_t frames) {
    frames = std::min(frames, signal.size());
    for (size_t i = 0; i < frames; ++i) signal[signal.size() - 1 - i] *= float(i) / float(frames);
}

/// The gain that brings a sound to the common loudness, or as near as its peak allows.
float LevellingGain(const std::vector<Signal>& channels, float level) {
    size_t window = Frames(LoudnessWindow);
    double loudest = 1e-9;
    float peak = 1e-6f;
    for (const Signal& signal : channels) {
        double energy = 0;
        for (size_t i = 0; i < signal.size(); ++i) {
            // A running sum: each square joins as it is reached and leaves 4410 samples later. A
            // sound shorter than the window counts as if silence filled the rest.
            energy += signal[i] * signal[i];
            if (i >= window) energy -= signal[i - window] * signal[i - window];
            if (energy > loudest) loudest = energy;
            if (std::abs(signal[i]) > peak) peak = std::abs(signal[i]);
        }
    }
    float gain = Loudness * std::pow(10.f, level / 20) / float(std::sqrt(loudest / double(window)));
    // For a stretch at 0.09 and level 0 the first gain is 2, but a peak of 0.6 allows just 0.89 /
    // 0.6, about 1.48.
    return std::min(gain, Ceiling / peak);
}

} // namespace

Samples Render(const Score& score) {
    size_t frames = std::max<size_t>(Frames(score.length), 1);
    std::vector<Signal> channels(score.loop ? 2 : 1, Signal(frames));
    for (const Track& track : score.tracks) {
        Signal sound = RenderTrack(track, frames);
        for (size_t side = 0; side < channels.size(); ++side) {
            // The squares of the two gains add up to 1, so power stays even as pan moves from -1
            // (left) to 1; at 0 each side gets about 0.707.
            float gain = score.loop ? std::sqrt((1 + (side == 0 ? -track.pan : track.pan)) / 2) : 1;
            float* out = channels[side].data();
            for (size_t i = 0; i < frames; ++i) out[i] += gain * sound[i];
        }
    }
    for (size_t side = 0; side < channels.size(); ++side) {
        if (score.reverb > 0) AddReverb(channels[side], score, side * 37);
        if (!score.loop) FadeOut(channels[side], Frames(score.reverb > 0 ? 0.25f : 0.002f));
    }

    // One scale for both channels keeps their balance. Levelling holds peaks to 0.89, so samples
    // reach about 29163 at most and fit int16_t.
    float scale = LevellingGain(channels, score.level) * 32767;
    Samples samples{int(channels.size()), std::vector<int16_t>(frames * channels.size())};
    for (size_t side = 0; side < channels.size(); ++side)
        for (size_t i = 0; i < frames; ++i)
            samples.data[i * channels.size() + side] = int16_t(channels[side][i] * scale);
    return samples;
}

} // namespace Synth
