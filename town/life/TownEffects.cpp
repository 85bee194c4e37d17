/*
 * Turns the town's events into particles, bounces and sounds. TownBuilderFxController subscribes
 * to the town manager while it is enabled and plays its cues through TownAudioManager.
 * TownBuilderSkinController listens to the builder controller's level-up instead, ducks the music
 * for the jingle and then passes the level-up on to the info controller.
 */
#include "town/life/TownEffects.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweens.h"
#include "engine/effects/Particles.h"
#include "town/TownManager.h"
#include "town/model/Building.h"
#include "town/screens/TownBuilderController.h"
#include "town/screens/TownWidgets.h"

namespace {
void Bounce(Ref<ZrkTown::Building> building) {
    if (!building) return;
    Object& object = building->object();
    // Finishing a running bounce first lets the next line read the resting scale. Read halfway
    // through, a squashed scale would become the new target and the building would stay that way.
    Tweens::Complete(object);
    const Vec3 scale = object.localScale();
    Tweens::Scale(object, scale, 1).From(Vec3(1, 0.01f, 1)).Eased(Ease::OutElastic);
}

/// The effects are made for a radius of 1.
void PlayAround(Particles& effect, const ZrkTown::Building& building) {
    // A footprint 3 cells wide gives a scale of 1.5, half its width, on all axes.
    effect.shapeScale = Vec3(float(building.FootprintX) * 0.5f);
    effect.object().SetPosition(building.VisualCenter() + Vec3(0, 0.1f, 0));
    effect.Play();
}
} // namespace

void TownAudioManager::OnDisable() {
    if (musicData) musicData->Stop();
}

void TownBuilderFxController::OnEnable() {
    townManager->OnBuildingMoved.Add(this, &TownBuilderFxController::OnBuildingMoved);
    townManager->OnNewBuildingPlaced.Add(this, &TownBuilderFxController::OnNewBuildingPlaced);
    townManager->OnBuildingSelected.Add(this, [](Ref<ZrkTown::Building> building, bool) { Bounce(building); });
    townManager->LevelUp.Add(this, &TownBuilderFxController::OnLevelUp);
    townManager->OnBuildingDragBegin.Add(this,
                                         [this] { townAudioManager->Play(townAudioManager->buildingDragStartAudio); });
}

void TownBuilderFxController::OnDisable() {
    // The manager may already be gone when a scene is torn down, and its events with it.
    if (!townManager) return;
    TownManager& town = *townManager;
    // This list has to match the subscriptions in OnEnable: an event left out would keep calling a
    // disabled component.
    for (EventBase* event :
         std::initializer_list<EventBase*>{&town.OnBuildingMoved, &town.OnNewBuildingPlaced, &town.OnBuildingSelected,
                                           &town.LevelUp, &town.OnBuildingDragBegin})
        event->Remove(this);
}

void TownBuilderFxController::OnBuildingMoved(Ref<ZrkTown::Building> building) {
    PlayAround(*placementFx, *building);
    townAudioManager->Play(townAudioManager->placementAudio);
    Bounce(building);
}

void TownBuilderFxController::OnNewBuildingPlaced(Ref<ZrkTown::Building> building) {
    PlayAround(*newBuildingPlacementFx, *building);
    townAudioManager->Play(townAudioManager->newBuildingPlacedAudio);
    // A new building also gets all that a move gets, so both effects and both sounds play.
    OnBuildingMoved(building);
}

void TownBuilderFxController::OnLevelUp() {
    townCenterLevelUpFx->object().SetPosition(townManager->TownCenter()->VisualCenter());
    Bounce(townManager->TownCenter());
    townCenterLevelUpFx->Play();
    levelUpConfettiFx->Play();
    townAudioManager->Play(townAudioManager->levelUpAudio);
}

void TownBuilderSkinController::OnEnable() {
    townBuilderController->LevelUp.Add(this, &TownBuilderSkinController::OnLevelUp);
}

void TownBuilderSkinController::OnDisable() {
    if (townBuilderController) townBuilderController->LevelUp.Remove(this);
}

void TownBuilderSkinController::OnLevelUp() {
    const float volume = mainMixer->GetFloat(_musicVolume);
    // Music at or below the threshold is already quiet enough, and fading it to the threshold
    // would make it louder. With the defaults, the jingle starts after 0.2 seconds, the music
    // begins to return at 3.7 and is back at the volume read above at 3.9.
    if (volume > musicDuckThreshold) {
        // The mixer owns the whole duck, so the music comes back even if the player has left the town by then.
        Tweens::Sequence(mainMixer)
            .Append(Tweens::MixerParameter(mainMixer, _musicVolume, musicDuckThreshold, musicFadeDuration))
            .AppendCallback([jingle = levelUpAudioSource] {
                // The sequence can outlive the scene that holds the audio source.
                if (jingle) jingle->Play();
            })
            .AppendInterval(musicDuckDuration)
            .Append(Tweens::MixerParameter(mainMixer, _musicVolume, volume, musicFadeDuration));
    } else {
        levelUpAudioSource->Play();
    }
    // Runs at once in both cases, without waiting for the duck to end.
    townInfoController->LevelUp();
}
