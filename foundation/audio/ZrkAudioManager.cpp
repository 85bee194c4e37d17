/*
 * Subscribes to the assets of its databases and plays what they request. A cue borrows an idle
 * source from a pool built at creation, while each track gets a new source that is destroyed after
 * its fade-out.
 */
#include "foundation/audio/ZrkAudioManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweens.h"
#include "foundation/audio/AudioPlayers.h"

namespace ZrkAudio {

void AudioManager::OnCreate() {
    Singleton::OnCreate();
    // A newcomer that replaces an older manager gets here too, since the early return leaves only
    // the base method. Its pool and subscriptions are then ready for the next look-up.
    for (int i = 0; i < audioSourceCount; ++i) _audioSources.push_back(Instantiate(audioSourcePrefab, object()));
    // PlayCue overwrites the group of a source, so the original is remembered for cues without an
    // override.
    if (!_audioSources.empty()) poolGroup_ = _audioSources.front()->outputGroup;

    for (const auto& database : audioDatabases) {
        for (const auto& track : database->musicData) {
            track->OnPlayRequested.Add(this, &AudioManager::PlayMusic);
            track->OnStopRequested.Add(this, &AudioManager::StopMusic);
            track->OnStopAllRequested.Add(this, &AudioManager::StopAllMusic);
        }
        for (const auto& cue : database->audioData) cue->OnPlayRequested.Add(this, &AudioManager::PlayCue);
    }
}

void AudioManager::SetAudioListenerTarget(Ref<Object> target) {
    if (audioListenerFollow) audioListenerFollow->SetTarget(target);
}

void AudioManager::PlayCue(AudioData& cue, const AudioInstance& request) {
    auto idle = std::ranges::find_if(_audioSources, [](const auto& source) { return source && !source->IsPlaying(); });
    // With every source busy the new cue is dropped, and no sound that is playing gets cut off.
    if (idle == _audioSources.end()) return;

    AudioSource& source = **idle;
    source.outputGroup = cue.overrideMixerGroup ? cue.mixerGroup : poolGroup_;
    source.spatialize = request.Is3dAudio;
    source.pitch = request.Pitch;
    source.clip = request.AudioClip;
    source.volume = request.Volume;
    source.object().SetPosition(request.Position);
    source.Play();
    // The source just used goes to the back and the others keep their order: with B used, A B C D
    // becomes A C D B.
    std::rotate(idle, idle + 1, _audioSources.end());
}

void AudioManager::PlayMusic(MusicData& track) {
    StopAllMusic();
    auto source = Instantiate(musicSourcePrefab, object());
    source->clip = track.audioClip;
    source->volume = 0;
    source->Play();
    Tweens::Volume(source, track.volume, track.fadeInDuration);
    _currentMusicSource = source;
    _currentMusicData = track;
}

void AudioManager::StopMusic(MusicData& track) {
    // A stop for a track that has already been replaced must not silence its successor.
    if (_currentMusicData == &track) StopAllMusic();
}

void AudioManager::StopAllMusic() {
    // Clearing the members first leaves the old source to its fade alone, so PlayMusic can start
    // the next track meanwhile and a second stop finds nothing to do.
    const Ref<AudioSource> source = std::exchange(_currentMusicSource, {});
    const Ref<MusicData> track = std::exchange(_currentMusicData, {});
    if (!source) return;
    // The fade-in may still be running and would pull the volume the other way.
    Tweens::Kill(source);
    Tweens::Volume(source, 0, track->fadeOutDuration).OnComplete([source] { Destroy(source->object()); });
}

} // namespace ZrkAudio
