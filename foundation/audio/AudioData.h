#pragma once

#include "engine/Core.h"
#include "engine/audio/AudioClip.h"

/// One request to play a cue.
struct AudioInstance {
    ::AudioClip AudioClip;
    float Volume = 1, Pitch = 1;
    Vec3 Position{0};
    bool Is3dAudio = false;
};

/// A sound cue. Playing it only raises a request, which the scene's ZrkAudio::AudioManager serves.
class AudioData : public Tracked {
public:
    std::vector<AudioClip> audioClips;
    bool overrideMixerGroup = false;
    std::string mixerGroup;
    /// Seconds of game time between two plays.
    float throttle = 0.1f;
    bool randomizeThrottle = false;
    float minThrottle = 0.25f;
    float volume = 1;
    bool randomizeVolume = false;
    float minVolume = 0.25f;
    float pitch = 1;
    bool randomizePitch = false;
    float minPitch = 0.5f;
    /// The squared speeds of a hit that is played at `minVolume` and at `volume`.
    float minSpeedSqr = 1, maxSpeedSqr = 10;
    FIELDS(audioClips, overrideMixerGroup, mixerGroup, throttle, randomizeThrottle, minThrottle, volume,
           randomizeVolume, minVolume, pitch, randomizePitch, minPitch, minSpeedSqr, maxSpeedSqr)

    Event<AudioData&, const AudioInstance&> OnPlayRequested;

    /// The asset `content/sounds/data/NAME.json`.
    static Ref<AudioData> Load(std::string_view name);

    void Play();
    void Play(Vec3 position);
    void Play(Vec3 position, float playVolume);
    /// Ignores the throttle.
    void Play(Vec3 position, float playVolume, float playPitch, bool is3d);
    bool IsThrottled() const;

private:
    void PlayAtOwnVolume(Vec3 position, bool is3d);
    float DrawPitch() const;

    double _lastPlayTime = 0;
    float _currentThrottle = 0;
};

/// A music track, which asks to be played as a cue does.
class MusicData : public Tracked {
public:
    AudioClip audioClip;
    float volume = 1, fadeInDuration = 0.1f, fadeOutDuration = 1;
    FIELDS(audioClip, volume, fadeInDuration, fadeOutDuration)

    Event<MusicData&> OnPlayRequested, OnStopRequested;
    Event<> OnStopAllRequested;

    /// The asset `content/sounds/data/NAME.json`.
    static Ref<MusicData> Load(std::string_view name);

    void Play() { OnPlayRequested(*this); }
    void Stop() { OnStopRequested(*this); }
    void StopAll() { OnStopAllRequested(); }
};

/// The tracks and cues that a manager listens to.
class AudioDatabase : public Tracked {
public:
    std::vector<Ref<MusicData>> musicData;
    std::vector<Ref<AudioData>> audioData;

    /// The asset `content/sounds/databases/NAME.json`.
    static Ref<AudioDatabase> Load(std::string_view name);
    void Read(const Json& json);
};
