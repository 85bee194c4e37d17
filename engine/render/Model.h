#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

class Texture;

/// How a model poses for its picture.
struct IconView {
    int size = 256;
    /// Degrees: how far the camera has walked round to the right of the model's front (-z), and how far it looks down.
    /// A figure that faces +z wants a yaw near 180.
    float yaw = 30, pitch = 25;
    TeamColors team{};
    /// Above 1 crops closer.
    float zoom = 1;
};

/// Coloured shapes from `content/models`, baked into meshes once (see docs/models.md). "town/houses#bakery" is the
/// model "bakery" of `content/models/town/houses.json`; "town/well" is short for "town/well#well".
class Model {
public:
    /// A named group, which becomes an object of its own so that it can move.
    struct Part {
        std::string name;
        /// A stock material's name; empty for the usual one.
        std::string material;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        MeshPtr mesh;
        std::vector<Part> parts;
    };

    /// Throws a `ContentError` naming the file, the model and the line at fault.
    static const Model& Load(const std::string& name);
    /// The model in far fewer triangles, for crowds seen from afar. It has the same parts.
    static const Model& LoadCoarse(const std::string& name);
    static bool Exists(const std::string& name);
    /// The models of a file or of every file under a folder; with "", all of them.
    static std::vector<std::string> List(const std::string& fileOrFolder);
    /// Bakes a model written in code, e.g. `{"box 1 2 1 stone", "cone .8 1 team y 2"}`.
    static Model FromLines(const std::vector<std::string>& lines);
    /// A colour of `content/models/palette.json`.
    static Color PaletteColor(const std::string& name);

    /// The model's picture on a transparent ground. It is shared, and costs nothing until it is first drawn.
    static std::shared_ptr<Texture> Icon(const std::string& name, const IconView& view = {});
    /// The picture of any mesh, such as several models put together with `Mesh::Append`.
    static std::shared_ptr<Texture> Icon(MeshPtr mesh, const IconView& view = {});

    /// Everything in one mesh, with the parts at rest.
    MeshPtr mesh;
    Part root;
};

/// Puts a model on an object: a renderer on the object itself, which is returned, and a child for each named part.
Ref<MeshRenderer> AddModel(Object& object, const std::string& name);
/// Makes a child that shows a model, named like the model ("bakery").
Ref<MeshRenderer> AddModelChild(Object& parent, const std::string& name, Vec3 position = Vec3(0), float yaw = 0,
                                float scale = 1);

// These reach every mesh renderer on and under an object, active or not.
void SetTeamColors(Object& object, const TeamColors& team);
void SetTint(Object& object, Color tint);
void SetCastShadows(Object& object, bool cast);
