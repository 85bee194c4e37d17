#pragma once

#include "engine/Core.h"
#include "engine/motion/Tween.h"

class Rotator;

/// A coin on the board or on a neutral building, for the player's units to pick up.
class Coin : public Component {
public:
    /// A trigger on the coin's own object.
    Ref<Collider> col;
    Ref<Rotator> rot;

    void Collect();

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool collected = false;
};

/// How a coin or a crown is collected: it whirls, rises and then shrinks to `endScale`. Returns the shrinking.
Tween WhirlAway(Object& prize, Ref<Rotator> spinner, Vec3 endScale);
