/*
 * Turns a skin's type and id into a model name, and from that makes a template, an icon or a
 * finished object ready for `SetTeam`.
 */
#include "meta/customization/templates/SkinTemplates.h"

#include "engine/render/Model.h"
#include "match/board/BuildingTeam.h"
#include "match/board/TeamRenderer.h"
#include "match/templates/TeamMaterials.h"
#include "meta/customization/CustomizationItem.h"

// "Head" and "head_bear" give "Customization/Head#head_bear".
std::string SkinModel(const std::string& type, const std::string& id) { return "Customization/" + type + "#" + id; }

Template<CustomizationItem> SkinTemplate(const std::string& type, const std::string& id) {
    const std::string model = SkinModel(type, id);
    // Loading here makes a missing model fail when the template is requested, not later when it is
    // used.
    Model::Load(model);
    return {"Customization/" + type + "/" + id, [model](Object& root) { return BuildSkin(root, model); }};
}

Sprite SkinIcon(const std::string& type, const std::string& id) {
    IconView view{.yaw = 160, .pitch = 12};
    MeshPtr mesh = Model::Load(SkinModel(type, id)).mesh;
    if (type == "Sword") {
        // Laid corner to corner, a sword fills its picture.
        const MeshPtr tilted = Mesh::Create();
        // The tilt goes into a new mesh, which leaves the loaded one upright.
        tilted->Append(*mesh, Compose(Vec3(0), Euler(0, 0, 40), Vec3(1)));
        mesh = tilted;
    }
    return Model::Icon(mesh, view);
}

Ref<CustomizationItem> BuildSkin(Object& root, const std::string& model) {
    auto item = root.Add<CustomizationItem>();
    item->rend = AddTeamModel(root, model, TeamRenderer::CrowdDistance);
    // The first `SetTeam` records this as the original material, so a team without an entry below,
    // such as NONE, gets it.
    item->rend->sharedMaterial = TeamMaterials::Of(BuildingTeam::NONE).light;
    for (const auto& piece : root.GetAllInChildren<MeshRenderer>())
        if (piece != item->rend) item->limbs.push_back(piece);
    for (BuildingTeam team : {BuildingTeam::BLUE, BuildingTeam::RED, BuildingTeam::GREEN, BuildingTeam::YELLOW})
        item->materialMaps.push_back({team, TeamMaterials::Of(team).light});
    // Must follow the collection of limbs, as it goes through that list.
    item->EnableShadows(false);
    return item;
}
