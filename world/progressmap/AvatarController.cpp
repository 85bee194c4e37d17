/*
 * Moves the character by tweens on its object and matches them with clips on the model's animator.
 * Fighting and dancing exclude each other, as switching one on switches the other off. Both
 * journeys report their end through an optional callback.
 */
#include "world/progressmap/AvatarController.h"

#include "engine/effects/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"

namespace {
constexpr float TurnSeconds = 0.25f;
}

void AvatarController::SetIsFight(bool fight) {
    m_IsFight = fight;
    m_AvatarAnimator->SetActive(!fight);
    if (!fight) return m_FightParticles->Stop();
    m_FightParticles->Play();
    // The calls between the two setters end after one step, since passing false does not call
    // back.
    SetIsDance(false);
}

void AvatarController::SetIsDance(bool dance) {
    m_Dance = dance;
    m_AvatarAnimator->SetActive(dance);
    if (!dance) return m_AvatarAnimator->SetTrigger("Idle");
    m_AvatarAnimator->Play("Dance");
    SetIsFight(false);
}

float AvatarController::SecondsTo(Vec3 destination, float speed) const {
    // A speed of zero or less gives no travel time; otherwise 10 units at speed 5 take 2 seconds.
    return speed > 0 ? Distance(object().position(), destination) / speed : 0;
}

void AvatarController::MoveTo(Vec3 position, float speed, Action callback) {
    const Vec3 destination = AtOwnHeight(position);
    Tweens::Sequence(object())
        .Append(Tweens::LookAt(object(), destination, TurnSeconds))
        .AppendCallback([this] { m_AvatarAnimator->Play("Run"); })
        .Append(Tweens::Move(object(), destination, SecondsTo(destination, speed)).Eased(Ease::Linear))
        .OnComplete([this, callback = std::move(callback)] {
            m_AvatarAnimator->Play("Idle");
            // Called after the idle clip, so a fight or dance begun there is not overridden by it.
            if (callback) callback();
        });
}

void AvatarController::ExpulseCharacterTo(Vec3 position, float speed, Action callback) {
    const Vec3 destination = AtOwnHeight(position), here = object().position();
    // Faces the point opposite the destination, so the flight goes backwards. With no distance
    // there is no direction to take.
    if (destination != here) object().LookAt(here + (here - destination));
    m_AvatarAnimator->Play("Death 0");
    Tweens::Move(object(), destination, SecondsTo(destination, speed))
        .Eased(Ease::OutCubic)
        .OnComplete([this, callback = std::move(callback)] {
            m_AvatarAnimator->SetTrigger("Idle");
            Tweens::Rotate(object(), {0, 180, 0}, TurnSeconds);
            if (callback) callback();
        });
}
