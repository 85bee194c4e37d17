#pragma once

#include "engine/Core.h"
#include "engine/render/Renderer.h"

enum class BuildingTeam;

/// A head, body, sword or shield as a unit wears it, painted in its team's colours.
class CustomizationItem : public Component {
public:
    struct MaterialMap {
        BuildingTeam team;
        MaterialPtr mat;
    };

    BuildingTeam Team{};
    Ref<MeshRenderer> rend;
    /// The pieces of a body that move by themselves; they are painted along with `rend`.
    std::vector<Ref<MeshRenderer>> limbs;
    std::vector<MaterialMap> materialMaps;
    MaterialPtr originalMat, matChoice;

    /// A team without an entry gets the material that the skin came with.
    void SetTeam(BuildingTeam team);
    void EnableShadows(bool on);
    /// Makes the skin move with the part of a figure that `guide` draws.
    void SetSkinMeshGuide(const Renderer& guide);

private:
    void Paint();
    Routine PaintNextFrame();

    bool painted_ = false;
};
