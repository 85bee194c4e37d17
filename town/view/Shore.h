#pragma once

#include "engine/core/Fields.h"
#include "engine/render/Renderer.h"

/// What grows and floats around the town's island: `content/town/shore.json`.
struct ShoreDesign {
    /// A line of things along every side.
    struct Belt {
        std::vector<std::string> models;
        /// From the plate's edge outward, at least and at most; likewise their scale.
        Vec2 distance{0}, scale{1};
        float height = 0, spacing = 1;
        /// The share of its places that are taken.
        float density = 1;
        /// How far they rise and fall on the waves.
        float bob = 0;
        bool castShadows = false;
        FIELDS(models, distance, scale, height, spacing, density, bob, castShadows)
    };
    std::vector<Belt> belts;
    FIELDS(belts)
};

/// Draws the trees, rocks and boats around the plate, and tells the sea where the coast is. Everything moves out with
/// the plate as it grows, and more comes into view at the ends.
class Shore : public Renderer {
public:
    Ref<Object> plate;
    MaterialPtr seaMaterial;

    void Plant(const ShoreDesign& design, float longestSide);

    void OnLateUpdate() override;
    void Submit(DrawList& list) override;

private:
    struct Prop {
        MeshPtr mesh;
        /// Turns +z toward its side.
        Quat side, rotation;
        float along, out, height, scale, bob;
        bool castShadows;
    };

    std::vector<Prop> props_;
};
