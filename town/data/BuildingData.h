#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"

/// A kind of resident: `content/town/characters/NAME.json`.
struct TownCharacterData {
    std::string name, model;
    /// World units a second.
    float walkSpeed = 0.5f;
    FIELDS(model, walkSpeed)

    static const TownCharacterData& Load(std::string_view name);
};

/// What a building's scene object is made from. Positions count from the middle of its footprint.
struct BuildingDesign {
    struct Effect {
        std::string effect;
        Vec3 at{0};
        float scale = 1;
        FIELDS(effect, at, scale)
    };
    /// Somebody who strolls between these points for as long as the building stands.
    struct Walker {
        std::string character;
        std::vector<Vec3> waypoints;
        FIELDS(character, waypoints)
    };

    std::string model;
    /// Degrees a second about their own axes, for parts of the model by name.
    std::map<std::string, Vec3> spin;
    std::vector<Effect> effects;
    std::vector<Walker> walkers;
    FIELDS(model, spin, effects, walkers)
};

/// A kind of town building: `content/town/buildings/NAME.json`. docs/town.md describes the file.
struct BuildingData {
    std::string name;
    /// A localisation id.
    std::string title = "Building Name";
    Sprite icon;
    BuildingDesign design;
    /// The footprint in cells; y is not used.
    Vec3i size{1, 1, 1};
    /// How many villagers it houses.
    int experience = 0;
    bool moveable = true;
    bool isUnique = false;
    /// Who walks out of it when it is placed, if anybody.
    const TownCharacterData* characterData = nullptr;

    /// Lives until the run ends. Throws a ContentError when there is no such building.
    static const BuildingData& Load(std::string_view name);

    const std::string& Id() const { return name; }
    void Read(const Json& json);
};
