/*
 * Puts together units and towers for display, and names the tower models that real buildings use
 * as well. A unit is a normal avatar that is turned round and dressed, while a tower is only a
 * stack of models.
 */
#include "match/templates/Showpieces.h"

#include "match/board/Avatar.h"
#include "match/board/TeamRenderer.h"
#include "match/templates/MatchTemplates.h"
#include "match/templates/TeamMaterials.h"
#include "meta/customization/CustomizationManager.h"

Ref<Avatar> AddStandingUnit(Object& parent, BuildingTeam team, const AvatarCustomizaion& look, Vec3 position) {
    const Ref<Avatar> unit = Instantiate(AvatarTemplate(), parent);
    unit->object().SetLocalPosition(position).SetLocalEulerAngles({0, 180, 0});
    unit->team = team;
    unit->SetVisual(team, look);
    return unit;
}

AvatarCustomizaion EquippedLook() {
    // The manager is dereferenced unchecked, so it must exist before this is called.
    const CustomizationManager& skins = *CustomizationManager::Instance();
    return {skins.HeadCustomization->equippedId, skins.BodyCustomization->equippedId,
            skins.SwordCustomization->equippedId, skins.ShieldCustomization->equippedId};
}

Object& AddTower(Object& parent, BuildingTeam team, BuildingType type, int floors, Vec3 position) {
    const TeamMaterials& paint = TeamMaterials::Of(team);
    Object& tower = parent.Child("Tower").SetLocalPosition(position);
    float height = 0;
    // Places a piece at the current height and returns the top of its mesh. Windows ignore that
    // result, so they share the height of their walls. With a base 1 tall and two floors of 0.5,
    // the floors stand at 1 and 1.5 and the roof at 2.
    const auto add = [&](const std::string& piece, const MaterialPtr& material) {
        const auto renderer =
            AddTeamModel(tower.Child(piece).SetLocalPosition({0, height, 0}), TowerModel(type, piece));
        renderer->sharedMaterial = material;
        return renderer->mesh->bounds().max.y;
    };

    add("windows", paint.dark);
    height += add("base", paint.light);
    for (int floor = 0; floor < floors; ++floor) {
        add("floor_windows", paint.dark);
        height += add("floor", paint.light);
    }
    add("roof", paint.light);
    return tower;
}

std::string TowerModel(BuildingType type, std::string_view piece) {
    constexpr std::array kinds{"regular", "defense", "attack", "both"};
    // The type's number is the index, so this list must keep the enum's order; at() throws beyond
    // it.
    return fmt::format("match/towers#{}_{}", kinds.at(size_t(type)), piece);
}
