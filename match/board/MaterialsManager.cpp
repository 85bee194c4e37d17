/*
 * Builds lookup maps by team from the lists set on the component, and paints highlight markers in
 * a given colour.
 */
#include "match/board/MaterialsManager.h"

#include "engine/render/Renderer.h"

namespace {

RunStatic<Ref<MaterialsManager>> instance;

template <class Fit>
std::map<BuildingTeam, Fit> ByTeam(const std::vector<Fit>& fits) {
    std::map<BuildingTeam, Fit> map;
    // The maps hold copies, so a change to the lists after creation does not reach the lookups.
    for (const Fit& fit : fits)
        if (!map.emplace(fit.team, fit).second) throw std::invalid_argument("a team has two sets of materials");
    return map;
}

} // namespace

Ref<MaterialsManager> MaterialsManager::Instance() { return *instance; }

void MaterialsManager::OnCreate() {
    // A later manager stops here with its maps empty, so a lookup made on it directly throws.
    if (*instance) return;
    *instance = this;
    buildingFits_ = ByTeam(buildings);
    lineFits_ = ByTeam(lines);
}

void SetMaterialColor::SetColor(Color color) {
    for (const auto& [renderer, properties] : matRecolor)
        for (const std::string& property : properties) renderer->material().SetColor(property, color);
}
