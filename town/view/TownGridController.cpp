/*
 * Turns the town's cells into two mask textures, one for the grid material and one for the ground
 * material, and fades the grid in and out. Construct keeps the town, makes the masks to its size
 * and paints them, in that order. Nothing here watches the town, so a change to its cells shows
 * only after the matching update or Refresh.
 */
#include "town/view/TownGridController.h"

#include "engine/motion/RenderTweens.h"
#include "town/model/Town.h"

namespace {
// Writes one byte for each cell, x running fastest, and leaves the outermost pixels untouched.
// `isWhite` gets cell coordinates, so cell (0, 0) lands on pixel (1, 1).
void Paint(Texture& mask, auto isWhite) {
    const int width = mask.width() - 2, depth = mask.height() - 2;
    std::vector<uint8_t> rows;
    rows.reserve(size_t(width * depth));
    for (int z = 0; z < depth; ++z)
        for (int x = 0; x < width; ++x) rows.push_back(isWhite(x, z) ? 255 : 0);
    mask.SetPixels(1, 1, width, depth, rows);
}
} // namespace

void TownGridController::Construct(const Town& town) {
    _town = town;
    ConstructMasks();
    Refresh();
}

void TownGridController::ConstructMasks() {
    // One more pixel on each edge for the border: a town of 20 by 20 cells gets masks of 22 by 22,
    // and a pixel is 1/22 of the width.
    const Vec3i size = _town->Size() + 2;
    _buildMask = Texture::Create(size.x, size.z, TextureFormat::R8);
    _buildMask->name = "BuildMask";
    _buildMask->filterMode = FilterMode::Point;
    _radiusMask = Texture::Create(size.x, size.z, TextureFormat::R8);
    _radiusMask->name = "RadiusMask";

    const float pixel = 1.f / float(size.x);
    for (const MaterialPtr& material : {gridMaterial, groundMaterial}) {
        material->SetFloat(buildMaskScaleProp, pixel);
        material->SetVector("_BuildMaskOffset", {pixel, pixel, 0, 0});
    }
    gridMaterial->SetTexture(buildMaskProp, _buildMask);
    groundMaterial->SetTexture("_RadiusMask", _radiusMask);
}

void TownGridController::UpdateBuildMask() {
    Paint(*_buildMask, [&town = *_town](int x, int z) { return town.IsValidPosition(x, z); });
}

void TownGridController::UpdateRadiusMask() {
    Paint(*_radiusMask, [&town = *_town](int x, int z) { return town.IsWithinBuildRadius(x, z); });
}

void TownGridController::Refresh() {
    UpdateBuildMask();
    UpdateRadiusMask();
}

void TownGridController::Display(bool shouldDisplay, bool animate) {
    const float alpha = shouldDisplay ? displayAlpha : 0;
    // A fade still running would overwrite the alpha set below.
    Tweens::Kill(this);
    if (animate)
        Tweens::MaterialFloat(this, gridMaterial, alphaProp, alpha, duration);
    else
        gridMaterial->SetFloat(alphaProp, alpha);
}
