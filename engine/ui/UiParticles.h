#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"

/// Confetti and sparkles on a canvas. They move in real time, so also over a paused game.
class UiParticles : public Graphic {
public:
    /// `Burst` throws them out from the pivot; `Rain` drops them from the top edge of the rectangle.
    enum class Shape { Burst, Rain };

    UiParticles() { raycastTarget = false; }

    Shape shape = Shape::Burst;
    /// Without a sprite, they are tumbling scraps of paper.
    Sprite sprite;
    std::vector<Color> colors;
    int count = 24;
    /// They are let go evenly over this many seconds.
    float duration = 0;
    bool loop = false, playOnEnable = false;
    /// Ranges, from x to y.
    Vec2 speed{300, 900}, size{30, 70}, lifetime{0.5f, 0.9f};
    float gravity = 600, drag = 3;

    void Play();
    /// Lets no more go; those in the air finish.
    void Stop() { emitting_ = false; }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }

    void Paint(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float size, angle, spin, lifetime, age = 0;
    };

    void Emit();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0;
    int emitted_ = 0;
};
