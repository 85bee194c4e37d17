#pragma once

#include "engine/Core.h"

/// Water or lava, from `shore` outward.
struct RegionSea {
    float shore = 0, height = 0, waveSpeed = 1;
    Color shallow, deep, foam;

    FIELDS(shore, height, waveSpeed, shallow, deep, foam)
};

/// A landscape, as written in `content/regions`. Everything in it is laid out by its distance from the board.
struct RegionDesign {
    /// A contour of the land, which runs right round the board.
    struct Contour {
        float distance = 0, height = 0;
        Color color;
        /// The face from the contour before this one is a crisp cliff of this one colour.
        bool cliff = false;

        FIELDS(distance, height, color, cliff)
    };
    /// Models strewn between two distances, wherever they hide nothing of the board.
    struct Scatter {
        std::vector<std::string> models;
        Vec2 distance, scale{1};
        /// Attempts for every hundred square units; crowded spots are passed over.
        float density = 1;
        /// The share of its width that each keeps to itself.
        float spacing = 0.8f;
        /// How far either way from facing the player it may be turned.
        float turn = 180;
        bool shadows = true;

        FIELDS(models, distance, scale, density, spacing, turn, shadows)
    };
    /// A model at a place of its own.
    struct Landmark {
        std::string model;
        Vec2 at;
        float yaw = 0, scale = 1;

        FIELDS(model, at, yaw, scale)
    };

    int seed = 0;
    std::vector<Contour> land;
    /// Patches multiply the land's colour; the alpha of the other two is their strength.
    Color patches, ripples = Color::Clear, veins = Color::Clear;
    std::optional<RegionSea> sea;
    std::vector<Landmark> landmarks;
    std::vector<Scatter> scatter;
    /// A particle effect that drifts over everything.
    std::string weather;
    std::optional<Color> sunColor, skyColor, bounceColor;

    FIELDS(seed, land, patches, ripples, veins, sea, landmarks, scatter, weather, sunColor, skyColor, bounceColor)
};
