#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/render/Model.h"

/// Where a model is written down.
struct ModelName {
    /// Takes "town/houses#bakery" or "town/well" apart.
    static ModelName Parse(const std::string& name);

    std::string path() const { return "models/" + file + ".json"; }

    std::string file, model;
};

/// The parsed file at a path below `content/`; each is read once.
const Json& ModelFile(const std::string& path);

/// Turns lines and groups into meshes. Colours and other models are looked up in `owner`'s file, if it has one, and
/// errors name it.
Model BakeModel(const Json& lines, const ModelName& owner, bool coarse = false);
/// Reads a colour as a model's line would, without a file of its own.
Color ParseModelColor(const std::string& text);
