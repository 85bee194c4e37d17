/*
 * Checks sound from the score text to the mixed output. The synth tests parse or render short
 * scores directly, without a running game. The source tests step a sandbox, either with no audio
 * device, where only the passing of time can be seen, or with a loopback device whose mix is read
 * back frame by frame. Loudness is judged by peaks, mostly relative to a first, plain playing of
 * the same clip.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "tests/support/Harness.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const AudioClip Coin("effects/coin");

Synth::Score Parse(const std::string& text) {
    return Synth::ParseScore("test.sound", "instrument tone\n  sine release=0.01\n" + text);
}

Ref<AudioSource> AddSource(const AudioClip& clip = Coin) {
    auto source = Object::Create("Source").Add<AudioSource>();
    source->clip = clip;
    return source;
}

/// Runs the game on the loopback device and notes the peak on each side.
struct Studio : Sandbox {
    Studio() : Sandbox({.audio = AudioOutput::Loopback}) {}

    Vec2 Listen(float seconds) {
        Vec2 peak(0);
        // The game steps before the device mixes, so a sound started just before is already in the
        // first mix. Samples alternate left and right, so even indexes go to x and odd ones to y.
        for (int frame = 0; frame < seconds / FrameTime; ++frame) {
            Step();
            const std::vector<float> mix = Audio::Device()->Mix(float(FrameTime));
            for (size_t i = 0; i < mix.size(); ++i) peak[int(i % 2)] = std::max(peak[int(i % 2)], std::abs(mix[i]));
        }
        return peak;
    }
};

TEST(Synth, BarsShareTheirTimeAndChordTonesFollowTheChart) {
    // At tempo 120 a bar of four beats lasts 2 s, shared evenly by its steps: four steps get 0.5 s
    // each, one step gets the whole 2 s. "-" holds the note before it and "." is a rest, so C4
    // lasts 1 s and F#4 starts at 1.5.
    const auto score = Parse(
        "tempo 120\nloop\nchords\n  C | Am G\n"
        "track tone\n  C4 - . F#4? | Bb3+D4\n"
        "track tone low=G3\n  1+3 r\n");
    auto notes = [&](size_t track) {
        std::vector<std::string> list;
        for (auto note : score.tracks.at(track).notes)
            list.push_back(fmt::format("{} at {} for {}", note.pitch, note.start, note.held));
        return list;
    };
    EXPECT_EQ(score.length, 4);
    EXPECT_THAT(notes(0), ElementsAre("60 at 0 for 1", "66 at 1.5 for 0.5", "58 at 2 for 2", "62 at 2 for 2"));
    // Chord tones count upwards from low=G3, which is 55. Over C they are 55, 60 and 64, so "1+3"
    // gives 55 and 64 and "r" the root 60. The one bar repeats for the second, where Am holds for
    // the first half and G for the other.
    EXPECT_THAT(notes(1), ElementsAre("55 at 0 for 1", "64 at 0 for 1", "60 at 1 for 1", "57 at 2 for 1",
                                      "64 at 2 for 1", "55 at 3 for 1"));
}

TEST(Synth, PlaysInTune) {
    const auto data = Synth::Render(Parse("track tone\n  A4\n")).data;
    int cycles = 0;
    // A sine rises through zero once a cycle, so the crossings within one second of samples are
    // its frequency.
    for (size_t i = 1; i < Synth::SampleRate; ++i) cycles += data.at(i - 1) < 0 && data.at(i) >= 0;
    EXPECT_NEAR(cycles, 440, 1);
}

TEST(Synth, AMistakeIsReportedWithItsFileAndLine) {
    // A wrong note is reported at the line of its track, an unknown phrase at its own line. In the
    // loop, a track of 2 bars cannot repeat evenly within one of 3.
    const std::pair<const char*, const char*> cases[] = {
        {"track kazoo\n  C4", "line 3: unknown instrument"},
        {"track tone\n  H4", "line 3: \"H4\" is not a note"},
        {"track tone\n  r", "line 3: chord tones need"},
        {"track tone\n  $tune", "line 4: unknown phrase"},
        {"track tone", "line 3: the track has no bars"},
        {"  sine decay=-1", "line 3: \"-1\" is not a number"},
        {"  sine wobble=1", "line 3: unknown setting"},
        {"tempo", "line 3: \"tempo\" needs a value"},
        {"loop\ntrack tone\n  x *3\ntrack tone\n  x *2", "line 6: 2 bars do not fit"},
        {"bar 10\ntrack tone\n  x *500", "longer than three minutes"},
    };
    for (auto [text, message] : cases)
        EXPECT_THAT([&] { Parse(text); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("test.sound"), HasSubstr(message))));
}

TEST(AudioSource, KeepsTimeWithoutADeviceWhateverTheTimeScale) {
    Sandbox game;
    ASSERT_EQ(Audio::Device(), nullptr);
    Time::SetScale(0);
    auto once = AddSource(), slow = AddSource(), looping = AddSource(), hidden = AddSource();
    slow->pitch = 0.5f;
    looping->loop = true;
    for (auto source : {once, slow, looping, hidden}) source->Play();
    hidden->SetActive(false);
    EXPECT_FALSE(hidden->IsPlaying());

    const Harness::Duration length(Coin.length());
    // The checks fall at 0.8, 1.6 and 2.4 clip lengths. At full pitch the clip ends at 1, at half
    // pitch at 2, and the loop does not end.
    game.Run(length * 0.8);
    EXPECT_TRUE(once->IsPlaying());
    game.Run(length * 0.8);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(slow->IsPlaying());
    game.Run(length * 0.8);
    EXPECT_FALSE(slow->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
}

TEST(AudioSource, IsScaledByItsVolumeAndEveryGroupAboveIt) {
    Studio studio;
    auto source = AddSource();
    source->outputGroup = "TownMusic";
    auto heard = [&] { return source->Play(), studio.Listen(0.6f).x; };
    const float full = heard();
    // The later checks divide by this peak, so a silent first playing has to stop the test here.
    ASSERT_GT(full, 0.05f);

    source->volume = 0.5f;
    EXPECT_NEAR(heard() / full, 0.5f, 0.02f);
    // -20 dB is a factor of 0.1, which with the volume of 0.5 leaves 0.05. The effects setting
    // must not count, as that group is not above TownMusic.
    AudioMixer::Main().SetFloat("VolumeMusic", -20);
    AudioMixer::Main().SetFloat("VolumeFx", -40);
    EXPECT_NEAR(heard() / full, 0.05f, 0.005f);
    AudioMixer::Main().SetFloat("MusicVolume", -100);
    EXPECT_LT(heard(), 1e-4f);
}

TEST(AudioSource, APositionalSoundComesFromItsSideOfTheListenerAndFadesWithDistance) {
    Studio studio;
    Object& ear = Object::Create("Ear");
    ear.Add<AudioListener>();
    auto source = AddSource();
    source->spatialize = true;
    auto heardFrom = [&](Vec3 place) {
        return source->object().SetPosition(place), source->Play(), studio.Listen(0.6f);
    };

    const Vec2 right = heardFrom({1, 0, 0});
    EXPECT_GT(right.y, right.x * 2);
    EXPECT_LT(heardFrom({10, 0, 0}).y, right.y / 5);
    // Turned by 90 degrees the listener faces along x, which puts a sound along z on its left.
    ear.SetEulerAngles({0, 90, 0});
    const Vec2 left = heardFrom({0, 0, 1});
    EXPECT_GT(left.x, left.y * 2);
}

TEST(AudioSource, ALoopGoesOnUntilItsObjectIsDestroyedButAOneShotRingsOut) {
    Studio studio;
    auto source = AddSource();
    source->loop = true;
    source->Play();
    studio.Listen(Coin.length() * 2);
    EXPECT_GT(studio.Listen(Coin.length()).x, 0.05f);
    Destroy(source->object());
    // This peak is ignored: it gives the destroyed loop a moment to fall silent before the silence
    // is measured.
    studio.Listen(0.1f);
    EXPECT_LT(studio.Listen(Coin.length()).x, 1e-4f);

    source = AddSource();
    source->PlayOneShot(Coin);
    Destroy(source->object());
    studio.Listen(0.05f);
    EXPECT_GT(studio.Listen(0.1f).x, 0.05f);
}

TEST(Audio, StopsInTheBackgroundAndCarriesOnAfterwards) {
    Studio studio;
    auto source = AddSource(), other = AddSource();
    source->Play();
    studio.Listen(0.05f);

    Application::SetFocus(false);
    // A one-shot asked for in the background is dropped rather than kept for later, while the
    // sound already begun waits and goes on.
    other->PlayOneShot(Coin);
    EXPECT_EQ(studio.Listen(1).x, 0);
    Application::SetFocus(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(other->IsPlaying());
    EXPECT_GT(studio.Listen(0.2f).x, 0.05f);
}

TEST(Audio, ACrowdOfSoundsDoesNotClip) {
    Studio studio;
    auto source = AddSource();
    source->PlayOneShot(Coin);
    const float alone = studio.Listen(0.6f).x;
    // A hundred one-shots of one clip in the same frame must be no louder than a single one.
    for (int i = 0; i < 100; ++i) source->PlayOneShot(Coin);
    EXPECT_NEAR(studio.Listen(0.6f).x, alone, 0.01f);

    // More sources than the device has voices, all in step.
    for (int i = 0; i < 100; ++i) AddSource(AudioClip("effects/meteor"))->Play();
    const Vec2 peak = studio.Listen(1);
    EXPECT_GT(peak.x, alone);
    EXPECT_LE(std::max(peak.x, peak.y), 1.001f);
}

} // namespace
