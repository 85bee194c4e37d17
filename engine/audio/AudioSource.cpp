/*
 * Keeps a list of what each source plays and moves it on by the frame clock, with or without a
 * device. Play and PlayOneShot only add an entry; Audio::Advance later places the listener and
 * then advances the enabled sources, which start or adjust the device's voices to match. An entry
 * leaves when its own time runs out, whatever the device is doing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Core.h"
#include "engine/audio/AudioMixer.h"

namespace {

/// Copies of a clip that start closer together than this are heard as one.
constexpr float SameInstant = 0.04f;
// Keeps time moving at a pitch of zero or less, so that such a sound still ends.
constexpr float MinPitch = 0.01f;

struct AudioState {
    std::unique_ptr<AudioDevice> device;
    ActiveList<AudioSource> sources;
    ActiveList<AudioListener> listeners;
    bool paused = false;
};

RunStatic<AudioState> state;

} // namespace

void AudioSource::Play() {
    StopClip();
    if (clip && isLive()) playing_.push_back({clip, clip.length()});
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    // In the background they would pile up, and all sound at once on the player's return.
    if (!shot || !isLive() || !Application::HasFocus()) return;
    // At pitch 1, a repeat is dropped while the first copy is 0.02 seconds in and played once it
    // is 0.05 in; a different pitch passes at once.
    for (const Playback& other : playing_)
        if (other.clip == shot && other.pitch == pitch && other.time < SameInstant) return;
    playing_.push_back({shot, shot.length(), pitch, true});
}

void AudioSource::Stop() {
    if (AudioDevice* device = Audio::Device())
        for (const Playback& playback : playing_) device->Stop(playback.voice);
    playing_.clear();
}

void AudioSource::StopClip() {
    auto playback = std::ranges::find(playing_, false, &Playback::oneShot);
    if (playback == playing_.end()) return;
    if (AudioDevice* device = Audio::Device()) device->Stop(playback->voice);
    playing_.erase(playback);
}

bool AudioSource::IsPlaying(const AudioClip& which) const {
    return std::ranges::find(playing_, which, &Playback::clip) != playing_.end();
}

float AudioSource::time() const {
    auto playback = std::ranges::find(playing_, false, &Playback::oneShot);
    return playback == playing_.end() ? 0 : playback->time;
}

void AudioSource::OnEnable() { state->sources.Add(*this, entry_); }

void AudioSource::OnDisable() {
    state->sources.Remove(entry_);
    // The clip has to be stopped here, since a looping voice would not end. The one-shots' voices
    // are merely forgotten and play out on the device.
    StopClip();
    playing_.clear();
}

void AudioSource::Advance(float seconds) {
    for (Playback& playback : playing_) {
        if (!playback.oneShot) playback.pitch = pitch;
        if (!std::exchange(playback.fresh, false)) playback.time += seconds * std::max(playback.pitch, MinPitch);
        // A clip of 2.5 seconds at 2.6 goes on from 0.1. With length 0, fmod would give NaN, which
        // does not compare as past the end, and the entry would stay.
        if (loop && !playback.oneShot && playback.length > 0) playback.time = std::fmod(playback.time, playback.length);
        if (AudioDevice* device = Audio::Device()) Voice(playback, *device);
    }
    // The device runs a little behind the frame clock, so a voice is left to end by itself.
    std::erase_if(playing_, [](const Playback& playback) { return playback.time >= playback.length; });
}

void AudioSource::Voice(Playback& playback, AudioDevice& device) const {
    const VoiceSettings settings{.gain = Clamp01(volume) * AudioMixer::Main().Gain(outputGroup),
                                 .pitch = std::max(playback.pitch, MinPitch),
                                 .loop = loop && !playback.oneShot,
                                 .positional = spatialize,
                                 .position = object().position(),
                                 .minDistance = minDistance};
    if (playback.voice != AudioDevice::NoVoice)
        device.Adjust(playback.voice, settings);
    else if (playback.time < playback.length && device.Prepare(playback.clip))
        playback.voice = device.Start(playback.clip, playback.time, settings);
}

void AudioListener::OnEnable() { state->listeners.Add(*this, entry_); }

void AudioListener::OnDisable() { state->listeners.Remove(entry_); }

AudioDevice* Audio::Device() { return state->device.get(); }

void Audio::Begin(AudioOutput output) {
    state->device = AudioDevice::Open(output);
    // A recording renders only what it plays.
    if (!state->device || output == AudioOutput::Loopback) return;
    // score() throws on a malformed file, so each clip has a Guarded call of its own. Prepare's
    // answer does not matter yet.
    for (const AudioClip& clip : AudioClip::All()) Guarded({}, [&] { state->device->Prepare(clip); });
}

void Audio::Advance() {
    AudioDevice* device = Device();
    const bool paused = !Application::HasFocus();
    if (std::exchange(state->paused, paused) != paused && device) device->SetPaused(paused);
    if (paused) return;

    if (device) {
        const Object* ear = &SceneRoot();
        state->listeners.ForEach([&](AudioListener& listener) { ear = &listener.object(); });
        device->SetListener(ear->position(), ear->forward(), ear->up());
    }
    state->sources.ForEach([](AudioSource& source) {
        try {
            source.Advance(Time::UnscaledDelta());
        } catch (...) {
            ReportException(source);
            // Emptying the list keeps the same playback from failing again every frame.
            source.Stop();
        }
    });
}
