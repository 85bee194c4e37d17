/*
 * Builds a tree of renderers that mirrors the parts of a model, and draws each with its team's
 * colours. Every renderer holds a near and a far mesh and picks one anew each time it is
 * submitted.
 */
#include "match/board/TeamRenderer.h"

#include "engine/Core.h"
#include "engine/render/Model.h"

namespace {

// Walks both forms of the model in step. The far one must have at least as many inner parts at
// each level, or `at` throws; names and poses come from the near one.
Ref<MeshRenderer> AddPart(Object& object, const Model::Part& part, const Model::Part& farPart, float farDistance) {
    auto renderer = object.Add<TeamRenderer>();
    renderer->mesh = part.mesh;
    renderer->farMesh = farPart.mesh;
    renderer->farDistance = farDistance;
    for (size_t i = 0; i < part.parts.size(); ++i) {
        const Model::Part& inner = part.parts[i];
        Object& child = object.Child(inner.name);
        child.SetLocalPosition(inner.position).SetLocalRotation(inner.rotation).SetLocalScale(inner.scale);
        AddPart(child, inner, farPart.parts.at(i), farDistance);
    }
    return renderer;
}

} // namespace

void TeamRenderer::Submit(DrawList& list) {
    const Mat4& transform = object().worldMatrix();
    const Viewpoint& view = list.viewpoint();
    // Column 3 of the matrix is the position, and the length of column 1 is the scale along y.
    // With a `farDistance` of 28, an object at scale 0.5 changes over beyond 14 units.
    const bool isFar =
        !view.orthographic && Distance(view.position, Vec3(transform[3])) > farDistance * Length(Vec3(transform[1]));
    // A `farDistance` of 0 means that there is no far form, though `isFar` is then true at almost
    // any distance.
    const MeshPtr& shown = isFar && farDistance > 0 ? farMesh : mesh;
    if (!shown) return;

    const TeamColors colors =
        sharedMaterial ? TeamColors{sharedMaterial->color(), sharedMaterial->GetColor("_DarkColor")} : team;
    list.AddMesh(shown, Material::Shared("lit"), transform, tint, colors, castShadows);
}

Ref<MeshRenderer> AddTeamModel(Object& object, const std::string& name, float farDistance) {
    const Model& model = Model::Load(name);
    // Without a far distance the model serves as its own far form, so that AddPart has a matching
    // tree to walk.
    return AddPart(object, model.root, (farDistance > 0 ? Model::LoadCoarse(name) : model).root, farDistance);
}
