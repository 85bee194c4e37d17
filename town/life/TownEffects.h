#pragma once

#include "foundation/audio/AudioData.h"

class AudioMixer;
class AudioSource;
class Particles;
class TownBuilderController;
class TownInfoController;
class TownManager;
namespace ZrkTown {
class Building;
}

/// The town's cues, and its music for as long as it is enabled.
class TownAudioManager : public Component {
public:
    Ref<MusicData> musicData;
    Ref<AudioData> chooseButtonAudio, selectBuildingAudio, rvButtonAudio, cancelButtonAudio, buildButtonAudio;
    Ref<AudioData> buildingDragStartAudio, placementAudio, newBuildingPlacedAudio, levelUpAudio;

    void Play(const Ref<AudioData>& cue) const { cue->Play(); }

    void OnEnable() override { musicData->Play(); }
    void OnDisable() override;
};

/// Answers what happens in the town with dust, bounces, confetti and sounds.
class TownBuilderFxController : public Component {
public:
    Ref<Particles> placementFx, newBuildingPlacementFx, townCenterLevelUpFx, levelUpConfettiFx;
    Ref<TownManager> townManager;
    Ref<TownAudioManager> townAudioManager;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBuildingMoved(Ref<ZrkTown::Building> building);
    void OnNewBuildingPlaced(Ref<ZrkTown::Building> building);
    void OnLevelUp();
};

/// Plays the level-up jingle, with the music ducked under it.
class TownBuilderSkinController : public Component {
public:
    Ref<TownBuilderController> townBuilderController;
    Ref<TownInfoController> townInfoController;
    Ref<AudioSource> levelUpAudioSource;
    Ref<AudioMixer> mainMixer;
    float musicDuckDuration = 3.5f, musicFadeDuration = 0.2f;
    /// In decibels.
    float musicDuckThreshold = -50;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelUp();

    std::string _musicVolume = "MusicVolume";
};
