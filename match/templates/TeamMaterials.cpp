/*
 * Turns the team colour table into one finished set of materials per team and hands the sets out
 * by team. The table is walked while `AllTeams` is constructed, and lookups then only read the
 * map.
 */
#include "match/templates/TeamMaterials.h"

#include "engine/Core.h"
#include "match/board/BuildingTeam.h"

namespace {

struct TeamPalette {
    BuildingTeam team{};
    Color light, dark, selector;

    FIELDS(team, light, dark, selector)
};

MaterialPtr Paint(MaterialPtr material, Color color, Color dark) {
    material->SetColor(color);
    material->SetColor("_DarkColor", dark);
    return material;
}

struct AllTeams {
    std::map<BuildingTeam, TeamMaterials> materials;

    AllTeams() {
        for (const auto& [team, light, dark, selector] : Asset<std::vector<TeamPalette>>("tables/TeamColors")) {
            const MaterialPtr line = Material::Create("connection", Blend::Alpha);
            // Under the shadows of the units that run along it.
            line->queue = RenderQueue::Decal - 1;
            line->state.cull = Cull::Off;
            line->SetColor(light);
            // Assignment by key lets a later row for the same team replace an earlier one. The
            // dark material shades toward black: a channel of 0.8 becomes 0.44.
            materials[team] = {{light, dark},
                               selector,
                               Paint(Material::Lit(), light, dark),
                               Paint(Material::Lit(), dark, Lerp(dark, Color::Black, 0.45f)),
                               line};
        }
    }
};

RunStatic<AllTeams> allTeams;

} // namespace

// `at` throws for a team that has no row in the table.
const TeamMaterials& TeamMaterials::Of(BuildingTeam team) { return allTeams->materials.at(team); }
