/*
 * Applies a region's look to islands, props and water, and finds the region that a level belongs
 * to. Regions follow one another in stretches of equal length and start over after the last.
 */
#include "world/progressmap/ProgressMapDatas.h"

#include "engine/render/Renderer.h"
#include "world/progressmap/MapNode.h"
#include "world/regions/RegionsManager.h"

void ProgressMapRegionDatas::SetIslsand(const NodeEnvironment& island) const {
    for (const auto& part : island.IslandPart()) {
        // Goes through the part's own material, so islands that share one are not recoloured
        // together.
        if (!m_ShaderColorValue.empty()) part->material().SetColor(m_ShaderColorValue, m_ColorIsland);
        if (m_TextureIsland && !m_ShaderTextureValue.empty())
            part->material().SetTexture(m_ShaderTextureValue, m_TextureIsland);
    }
    if (island.m_Cliff) island.m_Cliff->tint = m_ColorCliff;
}

void ProgressMapRegionDatas::CreateProps(Object& anchor) const {
    RandomGenerator& random = Random::Decoration();
    const float yaw = m_RandomRot ? random.Range(0.f, 360.f) : 0;
    Object& prop = *Instantiate(m_EnvironmentObjects, anchor.position(), Euler({0, yaw, 0}), anchor);
    // Multiplies the template's own scale, so a factor of 1 leaves the prop at its original size.
    prop.SetLocalScale(prop.localScale() * random.Range(m_ScaleMultiplyBetween.x, m_ScaleMultiplyBetween.y));
}

void ProgressMapRegionDatas::SetWaterMat(Renderer& water) const { water.sharedMaterial = m_WaterMaterial; }

void ProgressMapRegionDatas::LoadRegionLevel() const { RegionsManager::Instance()->LoadEnvironment(m_RegionInGame); }

const ProgressMapRegionDatas& ProgressMapDatas::RegionOf(int level) const {
    // A stretch below 1 counts as 1, which avoids dividing by zero. With 5 levels a region and 3
    // regions, level 17 gives 3 and wraps to the first.
    return _RegionDatas.at(size_t(Wrap(level / std::max(_NextRegionEvery, 1), std::ssize(_RegionDatas))));
}
