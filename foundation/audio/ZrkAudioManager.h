#pragma once

#include "foundation/audio/AudioData.h"
#include "foundation/audio/Singleton.h"

class AudioListenerFollow;
class AudioSource;

namespace ZrkAudio {

/// Serves the requests of the assets in its databases: cues from a fixed pool of sources, and one track at a time.
class AudioManager : public Singleton<AudioManager> {
public:
    std::vector<Ref<AudioDatabase>> audioDatabases;
    Ref<AudioListenerFollow> audioListenerFollow;
    Template<AudioSource> audioSourcePrefab, musicSourcePrefab;
    int audioSourceCount = 16;

    void SetAudioListenerTarget(Ref<Object> target);

    void OnCreate() override;

private:
    void PlayCue(AudioData& cue, const AudioInstance& request);
    void PlayMusic(MusicData& track);
    void StopMusic(MusicData& track);
    void StopAllMusic();

    /// The least recently used comes first.
    std::vector<Ref<AudioSource>> _audioSources;
    /// The group that the pool's template plays through.
    std::string poolGroup_;
    Ref<AudioSource> _currentMusicSource;
    Ref<MusicData> _currentMusicData;
};

} // namespace ZrkAudio
