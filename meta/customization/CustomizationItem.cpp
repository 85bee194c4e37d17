/*
 * Chooses the material for a unit's skin by team and puts it on the main renderer and its limbs,
 * at once and again a frame later.
 */
#include "meta/customization/CustomizationItem.h"

void CustomizationItem::SetTeam(BuildingTeam team) {
    Team = team;
    // Only the first call may record this: from then on the renderer carries a team's material,
    // not the skin's own.
    if (!std::exchange(painted_, true)) originalMat = rend->sharedMaterial;
    const auto entry = std::ranges::find(materialMaps, team, &MaterialMap::team);
    matChoice = entry == materialMaps.end() ? originalMat : entry->mat;
    Paint();
    // An unarmed unit still carries its sword and shield, hidden, and a hidden object runs no routines.
    if (object().activeInHierarchy()) StartRoutine(PaintNextFrame());
}

void CustomizationItem::EnableShadows(bool on) {
    rend->castShadows = on;
    for (const auto& limb : limbs) limb->castShadows = on;
}

void CustomizationItem::SetSkinMeshGuide(const Renderer& guide) { object().SetParent(guide.object(), false); }

void CustomizationItem::Paint() {
    rend->sharedMaterial = matChoice;
    for (const auto& limb : limbs) limb->sharedMaterial = matChoice;
}

Routine CustomizationItem::PaintNextFrame() {
    co_await NextFrame();
    Paint();
}
