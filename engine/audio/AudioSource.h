#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

/// Plays a clip, and any number of one-shots over it. It keeps time by the frame clock, unscaled, so it behaves the
/// same with a sound card and without. Disabling it stops the clip but lets one-shots ring out, so that a click is
/// still heard when it changes the scene.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1, pitch = 1;
    bool loop = false;
    /// The name of a group of the mixer.
    std::string outputGroup;
    /// Heard from the object's place, at full volume within `minDistance` of the listener.
    bool spatialize = false;
    float minDistance = 1;

    /// Starts `clip` from its beginning. A source that is not live plays nothing.
    void Play();
    /// Keeps the pitch it starts with. Asking again in the same instant adds nothing: it would only be louder.
    void PlayOneShot(const AudioClip& shot);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const { return !playing_.empty(); }
    /// Whether that clip is among what it plays.
    bool IsPlaying(const AudioClip& which) const;
    /// Seconds into `clip`.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    /// For the engine.
    void Advance(float seconds);

private:
    struct Playback {
        AudioClip clip;
        float length = 0, pitch = 1;
        bool oneShot = false;
        float time = 0;
        /// It was asked for in this frame, whose time had passed by then.
        bool fresh = true;
        AudioDevice::Voice voice = AudioDevice::NoVoice;
    };

    void Voice(Playback& playback, AudioDevice& device) const;
    void StopClip();

    std::vector<Playback> playing_;
    ActiveList<AudioSource>::Entry entry_;
};

/// The ear that positional sounds are heard from: the one enabled last, or else the world's origin.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    ActiveList<AudioListener>::Entry entry_;
};

/// The sound of the running game as a whole.
namespace Audio {
/// Null when the game plays in silence.
AudioDevice* Device();

/// For the engine: opens the device and sets every clip rendering.
void Begin(AudioOutput output);
/// For the engine, late in the frame. Nothing is heard and no source moves on while the game is in the background.
void Advance();
} // namespace Audio
