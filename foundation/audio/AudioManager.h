#pragma once

#include "engine/Core.h"
#include "engine/audio/AudioClip.h"

class AudioMixer;
class AudioSource;

/// The sound of the match and the menus: an operation for each game event, and the player's two volume settings.
/// Without a manager in the scene nothing is played, though the settings are still kept.
class AudioManager : public Component {
public:
    Ref<AudioMixer> mixer;
    std::string fxVolumeProperty = "VolumeFx", musicVolumeProperty = "VolumeMusic";
    Ref<AudioSource> musicSource, sfxSource, sfxSourcePitch;

    AudioClip buttonClip, errorClip, starClip, coinsClip, coinClip, purchaseClip;
    AudioClip buildingConnect, buildingClick, buildingCut, buildingGained, buildingLost;
    AudioClip onAvatarAttack, onAvatarDefend, onAvatarDie;
    AudioClip levelComplete, handClap, lossClip;
    AudioClip powerUpClip, freezeClip, meteorClip, buildingGrowClip, shieldClip;
    std::vector<AudioClip> songs;
    AudioClip bossSong;

    /// The oldest manager; empty once it is gone, until another is created.
    static Ref<AudioManager> Instance();

    /// Volumes run from 0 to 1.
    static float GetSFXVolume();
    static float GetMusicVolume();
    static void SetSFXVolume(float volume);
    static void SetMusicVolume(float volume);
    /// For the length of an ad. The silence is not saved, so that it cannot outlive a run that ends during the ad.
    static void MuteMusicForAd();
    static void RestoreMusicAfterAd();

    /// With a soft haptic pulse.
    static void PlayButtonClick();
    static void PlayError() { PlayEffect(&AudioManager::errorClip); }
    static void PlayStar() { PlayEffect(&AudioManager::starClip); }
    static void PlayCoins() { PlayEffect(&AudioManager::coinsClip); }
    static void PlayCoin() { PlayEffect(&AudioManager::coinClip); }
    static void PlayPurchase() { PlayEffect(&AudioManager::purchaseClip); }
    static void PlayLevelComplete() { PlayEffect(&AudioManager::levelComplete); }
    static void PlayHandClap() { PlayEffect(&AudioManager::handClap); }
    static void PlayBuildingConnect() { PlayEffect(&AudioManager::buildingConnect); }
    static void PlayBuildingCut() { PlayEffect(&AudioManager::buildingCut); }
    static void PlayBuildingClick() { PlayEffect(&AudioManager::buildingClick); }
    static void PlayBuildingGained() { PlayEffect(&AudioManager::buildingGained); }
    static void PlayBuildingLost() { PlayEffect(&AudioManager::buildingLost); }
    static void PlayOnAvatarAttack() { PlayEffect(&AudioManager::onAvatarAttack); }
    static void PlayOnAvatarDefend() { PlayEffect(&AudioManager::onAvatarDefend); }
    static void PlayLoss() { PlayEffect(&AudioManager::lossClip); }
    static void PlayPowerUp() { PlayEffect(&AudioManager::powerUpClip); }
    static void PlayFreeze() { PlayEffect(&AudioManager::freezeClip); }
    static void PlayMeteor() { PlayEffect(&AudioManager::meteorClip); }
    static void PlayShield() { PlayEffect(&AudioManager::shieldClip); }
    static void PlayBuildingGrow() { PlayEffect(&AudioManager::buildingGrowClip); }
    static void PlayOnAvatarDie(float pitch);

    /// Leaves a song that is playing alone.
    static void PlayNewSong();
    static void PlayBossSong();
    static void StopSong(bool fade = true);

    void OnCreate() override;

private:
    static void PlayEffect(AudioClip AudioManager::* clip);
    void ApplyMusicVolume(float volume);
    void StartSong(const AudioClip& song);

    int adsPlaying_ = 0;
};
