/*
 * Scatters props along the four sides of the plate once, then draws them each frame from the
 * plate's current position and size. Plant stores each prop relative to its side, not in world
 * space, which lets Submit move them outward as the plate grows without planting again.
 */
#include "town/view/Shore.h"

#include "engine/Core.h"
#include "engine/render/Model.h"

// Adds to the props already planted. `longestSide` should cover the largest plate, as no prop is
// placed beyond its ends. A belt needs at least one model, since `at` throws on an empty list.
void Shore::Plant(const ShoreDesign& design, float longestSide) {
    // The same coast on every visit.
    RandomGenerator random(11);
    for (const ShoreDesign::Belt& belt : design.belts) {
        std::vector<MeshPtr> meshes;
        for (const std::string& model : belt.models) meshes.push_back(Model::Load(model).mesh);
        const int places = FloorToInt(Ratio(longestSide, belt.spacing));
        // Consecutive places go round the four sides. With a longest side of 40 and a spacing of 4
        // there are 10 places a side; place 13 is slot 3 of side 1, turned by 90 degrees, and lies
        // between -7.2 and -4.8 along it.
        for (int place = 0; place < 4 * places; ++place) {
            if (random.Value() > belt.density) continue;
            // The fields are filled in the order written, so the random draws are too. Reordering
            // or adding a draw changes the rest of the coast.
            props_.push_back({.mesh = meshes.at(size_t(random.Range(0, int(meshes.size())))),
                              .side = Euler(0, 90.f * float(place % 4), 0),
                              .rotation = Euler(0, random.Range(0.f, 360.f), 0),
                              .along = (float(place / 4) + random.Range(0.2f, 0.8f)) * belt.spacing - longestSide / 2,
                              .out = random.Range(belt.distance.x, belt.distance.y),
                              .height = belt.height,
                              .scale = random.Range(belt.scale.x, belt.scale.y),
                              .bob = belt.bob,
                              .castShadows = belt.castShadows});
        }
    }
}

void Shore::OnLateUpdate() {
    seaMaterial->SetVector("_Island", Vec4(XZ(plate->position()), plate->localScale().x / 2, 0));
}

void Shore::Submit(DrawList& list) {
    const float half = plate->localScale().x / 2;
    const Vec3 middle = plate->position();
    for (const Prop& prop : props_) {
        // The plate's half is a whole number at rest, so the one place between two sizes is where they sprout.
        const float grown = Clamp01(half + 1 - std::ceil(std::abs(prop.along)));
        if (grown <= 0) continue;
        // The position along the side shifts the phase, so neighbours do not rise and fall
        // together.
        const float swell = prop.bob * std::sin(float(Time::Now()) * 1.3f + prop.along);
        const Vec3 place = middle + prop.side * Vec3(prop.along, prop.height + swell, half + prop.out);
        list.AddMesh(prop.mesh, Material::Shared("lit"), Compose(place, prop.rotation, Vec3(prop.scale * grown)),
                     Color::White, {}, prop.castShadows);
    }
}
