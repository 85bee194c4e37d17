#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Core.h"
#include "engine/render/Renderer.h"

struct Emitter;
struct ParticleEffect;

/// Plays an effect from `content/particles` where its object is, turned and scaled with it. A particle's whole path is
/// fixed at its birth and only worked out when it is drawn, so an unseen effect costs next to nothing. Being disabled
/// stops it and clears it.
class Particles : public Renderer {
public:
    /// One particle as it is to be seen now, in world space.
    struct Sample {
        const Emitter* emitter;
        Vec3 position, velocity;
        /// `angle` and `flip` are radians about the line of sight and about the sprite's own x axis.
        float size, angle, flip;
        Vec3 tumbleAxis;
        Color color;

        /// From its centre to its right and to its top edge, when drawn on the plane of these two unit vectors.
        std::pair<Vec3, Vec3> Sides(Vec3 right, Vec3 up) const;
    };

    /// Plays whenever it is enabled, without a call of `Play`.
    bool playOnEnable = false;
    bool unscaledTime = false;
    /// Destroys its object once it has played to its end.
    bool destroyWhenDone = false;
    /// Multiplies the colour of the emitters that are `tinted`, as does the colour of `sharedMaterial` if there is one.
    Color tint{1, 1, 1, 1};
    /// Stretches the shapes that particles are born in, without changing their size or speed.
    Vec3 shapeScale{1};

    void SetEffect(const std::string& name);
    /// `effect` must outlive this component.
    void SetEffect(const ParticleEffect& effect);

    /// Starts from the beginning, leaving earlier particles to finish; a loop that is emitting just goes on. Does
    /// nothing on an inactive object.
    void Play();
    /// Emits no more; the particles that are out finish their lives.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    /// Still emitting, or with particles alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    /// Seconds from `Play` until the last particle is gone; for a loop, one round of it.
    float duration() const;
    int particleCount() const { return int(particles_.size()); }

    /// Emitter by emitter, in the order in which they are drawn.
    void ForEachSample(const std::function<void(const Sample&)>& visit) const;
    void Submit(DrawList& list) override;

    void Advance(float seconds);
    /// The engine's step, once a frame.
    static void AdvanceAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// As it was born: in world space, or in the object's if its emitter is `local`.
    struct Particle {
        const Emitter* emitter;
        Vec3 position, velocity, tumbleAxis;
        float age, life, scale, size, angle, spin, flip, phase;
        Color color;
    };

    void Emit(float seconds);
    void Spawn(const Emitter& emitter, Vec3 origin, float age);
    Sample SampleOf(const Particle& particle) const;
    /// In the frame's list while it is enabled and has something to do.
    void Wake();
    void Sleep();

    ActiveList<Particles>::Entry stepEntry_;
    const ParticleEffect* effect_ = nullptr;
    std::vector<Particle> particles_;
    double time_ = 0;
    bool emitting_ = false, played_ = false, justEnabled_ = false, awake_ = false;
    Vec3 lastPosition_{0};
};

/// Makes a child, named like the effect, that plays it when told to.
Ref<Particles> AddParticles(Object& parent, const std::string& effect, Vec3 localPosition = Vec3(0));
/// Plays an effect once at a place in the world, on an object that then destroys itself.
Ref<Particles> PlayParticles(const std::string& effect, Vec3 position, Color tint = {1, 1, 1, 1}, float scale = 1);
