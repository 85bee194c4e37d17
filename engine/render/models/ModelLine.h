#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// The words of a line that pass down from a group to the shapes in it.
struct ShapeStyle {
    std::optional<float> crease, glow, gloss, bevel;
    std::optional<int> sides;
    /// The model is being baked in its coarse form, and whether this shape is then left out.
    bool coarse = false, fine = false;

    /// This style, with whatever it leaves open taken from `outer`.
    ShapeStyle Within(const ShapeStyle& outer) const;
};

/// One line of a model, taken apart (see docs/models.md).
struct ModelLine {
    /// Throws `std::invalid_argument`, saying what is wrong.
    static ModelLine Parse(std::string_view text);

    /// Both are empty in a group's first line.
    std::string shape, use;
    std::vector<float> numbers;

    ShapeStyle style;
    std::string color;
    std::map<std::string, std::string> recolors;
    std::optional<int> steps;
    float taper = 1, jitter = 0;
    int seed = 0;
    bool mid = false;

    std::string name, material;
    /// Where each copy goes in the parent.
    std::vector<Mat4> copies;
};
