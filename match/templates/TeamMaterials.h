#pragma once

#include "engine/render/DrawList.h"

enum class BuildingTeam;

/// What one team is painted with, from `content/tables/TeamColors.json`.
struct TeamMaterials {
    static const TeamMaterials& Of(BuildingTeam team);

    TeamColors colors;
    Color selectorColor;
    /// For a `TeamRenderer`: walls and clothes, and windows.
    MaterialPtr light, dark;
    /// For the ribbon of a connection.
    MaterialPtr line;
};
