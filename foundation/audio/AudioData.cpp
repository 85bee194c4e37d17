/*
 * Turns a cue's settings into one concrete request. The shorter Play overloads check the throttle
 * and draw volume and pitch, and all of them end in the four-argument Play, which picks a clip and
 * raises OnPlayRequested for a listener to serve. The time of the last play and the gap drawn with
 * it are the state that IsThrottled reads.
 */
#include "foundation/audio/AudioData.h"

namespace {

/// Sound must not disturb the sequence that a match is seeded with.
float Draw(float low, float high) { return Random::Decoration().Range(low, high); }

template <class T>
std::vector<Ref<T>> LoadListed(const Json& database, std::string_view key) {
    std::vector<std::string> names;
    ReadKey(database, key, names);
    std::vector<Ref<T>> assets;
    for (const std::string& name : names) assets.push_back(T::Load(name));
    return assets;
}

} // namespace

Ref<AudioData> AudioData::Load(std::string_view name) { return Asset<AudioData>(fmt::format("sounds/data/{}", name)); }

void AudioData::Play() { PlayAtOwnVolume(Vec3(0), false); }

void AudioData::Play(Vec3 position) { PlayAtOwnVolume(position, true); }

void AudioData::Play(Vec3 position, float playVolume) {
    if (!IsThrottled()) Play(position, playVolume, DrawPitch(), true);
}

// The play is recorded before the clips are looked at, so a cue without clips raises no request
// but is throttled all the same.
void AudioData::Play(Vec3 position, float playVolume, float playPitch, bool is3d) {
    _lastPlayTime = Time::Now();
    // Drawn once per play and not per check, so that IsThrottled gives a steady answer. With
    // minThrottle 0.25 and throttle 1, a draw of 0.6 holds the cue back for 0.6 seconds.
    _currentThrottle = Draw(minThrottle, throttle);
    if (audioClips.empty()) return;
    const AudioClip& clip = audioClips[Random::Decoration().Range(0, int(audioClips.size()))];
    OnPlayRequested(*this, {clip, playVolume, playPitch, position, is3d});
}

bool AudioData::IsThrottled() const {
    return Time::Now() - _lastPlayTime < (randomizeThrottle ? _currentThrottle : throttle);
}

void AudioData::PlayAtOwnVolume(Vec3 position, bool is3d) {
    if (IsThrottled()) return;
    const float drawnVolume = randomizeVolume ? Draw(minVolume, volume) : volume;
    Play(position, drawnVolume, DrawPitch(), is3d);
}

float AudioData::DrawPitch() const { return randomizePitch ? Draw(minPitch, pitch) : pitch; }

Ref<MusicData> MusicData::Load(std::string_view name) { return Asset<MusicData>(fmt::format("sounds/data/{}", name)); }

Ref<AudioDatabase> AudioDatabase::Load(std::string_view name) {
    return Asset<AudioDatabase>(fmt::format("sounds/databases/{}", name));
}

void AudioDatabase::Read(const Json& json) {
    musicData = LoadListed<MusicData>(json, "musicData");
    audioData = LoadListed<AudioData>(json, "audioData");
}
