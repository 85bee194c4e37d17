/*
 * Turns model names into baked models and those into trees of objects with renderers. Load and
 * LoadCoarse share one cache, which bakes a model at its first request and then returns the same
 * one. AddModel walks the parts of such a model and gives the object and its new children the
 * baked meshes themselves, not copies, so editing a mesh through one object would change the
 * others.
 */
#include "engine/render/Model.h"

#include "engine/Core.h"
#include "engine/render/models/ModelBaker.h"

namespace {

Ref<MeshRenderer> AddPart(Object& object, const Model::Part& part) {
    auto renderer = object.Add<MeshRenderer>();
    renderer->mesh = part.mesh;
    // Parts with a named material cast no shadow; the rest keep the renderer's own defaults.
    if (!part.material.empty()) {
        renderer->sharedMaterial = Material::Shared(part.material);
        renderer->castShadows = false;
    }
    for (const auto& inner : part.parts) {
        Object& child = object.Child(inner.name);
        AddPart(child.SetLocalPosition(inner.position).SetLocalRotation(inner.rotation).SetLocalScale(inner.scale),
                inner);
    }
    return renderer;
}

const Model& Baked(const std::string& name, bool coarse) {
    static std::map<std::pair<std::string, bool>, Model> baked;
    const ModelName place = ModelName::Parse(name);
    // Built from the parsed name, so "town/well" and "town/well#well" share an entry. The coarse
    // form has an entry of its own.
    const std::pair key(place.file + '#' + place.model, coarse);
    if (auto found = baked.find(key); found != baked.end()) return found->second;

    const Json* lines = ModelFile(place.path()).Find(place.model);
    if (!lines) throw ContentError(place.path(), fmt::format("{}: there is no such model", place.model));
    // Nothing is stored if baking throws, so the next request tries again. Map nodes stay put, so
    // references given out earlier remain valid.
    return baked.emplace(key, BakeModel(*lines, place, coarse)).first->second;
}

} // namespace

const Model& Model::Load(const std::string& name) { return Baked(name, false); }

const Model& Model::LoadCoarse(const std::string& name) { return Baked(name, true); }

bool Model::Exists(const std::string& name) {
    const ModelName place = ModelName::Parse(name);
    // The file is looked for first, so a missing one gives false without being opened. True means
    // that the entry is there, not that it bakes without error.
    return Content::Exists(place.path()) && ModelFile(place.path()).Find(place.model);
}

std::vector<std::string> Model::List(const std::string& fileOrFolder) {
    constexpr std::string_view folder = "models/", extension = ".json";
    std::vector<std::string> names;
    for (const std::string& path : Content::List("models")) {
        // Cuts both ends off: "models/town/houses.json" becomes "town/houses".
        const std::string file = path.substr(folder.size(), path.size() - folder.size() - extension.size());
        // The added slash makes "town" match "town/houses" but not "townhall".
        if (!fileOrFolder.empty() && file != fileOrFolder && !file.starts_with(fileOrFolder + '/')) continue;
        if (!ModelFile(path).isObject()) throw ContentError(path, "expected an object");
        for (const std::string& key : ModelFile(path).keys())
            if (key != "colors" && !key.starts_with('_')) names.push_back(file + '#' + key);
    }
    return names;
}

Model Model::FromLines(const std::vector<std::string>& lines) {
    return BakeModel(Json::NewArray({lines.begin(), lines.end()}), {"palette", "a model in code"});
}

Color Model::PaletteColor(const std::string& name) { return ParseModelColor(name); }

Ref<MeshRenderer> AddModel(Object& object, const std::string& name) { return AddPart(object, Model::Load(name).root); }

Ref<MeshRenderer> AddModelChild(Object& parent, const std::string& name, Vec3 position, float yaw, float scale) {
    Object& child = parent.Child(ModelName::Parse(name).model);
    return AddModel(child.SetLocalPosition(position).SetLocalEulerAngles({0, yaw, 0}).SetLocalScale(scale), name);
}

void SetTeamColors(Object& object, const TeamColors& team) {
    for (auto& renderer : object.GetAllInChildren<MeshRenderer>(true)) renderer->team = team;
}

void SetTint(Object& object, Color tint) {
    for (auto& renderer : object.GetAllInChildren<MeshRenderer>(true)) renderer->tint = tint;
}

void SetCastShadows(Object& object, bool cast) {
    for (auto& renderer : object.GetAllInChildren<MeshRenderer>(true)) renderer->castShadows = cast;
}
