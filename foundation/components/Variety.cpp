/*
 * Draws random values that make copies of one object differ.
 */
#include "foundation/components/Variety.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/render/Renderer.h"

void RandomAnimationSpeed::OnStart() {
    Invoke(Random::Decoration().Range(initDelay.x, initDelay.y), [this] {
        // The animator is tested when the wait ends, so one that is unset by then is passed over.
        if (_animator) _animator->speed = Random::Decoration().Range(minMaxSpeed.x, minMaxSpeed.y);
    });
}

void RandomMeshPicker::OnEnable() {
    // An empty list leaves the current mesh in place.
    if (!meshes.empty()) filter->mesh = meshes[Random::Decoration().Range(0, int(meshes.size()))];
}
