#pragma once

#include "engine/Core.h"

class Hexsphere;

/// How the planet is laid out: `content/tables/Planet.json`. Saves hold tile ids, so `detailLevel` and `homeTile` must
/// stay as they were shipped.
struct PlanetData {
    /// One tile group.
    struct Terrain {
        /// The group covers the tiles that lie lower than this, on a scale from 0 to 1, and are in no earlier group.
        float below = 0;
        /// Of a raised tile and of a flat one.
        Color color, flatColor;
        /// A share of the radius; 0 stays flat.
        float height = 0;
        int pathCost = 1;
        std::vector<std::string> props;
        float propChance = 0;
        FIELDS(below, color, flatColor, height, pathCost, props, propChance)
    };

    int detailLevel = 4;
    float radius = 20;
    int seed = 0;
    int homeTile = 0;
    std::vector<Terrain> groups;
    /// Degrees between the first two towers, and the most that the gap grows to further out.
    float firstTowerGap = 10, towerGap = 30;
    FIELDS(detailLevel, radius, seed, homeTile, groups, firstTowerGap, towerGap)
};

/// Seas, land, woods and towers, with the player's home tile already taken and turned toward -z.
Ref<Hexsphere> BuildPlanet(Object& root, const PlanetData& data);

/// The scene "HexMapScene".
void BuildHexMapScene();
