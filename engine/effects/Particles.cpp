/*
 * Emits, ages and removes particles. `AdvanceAll` steps the components that are awake; `Advance`
 * ages what is there and lets `Emit` decide on births, which `Spawn` carries out. A particle keeps
 * its birth state and only its age changes, as its place is worked out when drawing. `Play` and
 * `OnEnable` wake a component, and it goes back to sleep at the first step that finds nothing
 * playing.
 */
#include "engine/effects/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/effects/ParticleEffect.h"

namespace {

RunStatic<ActiveList<Particles>> enabledParticles;

constexpr float FullTurn = 2 * Pi;
// The limit is for one component, not for all of them together.
constexpr size_t MostParticles = 2000;

float Between(float min, float max) { return Random::Decoration().Range(min, max); }
float Draw(Emitter::Range range) { return Between(range.min, range.max); }

/// Evenly within `degrees` of `direction`.
Vec3 WithinCone(Vec3 direction, float degrees) {
    // Drawing the height evenly between the cone's edge and its tip spreads the directions evenly
    // over that part of the sphere; drawing the angle instead would crowd the middle. 180 degrees
    // covers the whole sphere. `direction` must be a unit vector, and so is the result.
    const float height = Between(std::cos(glm::radians(degrees)), 1), around = Between(0, FullTurn);
    // The helper axis changes for a nearly vertical direction, since the cross product of parallel
    // vectors is zero and cannot be normalised.
    const Vec3 right =
        glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    const Vec3 side = right * std::cos(around) + glm::cross(direction, right) * std::sin(around);
    return direction * height + side * std::sqrt(std::max(0.f, 1 - height * height));
}

/// Where in the emitter's shape a particle is born, and which way is outward from there.
std::pair<Vec3, Vec3> Birthplace(const Emitter& emitter) {
    const float around = Between(0, FullTurn);
    const Vec3 level(std::cos(around), 0, std::sin(around)), anyWay = WithinCone({0, 1, 0}, 180);
    switch (emitter.shape) {
    case Emitter::Shape::Point: break;
    // The cube root fills the volume evenly: half the radius holds an eighth of the volume, and
    // `cbrt(1/8)` is 1/2.
    case Emitter::Shape::Sphere: return {anyWay * emitter.radius * std::cbrt(Between(0, 1)), anyWay};
    case Emitter::Shape::Ring: return {level * emitter.radius, level};
    // The square root does the same for an area, so a quarter of the particles fall within half
    // the radius.
    case Emitter::Shape::Disc: return {level * emitter.radius * std::sqrt(Between(0, 1)), level};
    case Emitter::Shape::Box:
        // `box` is the full size, centred on the origin. Outward is a random level direction here,
        // whatever the place in the box.
        return {emitter.box * Vec3{Between(-0.5f, 0.5f), Between(-0.5f, 0.5f), Between(-0.5f, 0.5f)}, level};
    }
    return {Vec3(0), anyWay};
}

std::string ShortName(const std::string& effect) { return effect.substr(effect.find_last_of("/#") + 1); }

} // namespace

Ref<Particles> AddParticles(Object& parent, const std::string& effect, Vec3 localPosition) {
    Object& child = parent.Child(ShortName(effect));
    child.SetLocalPosition(localPosition);
    // Nothing plays yet; the caller starts it or sets `playOnEnable`.
    auto particles = child.Add<Particles>();
    particles->SetEffect(effect);
    return particles;
}

Ref<Particles> PlayParticles(const std::string& effect, Vec3 position, Color tint, float scale) {
    auto particles = Object::Create(ShortName(effect)).Add<Particles>();
    particles->object().SetPosition(position);
    particles->object().SetLocalScale(Vec3(scale));
    particles->tint = tint;
    particles->destroyWhenDone = true;
    // Must come before `Play`, because setting an effect stops emission.
    particles->SetEffect(effect);
    particles->Play();
    return particles;
}

void Particles::SetEffect(const std::string& name) { SetEffect(ParticleEffect::Load(name)); }

void Particles::SetEffect(const ParticleEffect& effect) {
    // Living particles point to emitters of the old effect, so they have to go when it is
    // replaced.
    effect_ = &effect;
    Stop();
    Clear();
}

void Particles::Play() {
    if (!effect_ || !enabled() || !object().activeInHierarchy() || (effect_->loop && emitting_)) return;
    // `played_` lets `Advance` tell an effect that has ended from one that has not begun, which
    // `destroyWhenDone` must not destroy.
    emitting_ = played_ = true;
    // A time of 0 also makes `Emit` forget the last position, so a replay elsewhere draws no trail
    // from the old place.
    time_ = 0;
    if (isLive()) Wake();
}

float Particles::duration() const {
    if (!effect_) return 0;
    float longest = effect_->duration;
    if (effect_->loop) return longest;
    // Takes the latest possible end. With a duration of 2, a steady emitter with a delay of 0.5
    // and lives up to 1 gives 3.5.
    for (const Emitter& emitter : effect_->emitters)
        longest = std::max(longest, emitter.delay + (emitter.rate > 0 ? effect_->duration : 0) + emitter.life.max);
    return longest;
}

void Particles::Advance(float seconds) {
    if (std::exchange(justEnabled_, false) && playOnEnable) Play();
    if (!IsPlaying()) {
        if (destroyWhenDone && std::exchange(played_, false)) Destroy(object());
        // Most effects wait for their moment, and there is nothing to do for them until it comes.
        return Sleep();
    }
    // Ageing comes before emission, since new particles already get their age at the end of this
    // step and would otherwise be aged twice.
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // `Emit` divides by `seconds`, so a paused frame must not reach it.
    if (emitting_ && seconds > 0) Emit(seconds);
}

void Particles::Wake() {
    // `awake_` makes repeated calls harmless: the entry is added once and removed once.
    if (!std::exchange(awake_, true)) enabledParticles->Add(*this, stepEntry_);
}

void Particles::Sleep() {
    if (std::exchange(awake_, false)) enabledParticles->Remove(stepEntry_);
}

void Particles::Emit(float seconds) {
    const Vec3 position = object().position();
    if (time_ == 0) lastPosition_ = position;
    bool moreToCome = effect_->loop || time_ + seconds < effect_->duration;

    for (const Emitter& emitter : effect_->emitters) {
        // The emitter's own time, negative until its delay is over.
        const double from = time_ - emitter.delay, to = from + seconds;
        // Each is born at its own moment of the frame, where the object was then, so a fast trail has no gaps.
        auto spawnEvery = [&](double period, double end, int count) {
            // Births fall at multiples of `period`, from `from` up to but not including `to`, so
            // one exactly on the border belongs to the next step and is neither lost nor doubled.
            // With a period of 0.1 and a step from 0.25 to 0.45, they are at 0.3 and 0.4, with
            // ages 0.15 and 0.05; the older one is placed three quarters of the way back to the
            // last position.
            for (double n = std::max(0., std::ceil(from / period)); n * period < std::min(to, end); ++n) {
                const auto age = float(to - n * period);
                for (int i = 0; i < count; ++i) Spawn(emitter, glm::mix(position, lastPosition_, age / seconds), age);
            }
        };
        // Without a loop, the period and end of 1 leave only the moment 0, hence a single burst.
        // In a loop it repeats once each duration.
        if (emitter.burst > 0) spawnEvery(effect_->loop ? effect_->duration : 1, effect_->loop ? to : 1, emitter.burst);
        if (emitter.rate > 0) spawnEvery(1. / emitter.rate, effect_->loop ? to : effect_->duration, 1);
        // A delayed emitter keeps the effect going past its duration: until its burst has been
        // reached, or until its own stretch of emission is over.
        moreToCome = moreToCome || to <= (emitter.rate > 0 ? effect_->duration : 0);
    }
    // Changed only after the loop, because each emitter must see the same start time and last
    // position.
    time_ += seconds;
    lastPosition_ = position;
    emitting_ = moreToCome;
}

void Particles::Spawn(const Emitter& emitter, Vec3 origin, float age) {
    // Births beyond the limit are dropped, not put off.
    if (particles_.size() >= MostParticles) return;
    const auto [place, outward] = Birthplace(emitter);
    Particle particle{
        .emitter = &emitter,
        .position = emitter.offset + place * shapeScale,
        .velocity =
            WithinCone(emitter.direction, emitter.spread) * Draw(emitter.speed) + outward * Draw(emitter.outward),
        .tumbleAxis = WithinCone({0, 1, 0}, 180),
        .age = age,
        .life = Draw(emitter.life),
        .scale = 1,
        .size = Draw(emitter.size),
        .angle = glm::radians(Draw(emitter.angle)),
        .spin = glm::radians(Draw(emitter.spin)),
        .flip = glm::radians(Draw(emitter.flip)),
        .phase = Between(0, FullTurn),
        .color = emitter.colors.empty() ? Color{1, 1, 1, 1}
                                        : emitter.colors[Random::Decoration().Range(0, int(emitter.colors.size()))],
    };
    // Fixes the particle in the world, so later moves of the object do not carry it along. An
    // object at scale 2 doubles its speed, size and gravity, but not its life. A local particle
    // stays in the object's space and ignores `origin`.
    if (!emitter.local) {
        particle.scale = std::abs(object().worldScale().x);
        particle.position = origin + object().rotation() * (particle.position * object().worldScale());
        particle.velocity = object().rotation() * particle.velocity * particle.scale;
    }
    // One that would already have died within this step is never stored, which also rules out a
    // life of 0.
    if (age < particle.life) particles_.push_back(particle);
}

void Particles::OnEnable() {
    Renderer::OnEnable();
    // Even without an effect it needs one step, in which `Advance` looks at `playOnEnable`.
    Wake();
    // Its effect and options may be set only after it has been added to a live object.
    justEnabled_ = true;
}

void Particles::OnDisable() {
    Renderer::OnDisable();
    Sleep();
    Stop();
    Clear();
}

void Particles::AdvanceAll() {
    const float scaled = Time::Delta(), unscaled = Time::UnscaledDelta();
    enabledParticles->ForEach(
        [=](Particles& particles) { particles.Advance(particles.unscaledTime ? unscaled : scaled); });
}
