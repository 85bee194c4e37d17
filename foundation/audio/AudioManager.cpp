/*
 * Plays the effects and songs of the match through three sources and keeps the player's two
 * volumes in Preferences. The static operations look up the shared instance first and play nothing
 * without one. Songs share a single source, whose volume is tweened for fades, while ads silence
 * it through a counter.
 */
#include "foundation/audio/AudioManager.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweens.h"

namespace {

constexpr std::string_view SfxVolumeKey = "SFXVolume", MusicVolumeKey = "MusicVolume";
constexpr float DefaultVolume = 0.5f;
constexpr float FadeSeconds = 0.2f;

RunStatic<Ref<AudioManager>> instance;

// The floor keeps log10 away from zero: volume 1 gives 0 dB, 0.5 about -6 dB, and 0 ends at -100
// dB.
float Decibels(float volume) { return 20 * std::log10(std::max(volume, 0.00001f)); }

} // namespace

Ref<AudioManager> AudioManager::Instance() { return *instance; }

void AudioManager::OnCreate() {
    if (*instance) return;
    *instance = this;
    // The setters reach the sources and the mixer through Instance(), so the instance must be set
    // before the saved volumes are applied here.
    SetSFXVolume(GetSFXVolume());
    SetMusicVolume(GetMusicVolume());
}

float AudioManager::GetSFXVolume() { return Clamp01(Preferences::GetFloat(SfxVolumeKey, DefaultVolume)); }

float AudioManager::GetMusicVolume() { return Clamp01(Preferences::GetFloat(MusicVolumeKey, DefaultVolume)); }

void AudioManager::SetSFXVolume(float volume) {
    if (auto self = Instance()) {
        self->sfxSource->volume = self->sfxSourcePitch->volume = volume;
        self->mixer->SetFloat(self->fxVolumeProperty, Decibels(volume));
    }
    Preferences::SetFloat(SfxVolumeKey, volume);
}

void AudioManager::SetMusicVolume(float volume) {
    if (auto self = Instance()) self->ApplyMusicVolume(volume);
    Preferences::SetFloat(MusicVolumeKey, volume);
}

void AudioManager::ApplyMusicVolume(float volume) {
    musicSource->volume = volume;
    mixer->SetFloat(musicVolumeProperty, Decibels(volume));
}

void AudioManager::MuteMusicForAd() {
    const auto self = Instance();
    // Ads may overlap. The first one mutes, and the count makes sure that the music returns only
    // with the last.
    if (self && self->adsPlaying_++ == 0) self->ApplyMusicVolume(0);
}

void AudioManager::RestoreMusicAfterAd() {
    const auto self = Instance();
    // A restore without a matching mute is ignored, so the count never drops below zero.
    if (self && self->adsPlaying_ > 0 && --self->adsPlaying_ == 0) self->ApplyMusicVolume(GetMusicVolume());
}

void AudioManager::PlayEffect(AudioClip AudioManager::* clip) {
    if (auto self = Instance()) self->sfxSource->PlayOneShot((*self).*clip);
}

void AudioManager::PlayButtonClick() {
    Haptics::Play(HapticPulse::SoftImpact);
    PlayEffect(&AudioManager::buttonClip);
}

void AudioManager::PlayOnAvatarDie(float pitch) {
    auto self = Instance();
    if (!self) return;
    // Effects that are played at their normal pitch use the other source, so this change cannot
    // bend them.
    self->sfxSourcePitch->pitch = pitch;
    self->sfxSourcePitch->PlayOneShot(self->onAvatarDie);
}

void AudioManager::PlayNewSong() {
    auto self = Instance();
    if (!self || self->musicSource->IsPlaying() || self->songs.empty()) return;
    self->StartSong(self->songs[Random::Decoration().Range(0, int(self->songs.size()))]);
}

void AudioManager::PlayBossSong() {
    if (auto self = Instance()) self->StartSong(self->bossSong);
}

void AudioManager::StartSong(const AudioClip& song) {
    // The last song's fade may still be running, and would stop this one at its end.
    Tweens::Kill(musicSource);
    Tweens::Volume(musicSource, GetMusicVolume(), FadeSeconds);
    musicSource->clip = song;
    musicSource->loop = true;
    musicSource->Play();
}

void AudioManager::StopSong(bool fade) {
    auto self = Instance();
    if (!self) return;
    const Ref<AudioSource> source = self->musicSource;
    Tweens::Volume(source, 0, FadeSeconds).OnComplete([source] { source->Stop(); });
    // The source falls silent at once, but the tween still runs and brings the volume down to 0,
    // from where StartSong raises it for the next song.
    if (!fade) source->Stop();
}
