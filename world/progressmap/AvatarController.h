#pragma once

#include "engine/Core.h"

class Animator;
class Particles;

/// The player's character on the progress map. It runs from node to node, vanishes into a brawl, and comes out of it
/// dancing or flying backwards.
class AvatarController : public Component {
public:
    /// On the model, which is a child so that it can be hidden.
    Ref<Animator> m_AvatarAnimator;
    Ref<Particles> m_FightParticles;

    bool IsFight() const { return m_IsFight; }
    void SetIsFight(bool fight);
    bool IsDance() const { return m_Dance; }
    void SetIsDance(bool dance);

    // Both keep the character at its height.
    void MoveTo(Vec3 position, float speed, Action callback = {});
    void ExpulseCharacterTo(Vec3 position, float speed, Action callback = {});

private:
    Vec3 AtOwnHeight(Vec3 position) const { return WithY(position, object().position().y); }
    float SecondsTo(Vec3 destination, float speed) const;

    bool m_IsFight = false, m_Dance = false;
};
