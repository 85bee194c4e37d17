/*
 * Releases particles in step with elapsed time, moves them every update and paints each as a
 * turned quad. Play restarts the count, OnUpdate calls Emit until as many are out as the elapsed
 * share asks for, and Paint only reads the results. Positions are relative to the rectangle's
 * pivot.
 */
#include "engine/ui/UiParticles.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Painter.h"

namespace {

float Between(Vec2 range) { return Random::Decoration().Range(range.x, range.y); }

} // namespace

// Particles already in the air are kept, so a replay adds to them.
void UiParticles::Play() {
    emitting_ = true;
    elapsed_ = 0;
    emitted_ = 0;
}

void UiParticles::OnEnable() {
    if (playOnEnable) Play();
}

void UiParticles::OnDisable() {
    Stop();
    particles_.clear();
}

void UiParticles::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (emitting_) {
        elapsed_ += seconds;
        // A duration of 0 gives 1 at once, without dividing, so all are let go together. With a
        // count of 24 over 2 seconds, 0.5 seconds gives 0.25, and so 6 particles.
        const float share = elapsed_ < duration ? elapsed_ / duration : 1;
        for (; emitted_ < share * count; ++emitted_) Emit();
        // Looping needs a duration; without one, a full burst would go out every frame.
        if (share >= 1) loop&& duration > 0 ? Play() : Stop();
    }
    for (Particle& particle : particles_) {
        particle.velocity.y -= gravity * seconds;
        // Exponential decay makes the slowing independent of the frame rate: a drag of 3 leaves
        // about 5% of the speed after a second.
        particle.velocity *= std::exp(-drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void UiParticles::Emit() {
    const bool rains = shape == Shape::Rain;
    const Rect area = rectTransform().rect();
    // Straight down is -90 degrees, so rain sets off within 40 degrees of it.
    const float heading = glm::radians(rains ? Between({-130, -50}) : Between({0, 360}));
    particles_.push_back({
        .position = rains ? Vec2(Between({area.min().x, area.max().x}), area.max().y + size.y) : Vec2(0),
        .velocity = Vec2(std::cos(heading), std::sin(heading)) * Between(speed),
        .color = colors.empty() ? Color(1, 1, 1, 1) : colors[emitted_ % colors.size()],
        .size = Between(size),
        .angle = Between({0, 6.3f}),
        .spin = Between({-5, 5}),
        .lifetime = Between(lifetime),
    });
}

void UiParticles::Paint(Painter& painter) {
    for (const Particle& particle : particles_) {
        // Full size for two thirds of its life, then shrinking to nothing: at five sixths the
        // factor is 3 * 1/6 = 0.5.
        const float half = particle.size / 2 * std::min(1.f, 3 * (1 - particle.age / particle.lifetime));
        const Vec2 right = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * half;
        const float flutter = particle.age * 7 + particle.size;
        // A quarter turn from right. For paper the sine passes through zero and changes sign,
        // which looks like a scrap turning over.
        const Vec2 up = Vec2(-right.y, right.x) * (sprite ? 1 : 0.6f * std::sin(flutter));
        const Vec2 sway(shape == Shape::Rain ? 24 * std::sin(flutter * 0.5f) : 0, 0);
        painter.Turned(sprite ? sprite : "kit/rounded", size.y * painter.pixelsPerUnit, particle.position + sway, right,
                       up, particle.color * color);
    }
}
