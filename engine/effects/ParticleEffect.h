#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core.h"

class Mesh;
class Texture;

/// One kind of particle in an effect: when and where it appears, how it moves and how it looks. docs/motion.md
/// explains each key.
struct Emitter {
    /// Each particle draws its own value between the two.
    struct Range {
        float min = 0, max = 0;

        void Read(const Json& json);
    };
    enum class Shape { Point, Sphere, Ring, Disc, Box };
    enum class Facing { Camera, Ground, Velocity };

    /// A lit piece that tumbles or, without one, the sprite at `uv` in the atlas.
    std::shared_ptr<Mesh> mesh;
    Vec4 uv{0};
    bool additive = false;
    Facing facing = Facing::Camera;
    float stretch = 1;
    bool tinted = true;

    int burst = 0;
    float rate = 0, delay = 0;
    Range life{1, 1};

    Shape shape = Shape::Point;
    float radius = 0;
    Vec3 box{0}, offset{0};
    bool local = false;

    Range speed, outward;
    Vec3 direction{0, 1, 0};
    float spread = 0, gravity = 0, drag = 0, sway = 0;
    std::optional<float> floor;

    Range size{1, 1}, angle, spin, flip;
    std::vector<Color> colors, colorOverLife;
    std::vector<float> sizeOverLife, alphaOverLife;

    void Read(const Json& json);
    FIELDS(additive, stretch, tinted, burst, rate, delay, life, radius, box, offset, local, speed, outward, direction,
           spread, gravity, drag, sway, floor, size, angle, spin, flip, colors, colorOverLife, sizeOverLife,
           alphaOverLife)
};

/// Emitters that play together, from `content/particles`. "stock#dust" is the effect "dust" of `stock.json`; "rain" is
/// short for "rain#rain".
struct ParticleEffect {
    /// Throws a `ContentError` naming the file and the key at fault.
    static const ParticleEffect& Load(const std::string& name);
    /// Every effect of every file.
    static std::vector<std::string> List();
    void Read(const Json& json);

    /// Seconds for which it emits, or after which a loop repeats its bursts.
    float duration = 0;
    bool loop = false;
    std::vector<Emitter> emitters;
};

/// The pictures of `content/particles/sprites` in one texture, so that all particles can share a draw call.
namespace ParticleSprites {

const std::shared_ptr<Texture>& Atlas();
/// Left, bottom, right and top of a sprite in the atlas; empty if there is none of that name.
std::optional<Vec4> Find(std::string_view name);

} // namespace ParticleSprites
