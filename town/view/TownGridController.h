#pragma once

#include "engine/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

class Town;

/// Tells the grid's shader which cells are free, and the ground's which belong to the build area. Each mask has a pixel
/// for every cell inside a black border.
class TownGridController : public Component {
public:
    MaterialPtr gridMaterial, groundMaterial;
    float displayAlpha = 0.5f;
    std::string alphaProp = "_Alpha", buildMaskProp = "_BuildMask", buildMaskScaleProp = "_GridScale";
    float duration = 0.25f;

    void Construct(const Town& town);
    void UpdateBuildMask();
    void UpdateRadiusMask();
    void Refresh();
    void Display(bool shouldDisplay, bool animate);

private:
    void ConstructMasks();

    Ref<const Town> _town;
    TexturePtr _buildMask, _radiusMask;
};
