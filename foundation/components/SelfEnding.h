#pragma once

#include "engine/scene/Component.h"

class Particles;

/// Destroys its object a while after it starts.
class Destroyer : public Component {
public:
    float time = 0;

    void OnStart() override { Destroy(object(), time); }
};

/// Deactivates its object once its effect has had time to play, which is what returns it to an item pool.
class ParticleDisabler : public Component {
public:
    /// That of its own object, unless given.
    Ref<Particles> _particleSystem;

    void OnCreate() override;
    void OnEnable() override;

private:
    float _duration = 0;
};
