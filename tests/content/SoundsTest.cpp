/*
 * Renders the scores of the shipped clips through Synth and measures the samples: peak, level over
 * time, and likeness between clips. The first test only compares names, setting the clips the
 * built managers and the jingle refer to against the full list of clips. The other two pick clips
 * by folder prefix, render them in list order, check them one at a time and then compare them in
 * pairs. That last step relies on the clips and their samples sharing an index.
 */
#include <gtest/gtest.h>

#include <set>
#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/ZrkAudioManager.h"
#include "foundation/audio/templates/AudioTemplates.h"
#include "tests/support/Harness.h"

namespace {

// The magnitude of the lowest int16_t, so a sample of -32768 measures exactly 1 and one of 32767
// just below it.
constexpr double FullScale = 32768;

std::vector<AudioClip> ClipsIn(std::string_view folder) {
    auto clips = AudioClip::All();
    std::erase_if(clips, [&](const AudioClip& clip) { return !clip.name().starts_with(folder); });
    return clips;
}

// An empty span gives 0. Samples are widened to int, where the magnitude of -32768 still fits.
double Peak(std::span<const int16_t> data) {
    int peak = 0;
    for (int sample : data) peak = std::max(peak, std::abs(sample));
    return peak / FullScale;
}

/// The level of each stretch of so many seconds, in decibels below full scale.
std::vector<double> Levels(const Synth::Samples& samples, double seconds) {
    // Counts interleaved values. The cast truncates before the channels are multiplied in, so a
    // stretch holds whole frames.
    const auto stretch = size_t(seconds * Synth::SampleRate) * samples.channels;
    std::vector<double> levels;
    // The first stretch is measured even when the data is shorter than it, but a partial one at
    // the end of longer data is left out: 10 seconds in stretches of 4 give two levels, and the
    // last 2 seconds go unmeasured.
    for (size_t from = 0; from == 0 || from + stretch <= samples.data.size(); from += stretch) {
        // Starting at 1 keeps the logarithm below finite for pure silence.
        double energy = 1;
        for (size_t i = from, to = std::min(from + stretch, samples.data.size()); i < to; ++i)
            energy += samples.data[i] * samples.data[i];
        // Divides by the full stretch even if the data ran out, so an effect that fills half of
        // its only stretch reads about 3 dB lower than its own level.
        levels.push_back(10 * std::log10(energy / stretch / (FullScale * FullScale)));
    }
    return levels;
}

/// 1 for the same wave at any volume, near 0 for unrelated ones.
double Likeness(const Synth::Samples& a, const Synth::Samples& b) {
    // The ones keep the division defined for silence: two silent clips score 0, not NaN.
    double both = 0, onlyA = 1, onlyB = 1;
    // Looks at every seventh value of at most SampleRate * 8. The step is odd, so both channels of
    // a stereo wave get sampled. The shorter wave counts as zeros past its end.
    for (size_t i = 0; i < std::min<size_t>(std::max(a.data.size(), b.data.size()), Synth::SampleRate * 8); i += 7) {
        const double x = i < a.data.size() ? a.data[i] : 0, y = i < b.data.size() ? b.data[i] : 0;
        both += x * y, onlyA += x * x, onlyB += y * y;
    }
    // Volume cancels out: if b is a at half volume, the sums are S/2, S and S/4, and S/2 over the
    // root of S * S/4 is 1. The absolute value makes an inverted wave count as the same.
    return std::abs(both) / std::sqrt(onlyA * onlyB);
}

// Takes each pair once and needs rendered[i] to be the samples of clips[i].
void ExpectDistinct(const std::vector<AudioClip>& clips, const std::vector<Synth::Samples>& rendered) {
    for (size_t a = 0; a < clips.size(); ++a)
        for (size_t b = 0; b < a; ++b)
            EXPECT_LT(Likeness(rendered[a], rendered[b]), 0.8) << clips[a].name() << " and " << clips[b].name();
}

TEST(Sounds, EveryEventAndCueHasAClipOfItsOwnAndNoClipIsLeftOver) {
    Sandbox game;
    auto match = BuildAudioManager(Object::Create("Match"));
    auto town = BuildZrkAudioManager(Object::Create("Town"));
    // A multiset keeps duplicates, so one clip serving two events fails the comparison just as an
    // unused clip does.
    std::multiset<std::string> used;
    for (const AudioClip& clip :
         {match->buttonClip,       match->starClip,       match->buildingConnect, match->buildingClick,
          match->buildingCut,      match->buildingGained, match->buildingLost,    match->coinsClip,
          match->coinClip,         match->purchaseClip,   match->onAvatarAttack,  match->onAvatarDefend,
          match->onAvatarDie,      match->levelComplete,  match->handClap,        match->errorClip,
          match->lossClip,         match->powerUpClip,    match->freezeClip,      match->meteorClip,
          match->buildingGrowClip, match->shieldClip,     match->bossSong})
        used.insert(clip.name());
    for (const AudioClip& song : match->songs) used.insert(song.name());
    for (const auto& database : town->audioDatabases) {
        for (const auto& track : database->musicData) used.insert(track->audioClip.name());
        for (const auto& cue : database->audioData)
            for (const AudioClip& clip : cue->audioClips) used.insert(clip.name());
    }
    used.insert(BuildLevelUpJingle(Object::Create("Jingle"))->clip.name());

    std::multiset<std::string> shipped;
    for (const AudioClip& clip : AudioClip::All()) shipped.insert(clip.name());
    EXPECT_EQ(used, shipped);
}

TEST(Sounds, EffectsAreDistinctEvenlyLoudAndFreeOfClicksAndClipping) {
    auto clips = ClipsIn("effects/");
    std::ranges::copy(ClipsIn("cues/"), std::back_inserter(clips));
    ASSERT_FALSE(clips.empty());
    std::vector<Synth::Samples> rendered;
    for (const AudioClip& clip : clips) {
        SCOPED_TRACE(clip.name());
        // The reference lasts until the next emplace_back may move the elements, so it must not be
        // kept beyond this round.
        const Synth::Samples& samples = rendered.emplace_back(Synth::Render(clip.score()));
        const std::span data(samples.data);
        EXPECT_EQ(samples.channels, 1);
        EXPECT_LT(Peak(data), 0.95);
        // The loudest tenth of a second has to lie between -21 and -12 dB.
        EXPECT_NEAR(std::ranges::max(Levels(samples, 0.1)), -16.5, 4.5);
        EXPECT_LT(Peak(data.first(2)), 0.02) << "starts with a click";
        EXPECT_LT(Peak(data.last(50)), 0.005) << "is cut off";
        // About 91 milliseconds. The spans taken here need a clip with at least that many samples.
        EXPECT_GT(Peak(data.first(Synth::SampleRate / 11)), 0.02) << "starts late";
    }
    ExpectDistinct(clips, rendered);
}

TEST(Sounds, SongsAreDistinctSteadyAndLoopCleanly) {
    const auto clips = ClipsIn("music/");
    ASSERT_FALSE(clips.empty());
    std::vector<Synth::Samples> rendered;
    for (const AudioClip& clip : clips) {
        SCOPED_TRACE(clip.name());
        const Synth::Samples& samples = rendered.emplace_back(Synth::Render(clip.score()));
        EXPECT_TRUE(clip.score().loop);
        EXPECT_GE(clip.length(), 30);
        EXPECT_LT(Peak(samples.data), 0.95);
        // Covers each whole stretch of four seconds, so a quiet passage in the middle fails too:
        // the range is -25 to -17 dB.
        for (double level : Levels(samples, 4)) EXPECT_NEAR(level, -21, 4);

        // The step across the seam is no steeper than the wave was just before it, and the last notes ring on.
        const auto& data = samples.data;
        // Treats the data as two interleaved channels: side picks one, and stepping by 2 stays on
        // it through the last 200 frames.
        for (size_t side = 0; side < 2; ++side) {
            int steepest = 0;
            for (size_t i = data.size() - 400 + side; i < data.size(); i += 2)
                steepest = std::max(steepest, std::abs(data[i] - data[i - 2]));
            // Compares the last frame with the first, as a loop plays them. With a steepest step
            // of 100, a jump of 150 passes and 151 fails.
            EXPECT_LE(std::abs(data[side] - data[data.size() - 2 + side]), steepest * 3 / 2);
        }
        EXPECT_GT(Peak(std::span(data).last(2000)), 0.01) << "falls silent before it comes round";
    }
    ExpectDistinct(clips, rendered);
}

} // namespace
