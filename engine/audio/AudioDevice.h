#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Math.h"

/// How one playing sound is heard at this moment.
struct VoiceSettings {
    float gain = 1, pitch = 1;
    bool loop = false, positional = false;
    Vec3 position{0};
    float minDistance = 1;
};

/// The sound card. It knows nothing of the scene: it renders clips on a thread of its own and plays numbered voices.
class AudioDevice {
public:
    using Voice = uint64_t;
    static constexpr Voice NoVoice = 0;

    /// Empty when there is nothing to play on.
    static std::unique_ptr<AudioDevice> Open(AudioOutput output);
    virtual ~AudioDevice() = default;

    /// Has the clip rendered if it is not yet, and tells whether it can start now.
    virtual bool Prepare(const AudioClip& clip) = 0;
    /// Starts a prepared clip so many seconds in. Gives NoVoice when every voice is taken.
    virtual Voice Start(const AudioClip& clip, float seconds, const VoiceSettings& settings) = 0;
    /// A voice that has ended is ignored, here and by Stop.
    virtual void Adjust(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;

    virtual void SetListener(Vec3 position, Vec3 forward, Vec3 up) = 0;
    virtual void SetPaused(bool paused) = 0;
    /// Loopback only: the next seconds of what would reach the speakers, left and right interleaved.
    virtual std::vector<float> Mix(float seconds) = 0;
};
