/*
 * Assembles the two audio managers and the sources they play through. The match's manager gets
 * three fixed sources and its clips, while the other gets databases, build functions for the
 * sources it creates itself, and the listener. The mixer group named on each source decides which
 * part of the mix it belongs to.
 */
#include "foundation/audio/templates/AudioTemplates.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/AudioPlayers.h"
#include "foundation/audio/ZrkAudioManager.h"

namespace {

/// The town's camera stands far back, and should still hear what it looks at.
constexpr float CueHearingDistance = 30;

Ref<AudioSource> BuildEffectSource(Object& root) {
    auto source = root.Add<AudioSource>();
    source->outputGroup = "Effects";
    return source;
}

Ref<AudioSource> BuildMusicSource(Object& root) {
    auto source = root.Add<AudioSource>();
    source->outputGroup = "Music";
    source->loop = true;
    return source;
}

Ref<AudioSource> BuildCueSource(Object& root) {
    auto source = root.Add<AudioSource>();
    source->outputGroup = "Cues";
    source->minDistance = CueHearingDistance;
    return source;
}

// Takes the looping from the plain music source and replaces only the group, so that the town's
// music can be mixed apart from the match's.
Ref<AudioSource> BuildTownMusicSource(Object& root) {
    auto source = BuildMusicSource(root);
    source->outputGroup = "TownMusic";
    return source;
}

} // namespace

Ref<AudioManager> BuildAudioManager(Object& root) {
    const BuildScope scope(root);
    auto manager = root.Add<AudioManager>();
    // AudioManager::OnCreate applies the saved volumes to the mixer and to all three sources, so
    // these four fields must be set before it runs.
    manager->mixer = AudioMixer::Main();
    manager->musicSource = BuildMusicSource(root.Child("Music"));
    manager->sfxSource = BuildEffectSource(root.Child("Effects"));
    // Same group as the plain effects, but a source of its own, because PlayOnAvatarDie changes
    // its pitch.
    manager->sfxSourcePitch = BuildEffectSource(root.Child("PitchedEffects"));

    // A new effect needs a clip field, its line here and a Play operation in the manager.
    manager->buttonClip = AudioClip("effects/button");
    manager->onAvatarDie = AudioClip("effects/avatar_die");
    manager->errorClip = AudioClip("effects/error");
    manager->starClip = AudioClip("effects/star");
    manager->coinsClip = AudioClip("effects/coins");
    manager->coinClip = AudioClip("effects/coin");
    manager->purchaseClip = AudioClip("effects/purchase");
    manager->levelComplete = AudioClip("effects/level_complete");
    manager->handClap = AudioClip("effects/hand_clap");
    manager->buildingConnect = AudioClip("effects/building_connect");
    manager->buildingCut = AudioClip("effects/building_cut");
    manager->buildingClick = AudioClip("effects/building_click");
    manager->buildingGained = AudioClip("effects/building_gained");
    manager->buildingLost = AudioClip("effects/building_lost");
    manager->onAvatarAttack = AudioClip("effects/avatar_attack");
    manager->onAvatarDefend = AudioClip("effects/avatar_defend");
    manager->lossClip = AudioClip("effects/loss");
    manager->powerUpClip = AudioClip("effects/power_up");
    manager->freezeClip = AudioClip("effects/freeze");
    manager->meteorClip = AudioClip("effects/meteor");
    manager->shieldClip = AudioClip("effects/shield");
    manager->buildingGrowClip = AudioClip("effects/building_grow");

    // PlayNewSong draws from this list. The boss song stays out of it, so that it is heard only
    // when PlayBossSong asks for it.
    manager->songs = {AudioClip("music/meadow"), AudioClip("music/parade")};
    manager->bossSong = AudioClip("music/boss");
    return manager;
}

Ref<ZrkAudio::AudioManager> BuildZrkAudioManager(Object& root) {
    const BuildScope scope(root);
    auto manager = root.Add<ZrkAudio::AudioManager>();
    // The manager subscribes to the assets listed in these databases, so a cue that neither of
    // them lists raises requests that it does not hear.
    manager->audioDatabases = {AudioDatabase::Load("town"), AudioDatabase::Load("collection")};
    // OnCreate builds audioSourceCount sources from this template, and takes the group of the
    // first, "Cues", as the one for cues without an override.
    manager->audioSourcePrefab = {"AudioSource", BuildCueSource};
    manager->musicSourcePrefab = {"MusicSource", BuildTownMusicSource};

    // The listener sits on a child of its own, so that following a target moves only the ear and
    // not the manager.
    Object& ear = root.Child("AudioListener");
    ear.Add<AudioListener>();
    manager->audioListenerFollow = ear.Add<AudioListenerFollow>();
    return manager;
}

// Outside the manager's pool, so no other cue can take this source. The clip is set here, but
// starting it is left to the caller.
Ref<AudioSource> BuildLevelUpJingle(Object& root) {
    auto source = BuildCueSource(root);
    source->clip = AudioClip("cues/town_level_up_jingle");
    return source;
}
