#pragma once

#include "engine/Core.h"

/// Moves its object under gravity and forces, without turning it. A solid collider on the same object stops it against
/// other solid colliders.
class Rigidbody : public Component {
public:
    float mass = 1;
    /// The share of its speed that it loses a second.
    float drag = 0;
    /// From 0 to 1: how much of its speed into a surface comes back out.
    float bounciness = 0;
    bool useGravity = true;
    /// Moved only by the game; other bodies meet it as they would a wall.
    bool isKinematic = false;
    Vec3 velocity{0};

    /// Pushes throughout the next fixed step.
    void AddForce(Vec3 force) { force_ += force; }
    void AddImpulse(Vec3 impulse) { velocity += impulse * InverseMass(); }
    /// Zero for a body that nothing can push.
    float InverseMass() const { return isKinematic || mass <= 0 ? 0 : 1 / mass; }

    /// The engine's fixed step.
    static void MoveAll(float seconds);
    static bool AnyEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ActiveList<Rigidbody>::Entry entry_;
    Vec3 force_{0};
};
