/*
 * Plays clips through OpenAL on a fixed set of sources and renders their samples on a second
 * thread. Prepare queues a score and tells when its samples are there; Start then uploads them,
 * once for each clip name, and gives a free source a new voice number, by which Adjust and Stop
 * find it. The worker only renders: the OpenAL calls stay on the thread that uses the device. A
 * loopback device works alike, but waits for its samples and is heard through Mix.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <map>
#include <thread>

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/platform/MutedErrorStream.h"

namespace {

constexpr size_t MaxVoices = 64;
/// A mixer group may lift a sound above its own level.
constexpr float MaxGain = 4;

/// Renders scores on a thread of its own, shortest first, so that a click does not queue behind the songs.
class RenderQueue {
public:
    /// The score must outlive the queue.
    std::future<Synth::Samples> Add(const Synth::Score& score) {
        Job job([&score] { return Synth::Render(score); });
        auto result = job.get_future();
        std::lock_guard lock(mutex_);
        jobs_.emplace(score.length, std::move(job));
        wake_.notify_one();
        return result;
    }

private:
    using Job = std::packaged_task<Synth::Samples()>;

    // Runs until the queue is destroyed. On a stop request the wait may still return true because
    // jobs are left, so the request is tested as well, and the scores still waiting are dropped.
    void Work(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
            auto job = jobs_.extract(jobs_.begin());
            // Rendering runs unlocked so that Add does not wait for a song to finish. The job has
            // left the map by then, and an exception in it goes to its future.
            lock.unlock();
            job.mapped()();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::multimap<float, Job> jobs_;
    // Declared last: the thread starts once the members it uses exist, and is stopped and joined
    // before they are destroyed.
    std::jthread thread_{[this](std::stop_token stop) { Work(stop); }};
};

/// OpenAL is right-handed.
Vec3 Mirrored(Vec3 v) { return {v.x, v.y, -v.z}; }

/// The device, on OpenAL Soft.
class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context, bool loopback)
        : device_(device), context_(context), loopback_(loopback) {
        alcMakeContextCurrent(context);
        for (Channel& channel : channels_) {
            alGenSources(1, &channel.source);
            // OpenAL caps a source's gain at 1 by default, which would undo a lift by a mixer
            // group.
            alSourcef(channel.source, AL_MAX_GAIN, MaxGain);
        }
    }

    // Sources go before buffers, since a buffer still attached to a source cannot be deleted, and
    // both need the context to be current.
    ~OpenAlDevice() override {
        for (Channel& channel : channels_) alDeleteSources(1, &channel.source);
        for (auto& [name, sound] : sounds_) alDeleteBuffers(1, &sound.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    bool Prepare(const AudioClip& clip) override {
        // A clip goes from no entry, to a valid future, to a buffer. If score() throws, the future
        // stays empty and the next call tries again.
        Sound& sound = sounds_[clip.name()];
        if (sound.buffer != 0) return true;
        if (!sound.rendering.valid()) sound.rendering = queue_.Add(clip.score());
        // A recording must not depend on how fast the machine renders, so the loopback device waits in Start.
        return loopback_ || sound.rendering.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    Voice Start(const AudioClip& clip, float seconds, const VoiceSettings& settings) override {
        auto channel = std::ranges::find_if(channels_, &Channel::IsFree);
        if (channel == channels_.end()) return NoVoice;
        // A source that is playing would refuse a new buffer, which IsFree has ruled out. On a
        // loopback device Buffer may block here until the samples are rendered.
        alSourcei(channel->source, AL_BUFFER, ALint(Buffer(clip)));
        Apply(channel->source, settings);
        alSourcef(channel->source, AL_SEC_OFFSET, seconds);
        alSourcePlay(channel->source);
        // Numbers are not reused, so the number of a sound that has ended cannot reach a later
        // sound on the same source.
        return channel->voice = ++lastVoice_;
    }

    void Adjust(Voice voice, const VoiceSettings& settings) override {
        if (const Channel* channel = Find(voice)) Apply(channel->source, settings);
    }

    void Stop(Voice voice) override {
        if (const Channel* channel = Find(voice)) alSourceStop(channel->source);
    }

    void SetListener(Vec3 position, Vec3 forward, Vec3 up) override {
        position = Mirrored(position);
        const float orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
        alListener3f(AL_POSITION, position.x, position.y, position.z);
        alListenerfv(AL_ORIENTATION, orientation);
    }

    void SetPaused(bool paused) override {
        paused_ = paused;
        if (!loopback_) paused ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_);
    }

    std::vector<float> Mix(float seconds) override {
        if (!loopback_) return {};
        auto frames = ALCsizei(std::lround(seconds * Synth::SampleRate));
        std::vector<float> mix(size_t(frames) * 2);
        if (!paused_ && frames > 0) alcRenderSamplesSOFT(device_, mix.data(), frames);
        return mix;
    }

private:
    struct Sound {
        std::future<Synth::Samples> rendering;
        ALuint buffer = 0;
    };

    struct Channel {
        ALuint source = 0;
        Voice voice = NoVoice;

        bool IsFree() const {
            // If the query fails, as for a source that could not be created, the state stays as
            // set here and the channel is not handed out.
            ALint state = AL_PLAYING;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            return state != AL_PLAYING;
        }
    };

    ALuint Buffer(const AudioClip& clip) {
        Sound& sound = sounds_.at(clip.name());
        // The future is valid until its first get, so the upload happens once. alBufferData
        // copies, so the samples can go afterwards.
        if (sound.rendering.valid()) {
            Synth::Samples samples = sound.rendering.get();
            alGenBuffers(1, &sound.buffer);
            alBufferData(sound.buffer, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                         samples.data.data(), ALsizei(samples.data.size() * sizeof(int16_t)), Synth::SampleRate);
        }
        return sound.buffer;
    }

    const Channel* Find(Voice voice) const {
        auto channel = std::ranges::find(channels_, voice, &Channel::voice);
        // Channels that have not played yet hold NoVoice too, so a search for it would find one.
        return voice == NoVoice || channel == channels_.end() ? nullptr : &*channel;
    }

    static void Apply(ALuint source, const VoiceSettings& settings) {
        // Position zero relative to the listener is at the ear itself, so the sound is neither
        // panned nor faded by distance.
        Vec3 position = settings.positional ? Mirrored(settings.position) : Vec3(0);
        alSourcef(source, AL_GAIN, settings.gain);
        alSourcef(source, AL_PITCH, settings.pitch);
        alSourcei(source, AL_LOOPING, settings.loop);
        alSourcei(source, AL_SOURCE_RELATIVE, !settings.positional);
        alSourcef(source, AL_REFERENCE_DISTANCE, settings.minDistance);
        alSource3f(source, AL_POSITION, position.x, position.y, position.z);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    bool loopback_, paused_ = false;
    std::vector<Channel> channels_{MaxVoices};
    Voice lastVoice_ = NoVoice;
    std::map<std::string, Sound> sounds_;
    RenderQueue queue_;
};

ALCdevice* OpenSpeakers() {
    const MutedErrorStream whileProbing;
    return alcOpenDevice(nullptr);
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
    if (output == AudioOutput::None) return nullptr;
    bool loopback = output == AudioOutput::Loopback;
    // The limiter is what keeps a pile of sounds from clipping.
    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (loopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, Synth::SampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);

    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakers();
    if (ALCcontext* context = device ? alcCreateContext(device, attributes.data()) : nullptr)
        return std::make_unique<OpenAlDevice>(device, context, loopback);
    if (device) alcCloseDevice(device);
    Log::Info("No sound device: playing in silence");
    return nullptr;
}
