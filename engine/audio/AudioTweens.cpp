/*
 * Builds tweens from a getter and a setter that read and write one number of the target.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

Tween Tweens::Volume(Ref<AudioSource> source, float to, float seconds) {
    return To(source, [source] { return source->volume; }, [source](float v) { source->volume = v; }, to, seconds);
}

Tween Tweens::MixerParameter(Ref<AudioMixer> mixer, std::string parameter, float decibels, float seconds) {
    // The lambdas hold their own copy of the name, since they run after this returns.
    return To(
        mixer, [=] { return mixer->GetFloat(parameter); }, [=](float v) { mixer->SetFloat(parameter, v); }, decibels,
        seconds);
}
