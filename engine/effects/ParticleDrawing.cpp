/*
 * Turns live particles into quads and meshes for the draw list. `Submit` walks them through
 * `ForEachSample`, which has `SampleOf` work out each one from its birth state and its age;
 * `Bounce` or `Fly` gives the motion in closed form. Nothing here changes a particle, so drawing
 * twice, or not at all, leaves the effect as it was. `Sides` then gives a sprite the two half
 * edges that the quad needs.
 */
#include <algorithm>
#include <cmath>

#include "engine/effects/ParticleEffect.h"
#include "engine/effects/Particles.h"
#include "engine/render/Model.h"

namespace {

// Both materials are white over the same atlas, so a sprite's colour comes from its sample alone.
struct SpriteMaterials {
    MaterialPtr blended = Material::Unlit({1, 1, 1, 1}, ParticleSprites::Atlas());
    MaterialPtr additive = Material::Additive({1, 1, 1, 1}, ParticleSprites::Atlas());
};
RunStatic<SpriteMaterials> materials;

/// The value at `t`, from 0 to 1, of values spread evenly over a life.
template <class T>
T OverLife(const std::vector<T>& values, float t, T otherwise) {
    if (values.empty()) return otherwise;
    // With values 1, 3, 0 and `t` 0.75, `place` is 1.5, so the result lies halfway from 3 to 0, at
    // 1.5. At `t` 1 both indices stop at the last value.
    const float place = t * float(values.size() - 1);
    const size_t before = std::min(size_t(place), values.size() - 1);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - float(before));
}

/// Follows a fall through a few bounces on a level floor. Returns for how long, in effect, it has been travelling
/// sideways and spinning, which each bounce slows.
float Bounce(Vec3& position, Vec3& velocity, float gravity, float floor, float age) {
    constexpr float Rebound = 0.4f, Slide = 0.5f;
    // Needs `gravity` above zero, since it divides by it. A start below the floor counts as on it.
    float height = std::max(0.f, position.y - floor), rising = velocity.y, pace = 1, travelled = 0;
    for (int bounce = 0; bounce < 3 && age > 0; ++bounce) {
        // Each pass is one flight, up to its landing or until `age` runs out. From rest at height
        // 5 under gravity 10, the landing comes after 1 s at speed 10 and the rebound leaves at 4.
        // At age 1.4, 0.4 s of the second flight are used: the height is 0.8 and `travelled` is 1
        // + 0.4 * 0.5 = 1.2.
        const float landingSpeed = std::sqrt(rising * rising + 2 * gravity * height);
        const float flight = std::min(age, (rising + landingSpeed) / gravity);
        age -= flight;
        travelled += flight * pace;
        height += (rising - gravity * flight / 2) * flight;
        // Rounding can leave a finished flight slightly under the floor.
        height = std::max(0.f, height);
        // Time left over means that it has landed, so it rebounds; otherwise it is still in the
        // air and this is its speed there. After the third landing no more flight is added, so the
        // piece stays put and stops turning.
        rising = age > 0 ? landingSpeed * Rebound : rising - gravity * flight;
        if (age > 0) pace *= Slide;
    }
    position = {position.x + velocity.x * travelled, floor + height, position.z + velocity.z * travelled};
    velocity = {velocity.x * pace, rising, velocity.z * pace};
    return travelled;
}

void Fly(Vec3& position, Vec3& velocity, float gravity, float drag, float age) {
    const Vec3 pull(0, -gravity, 0);
    // The formula below divides by `drag`, so almost none is treated as a plain parabola.
    if (drag < 0.01f) {
        position += (velocity + pull * age / 2.f) * age;
        velocity += pull * age;
        return;
    }
    // Drag makes the velocity approach `terminal`, and `left` is the share of the difference that
    // remains. With gravity 10 and drag 2 the fall tends to 5 units a second.
    const Vec3 terminal = pull / drag;
    const float left = std::exp(-drag * age);
    position += terminal * age + (velocity - terminal) * (1 - left) / drag;
    velocity = terminal + (velocity - terminal) * left;
}

} // namespace

// The order matters: motion and sway are worked out in the space that the particle was born in,
// and only then is a local one moved into the world.
Particles::Sample Particles::SampleOf(const Particle& particle) const {
    const Emitter& emitter = *particle.emitter;
    Vec3 position = particle.position, velocity = particle.velocity;
    // `Spawn` and `Advance` keep only particles whose age is below their life, so `t` stays under
    // 1.
    const float gravity = emitter.gravity * particle.scale, t = particle.age / particle.life;
    float turning = particle.age;
    // Only a downward pull can use the floor, and `Bounce` takes no account of `drag`. The floor's
    // height is in the particle's own space, which is the object's for a local emitter.
    if (emitter.floor && gravity > 0)
        turning = Bounce(position, velocity, gravity, *emitter.floor, particle.age);
    else
        Fly(position, velocity, gravity, emitter.drag, particle.age);

    // The sway grows over the first half second, so a particle still starts at its birthplace; at
    // age 0.25 it has half its reach. The random `phase` keeps neighbours out of step.
    if (emitter.sway != 0) {
        const float swing = particle.phase + 4 * particle.age;
        position += Vec3(std::sin(swing), 0, std::cos(0.7f * swing)) *
                    (emitter.sway * particle.scale * std::min(1.f, 2 * particle.age));
    }
    float size = particle.size * particle.scale * OverLife(emitter.sizeOverLife, t, 1.f);
    // Local particles are born with a scale of 1 and take the object's present scale here; the
    // others already carry the scale that they were born with.
    if (emitter.local) {
        position = object().TransformPoint(position);
        velocity = object().rotation() * velocity;
        size *= std::abs(object().worldScale().x);
    }
    Color color = particle.color * OverLife(emitter.colorOverLife, t, Color{1, 1, 1, 1});
    color.a *= OverLife(emitter.alphaOverLife, t, 1.f);
    // No flip must give exactly 0, which leaves the sprite at full height. Otherwise it starts
    // from `phase`, so that the pieces do not turn over together.
    const float flip = particle.flip == 0 ? 0 : particle.phase + particle.flip * turning;
    return {&emitter, position, velocity, size, particle.angle + particle.spin * turning, flip, particle.tumbleAxis,
            color};
}

void Particles::ForEachSample(const std::function<void(const Sample&)>& visit) const {
    // Also protects `effect_`, which may be null only while there are no particles.
    if (particles_.empty()) return;
    const Color shade = sharedMaterial ? tint * sharedMaterial->color() : tint;
    // Going through all the particles once for each emitter keeps the drawing order that of the
    // emitters, though births of different emitters are mixed in `particles_`.
    for (const Emitter& emitter : effect_->emitters) {
        for (const Particle& particle : particles_) {
            if (particle.emitter != &emitter) continue;
            Sample sample = SampleOf(particle);
            if (emitter.tinted) sample.color = sample.color * shade;
            if (sample.size > 0) visit(sample);
        }
    }
}

std::pair<Vec3, Vec3> Particles::Sample::Sides(Vec3 right, Vec3 up) const {
    float turn = angle;
    // Turns the sprite's up axis along the velocity as seen on this plane, in place of `angle`.
    // Moving straight along `right` gives a quarter turn, so up comes to point along `right`.
    if (emitter->facing == Emitter::Facing::Velocity)
        turn = std::atan2(-glm::dot(velocity, right), glm::dot(velocity, up));
    const float cosine = std::cos(turn) * size / 2, sine = std::sin(turn) * size / 2;
    // `cos(flip)` narrows the height to nothing at a quarter turn and then makes it negative,
    // which shows the picture upside down.
    return {right * cosine + up * sine, (up * cosine - right * sine) * emitter->stretch * std::cos(flip)};
}

void Particles::Submit(DrawList& list) {
    const Viewpoint& view = list.viewpoint();
    ForEachSample([&](const Sample& sample) {
        const Emitter& emitter = *sample.emitter;
        // A mesh tumbles about its own axis, so facing, stretch, flip and `uv` have no effect on
        // it.
        if (emitter.mesh) {
            const Mat4 transform =
                Compose(sample.position, glm::angleAxis(sample.angle, sample.tumbleAxis), Vec3(sample.size));
            list.AddMesh(emitter.mesh, Material::Shared("lit"), transform, sample.color);
            return;
        }
        const auto [right, up] = emitter.facing == Emitter::Facing::Ground ? sample.Sides({1, 0, 0}, {0, 0, 1})
                                                                           : sample.Sides(view.right, view.up);
        // Brought toward the eye along its line of sight, so that the ground and walls do not slice through it.
        const Vec3 toEye = view.orthographic ? -view.forward : glm::normalize(view.position - sample.position);
        // The lift grows with the sprite: one of size 2 comes 0.8 closer. Those on the ground stay
        // at their own height.
        const float lift = emitter.facing == Emitter::Facing::Ground ? 0 : sample.size * 0.4f;
        list.AddQuad(emitter.additive ? materials->additive : materials->blended, sample.position + toEye * lift, right,
                     up, sample.color, emitter.uv);
    });
}
