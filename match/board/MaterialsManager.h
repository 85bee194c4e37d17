#pragma once

#include <map>

#include "engine/Core.h"
#include "engine/render/Material.h"

class Renderer;
enum class BuildingTeam;

/// The materials of each team's buildings and lines. Asking for a team that it lacks throws `std::out_of_range`.
class MaterialsManager : public Component {
public:
    struct BuildingMaterialFit {
        BuildingTeam team;
        MaterialPtr lightMat, darkMat;
        Color selectorColor;
    };
    struct MaterialFit {
        BuildingTeam team;
        MaterialPtr mat;
    };

    /// The first manager that was created, for as long as it lives.
    static Ref<MaterialsManager> Instance();

    std::vector<BuildingMaterialFit> buildings;
    std::vector<MaterialFit> lines;

    const BuildingMaterialFit& GetBuildingFit(BuildingTeam team) const { return buildingFits_.at(team); }
    const MaterialFit& GetLineFit(BuildingTeam team) const { return lineFits_.at(team); }

    void OnCreate() override;

private:
    std::map<BuildingTeam, BuildingMaterialFit> buildingFits_;
    std::map<BuildingTeam, MaterialFit> lineFits_;
};

/// Recolours a highlight marker.
class SetMaterialColor : public Component {
public:
    struct MaterialRecolor {
        Ref<Renderer> meshRenderers;
        std::vector<std::string> shaderNameId;
    };

    std::vector<MaterialRecolor> matRecolor;

    void SetColor(Color color);
};
