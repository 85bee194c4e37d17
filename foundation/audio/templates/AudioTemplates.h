#pragma once

#include "engine/Core.h"

class AudioManager;
class AudioSource;
namespace ZrkAudio {
class AudioManager;
}

/// The sound of the match and the menus: `BuildAudioManager(Object::Create("AudioManager"))`.
Ref<AudioManager> BuildAudioManager(Object& root);

/// Serves the cues and the music of the town and the collection, and holds the scene's listener.
Ref<ZrkAudio::AudioManager> BuildZrkAudioManager(Object& root);

/// The source of the jingle that the town's music is ducked for.
Ref<AudioSource> BuildLevelUpJingle(Object& root);
