#pragma once

#include "engine/Core.h"
#include "engine/render/Material.h"

class MeshRenderer;
class Particles;
class Renderer;
class WorldLabel;
struct ProgressMapRegionDatas;

/// The island under a node, which its region colours and plants.
class NodeEnvironment : public Component {
public:
    std::vector<Ref<Renderer>> m_IslandPart;
    Ref<MeshRenderer> m_Cliff;
    std::vector<Ref<Object>> m_PropsPosition;

    const std::vector<Ref<Renderer>>& IslandPart() const { return m_IslandPart; }
    const std::vector<Ref<Object>>& PropsPosition() const { return m_PropsPosition; }
    void ClearProps();
};

/// A place on a node for one of several towers.
class SlotLevelBuilding : public Component {
public:
    std::vector<Ref<Renderer>> lightColors, darkColors;
    std::vector<Ref<Object>> objects;

    /// Picks a tower anew, and paints them all.
    void Init(const MaterialPtr& light, const MaterialPtr& dark);
};

/// One level on the progress map: a numbered castle, red until the level is won and blue after.
class MapNode : public Component {
public:
    std::vector<Ref<SlotLevelBuilding>> m_SlotLevelBuildings;
    Ref<Renderer> m_BaseRenderer;
    std::vector<Template<NodeEnvironment>> m_Island;
    Ref<Particles> m_UnlockParticles;
    Ref<WorldLabel> m_LevelText;

    /// Null for a node without islands.
    const ProgressMapRegionDatas* RegionDatas() const { return m_RegionDatas; }
    Ref<NodeEnvironment> Environment() const { return m_Environment; }

    void UpdateNode(int level);
    void SetColorNode(bool unlocked);
    void UnlockLevel();
    void LockLevel() { SetColorNode(false); }
    void BumpNode(float duration, float strength, int vibrato, Action callback = {});

private:
    void RaiseIsland();

    const ProgressMapRegionDatas* m_RegionDatas = nullptr;
    Ref<NodeEnvironment> m_Environment;
    int m_Level = 0;
};
