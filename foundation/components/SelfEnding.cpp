/*
 * Reads the effect's duration at creation, then starts a timer of that length at each enabling.
 */
#include "foundation/components/SelfEnding.h"

#include "engine/effects/Particles.h"

void ParticleDisabler::OnCreate() {
    if (!_particleSystem) _particleSystem = Get<Particles>();
    _duration = _particleSystem->duration();
}

void ParticleDisabler::OnEnable() {
    Invoke(_duration, [this] { SetActive(false); });
}
