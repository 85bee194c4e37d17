/*
 * Small components that turn a click, an enabling, a template's event or a collision into a play
 * of their cue, and one that moves the listener along with a target.
 */
#include "foundation/audio/AudioPlayers.h"

#include "engine/physics/Physics.h"
#include "engine/ui/Controls.h"
#include "foundation/audio/AudioData.h"

namespace {
void PlayFrom(const Object& object, AudioData& cue, bool sound2D) {
    sound2D ? cue.Play() : cue.Play(object.position());
}
} // namespace

void AudioListenerFollow::SetTarget(Ref<Object> target) {
    _target = target;
    // Without a target there is nothing to follow, so updates stop until a later call brings one.
    SetEnabled(bool(target));
}

void AudioListenerFollow::OnUpdate() {
    if (_target)
        object().SetPosition(_target->position()).SetRotation(_target->rotation());
    else
        SetEnabled(false);
}

void AudioPlayerOnClick::OnCreate() {
    _button = Get<Button>();
    _button->OnClick.Add(this, [this] { audioData->Play(); });
}

void AudioPlayerOnEnable::OnEnable() { PlayFrom(object(), *audioData, sound2D); }

void AudioPlayerOnUse::OnUse() { PlayFrom(object(), *audioData, sound2D); }

void AudioPlayerRigidbodyHit::OnCollisionEnter(const Collision& collision) {
    const float speedSqr = glm::dot(collision.relativeVelocity, collision.relativeVelocity);
    if (speedSqr < minSpeedSqr) return;
    // The speeds stay squared, which saves a root. With bounds of 25 and 125, a hit of 75 gives a
    // force of 0.5, and volumes from 0.25 to 1 then play it at 0.625.
    const float force = InverseLerp(audioData->minSpeedSqr, audioData->maxSpeedSqr, speedSqr);
    audioData->Play(collision.point, Lerp(audioData->minVolume, audioData->volume, force));
}
