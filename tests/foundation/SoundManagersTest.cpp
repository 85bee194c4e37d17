/*
 * Tests two separate sound managers through what their audio sources and the mixer end up doing.
 * AudioManager is driven by static calls and plays through the first instance made.
 * ZrkAudio::AudioManager serves cue and music assets from a pool of sources, and there a newer
 * instance replaces the older. Many checks depend on elapsed time, since fades and throttling need
 * the game to run between calls.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Controls.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/AudioPlayers.h"
#include "foundation/audio/ZrkAudioManager.h"
#include "foundation/audio/templates/AudioTemplates.h"
#include "tests/support/Harness.h"

namespace {

Ref<AudioManager> AddManager() { return BuildAudioManager(Object::Create("AudioManager")); }

TEST(AudioManager, KeepsTheVolumesAndAppliesThemInDecibels) {
    Sandbox game;
    // These calls come before any manager exists and must simply pass.
    AudioManager::PlayCoin();
    AudioManager::PlayNewSong();
    AudioManager::StopSong();
    AddManager();
    // A volume of one half is 20 x log10(0.5) = -6.02 decibels, so both volumes start at 0.5.
    EXPECT_NEAR(AudioMixer::Main().GetFloat("VolumeFx"), -6.02f, 0.01f);
    EXPECT_NEAR(AudioMixer::Main().GetFloat("VolumeMusic"), -6.02f, 0.01f);

    AudioManager::SetMusicVolume(0);
    AudioManager::SetSFXVolume(1);
    // The relaunch shows that the volumes were stored, as the new manager is never told them.
    game.Relaunch();
    auto manager = AddManager();
    // Zero has no logarithm, so silence is a fixed -100 decibels, while full volume is 0.
    EXPECT_NEAR(AudioMixer::Main().GetFloat("VolumeMusic"), -100, 0.01f);
    EXPECT_EQ(manager->musicSource->volume, 0);
    EXPECT_EQ(AudioMixer::Main().Gain("TownMusic"), 0) << "the music switch must silence the town too";
    EXPECT_EQ(AudioMixer::Main().GetFloat("VolumeFx"), 0);
}

TEST(AudioManager, TheFirstManagerIsPlayedThroughUntilItIsGone) {
    Sandbox game;
    auto first = AddManager(), second = AddManager();
    AudioManager::PlayError();
    AudioManager::PlayOnAvatarDie(0.5f);
    EXPECT_TRUE(first->sfxSource->IsPlaying(first->errorClip));
    EXPECT_TRUE(first->sfxSourcePitch->IsPlaying(first->onAvatarDie));
    // The pitched sound has its own source, so changing the pitch leaves the error sound on the
    // other one alone.
    EXPECT_EQ(first->sfxSourcePitch->pitch, 0.5f);
    EXPECT_FALSE(second->sfxSource->IsPlaying());

    Destroy(first->object());
    game.Step();
    // The second manager does not take over when the first is gone. The place stays empty until
    // another one is added.
    EXPECT_FALSE(AudioManager::Instance());
    auto third = AddManager();
    EXPECT_EQ(AudioManager::Instance(), third);
}

TEST(AudioManager, SongsFadeOutAndInAndOnlyTheBossInterrupts) {
    Sandbox game;
    auto manager = AddManager();
    auto music = manager->musicSource;
    AudioManager::PlayNewSong();
    game.Run(1s);
    AudioManager::PlayNewSong();
    // The repeated request left the song running; a restart would have put its time back near
    // zero.
    EXPECT_GT(music->time(), 0.9f);

    AudioManager::StopSong(true);
    // Looks once during the fade and once after it: the music still plays at 100 ms and has
    // stopped by 300 ms.
    game.Run(100ms);
    EXPECT_TRUE(music->IsPlaying());
    game.Run(200ms);
    EXPECT_FALSE(music->IsPlaying());

    AudioManager::PlayNewSong();
    EXPECT_EQ(music->volume, 0);
    game.Run(300ms);
    EXPECT_EQ(music->volume, 0.5f);
    AudioManager::PlayBossSong();
    EXPECT_TRUE(music->IsPlaying(manager->bossSong));

    AudioManager::StopSong(false);
    EXPECT_FALSE(music->IsPlaying());
    AudioManager::PlayNewSong();
    game.Run(1s);
    EXPECT_TRUE(music->IsPlaying()) << "the old song's fade stopped the new one";
}

/// A scene with the town's manager, and a count of what one of its cues asks for.
struct ZrkAudioTest : testing::Test {
    // Members are built in the order they are declared, so the sandbox has to come first: the
    // manager and the cue need a running game.
    Sandbox game;
    Ref<ZrkAudio::AudioManager> manager = BuildZrkAudioManager(Object::Create("ZrkAudio"));
    Ref<AudioData> cue = AudioData::Load("choose_button");
    std::vector<AudioInstance> requests;

    void SetUp() override {
        cue->OnPlayRequested.Add(game,
                                 [this](AudioData&, const AudioInstance& request) { requests.push_back(request); });
        game.Run(1s);
    }

    std::vector<Ref<AudioSource>> Playing() const {
        auto sources = FindAllInScene<AudioSource>();
        std::erase_if(sources, [](const auto& source) { return !source->IsPlaying(); });
        return sources;
    }
};

TEST_F(ZrkAudioTest, DropsTheSeventeenthCueAndReusesAFreedSource) {
    // All these calls fall in one frame, yet sixteen of them play, so this form of Play is not
    // held back by the throttle that Play() obeys. The last source stands at x = 15, which shows
    // that the call with i = 16 was the one dropped.
    for (int i = 0; i < 17; ++i) cue->Play(Vec3(i, 0, 0), 1, 1, true);
    const auto sources = Playing();
    ASSERT_EQ(sources.size(), 16u);
    EXPECT_EQ(sources.back()->object().position().x, 15);
    EXPECT_TRUE(sources[3]->spatialize);

    sources[3]->Stop();
    cue->overrideMixerGroup = true;
    cue->mixerGroup = "Master";
    cue->Play(Vec3(0), 0.3f, 2, false);
    EXPECT_TRUE(sources[3]->IsPlaying());
    EXPECT_FALSE(sources[3]->spatialize);
    EXPECT_EQ(sources[3]->volume, 0.3f);
    EXPECT_EQ(sources[3]->outputGroup, "Master");

    // It has gone to the back of the queue.
    sources[3]->Stop();
    // Both sources are free now, and the next cue takes number 9 because number 3 was used more
    // recently.
    sources[9]->Stop();
    cue->Play(Vec3(0), 1, 1, false);
    EXPECT_TRUE(sources[9]->IsPlaying());
    // Source 3 still carries "Master" from its earlier cue, so a cue without an override has to
    // set the group back.
    cue->overrideMixerGroup = false;
    cue->Play(Vec3(0), 1, 1, false);
    EXPECT_EQ(sources[3]->outputGroup, "Cues");
}

TEST_F(ZrkAudioTest, ThrottlesByGameTime) {
    cue->Play();
    game.Run(50ms);
    cue->Play();
    // A whole second passes in real time but none in game time, so the third call is still
    // throttled and only the first got through.
    Time::SetScale(0);
    game.Run(1s);
    cue->Play();
    EXPECT_EQ(requests.size(), 1u);

    Time::SetScale(1);
    cue->randomizeThrottle = true;
    // Repeats the check because the interval is random: each time a cue must be throttled 80 ms
    // after it played and free again after the further 200 ms.
    for (size_t plays = 2; plays < 10; ++plays) {
        game.Run(200ms);
        cue->Play();
        EXPECT_EQ(requests.size(), plays);
        game.Run(80ms);
        EXPECT_TRUE(cue->IsThrottled());
    }
}

TEST_F(ZrkAudioTest, CrossFadesTracksAndStopsOnlyTheCurrentOne) {
    MusicData other;
    other.audioClip = AudioClip("music/boss");
    other.volume = 0.7f;
    AudioDatabase::Load("town")->musicData.push_back(other);
    // The track is added to the database before this manager is built.
    BuildZrkAudioManager(Object::Create("Newer"));
    game.Step();
    ASSERT_FALSE(manager) << "the newer manager replaces it";
    EXPECT_EQ(ZrkAudio::AudioManager::Instance()->name(), "Newer");

    auto town = MusicData::Load("town_music");
    town->Play();
    game.Run(1s);
    const auto first = Playing().at(0);
    other.Play();
    ASSERT_EQ(Playing().size(), 2u);
    const auto second = Playing()[1];
    EXPECT_EQ(second->volume, 0);

    // The town track is no longer the current one, so stopping it must not touch the other, which
    // goes on to its full 0.7.
    town->Stop();
    game.Run(2s);
    EXPECT_FALSE(first);
    EXPECT_FLOAT_EQ(second->volume, 0.7f);
    // StopAll ends the current track although it is called on a different one, and it fades
    // instead of cutting off.
    town->StopAll();
    game.Run(500ms);
    EXPECT_LT(second->volume, 0.5f);
    game.Run(1s);
    EXPECT_FALSE(second);
}

TEST_F(ZrkAudioTest, AHitIsAsLoudAsItIsHard) {
    auto player = Object::Create("Crate").Add<AudioPlayerRigidbodyHit>();
    player->audioData = cue;
    cue->minSpeedSqr = 0;
    cue->maxSpeedSqr = 72;
    // The squared speeds are 24.01, 36 and 400. The first makes no sound, although minSpeedSqr is
    // 0, so a separate lower limit applies. The second is half of 72 and gives 0.625, and the
    // third is past the maximum and is held at 1.
    for (float speed : {4.9f, 6.f, 20.f}) {
        player->OnCollisionEnter({.point = {1, 2, 3}, .relativeVelocity = {0, speed, 0}});
        // The pause lets the throttle run out between hits.
        game.Run(200ms);
    }
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FLOAT_EQ(requests[0].Volume, 0.625f);
    EXPECT_EQ(requests[0].Position, Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(requests[1].Volume, 1);
}

TEST_F(ZrkAudioTest, PlayersAnswerTheirTriggersAndTheListenerFollowsItsTarget) {
    // The object stays off until the players have their cue, because one of them plays as soon as
    // it is enabled.
    Object& thing = Object::Create("Thing").SetActive(false).SetPosition({4, 0, 0});
    auto button = thing.Add<Button>();
    thing.Add<AudioPlayerOnClick>()->audioData = cue;
    thing.Add<AudioPlayerOnEnable>()->audioData = cue;
    thing.SetActive(true);
    manager->SetAudioListenerTarget(thing);
    game.Run(200ms);
    button->OnClick();

    ASSERT_EQ(requests.size(), 2u);
    // The sound of enabling is placed in the world, while the click is played flat.
    EXPECT_TRUE(requests[0].Is3dAudio);
    EXPECT_FALSE(requests[1].Is3dAudio);
    EXPECT_EQ(manager->audioListenerFollow->object().position(), Vec3(4, 0, 0));
    Destroy(thing);
    game.Step(2);
    // With its target destroyed, the follower switches itself off.
    EXPECT_FALSE(manager->audioListenerFollow->enabled());
}

} // namespace
