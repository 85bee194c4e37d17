#pragma once

#include "engine/motion/Tween.h"

class AudioMixer;
class AudioSource;

namespace Tweens {
/// The target is the source.
Tween Volume(Ref<AudioSource> source, float to, float seconds);
/// The target is the mixer, which outlives scenes.
Tween MixerParameter(Ref<AudioMixer> mixer, std::string parameter, float decibels, float seconds);
} // namespace Tweens
