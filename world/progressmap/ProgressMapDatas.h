#pragma once

#include "engine/Core.h"
#include "engine/render/Material.h"

class MapNode;
class NodeEnvironment;
class Renderer;

/// How one stretch of the progress map looks, and the landscape that its matches are played in.
struct ProgressMapRegionDatas {
    /// What the prop template, the texture and the water material are made from.
    struct Art {
        std::vector<std::string> props;
        std::string ground;
        Color shallow, deep, foam;
        float waveSpeed = 1, glow = 0;

        FIELDS(props, ground, shallow, deep, foam, waveSpeed, glow)
    };

    /// A `RegionsManager::VisualRegion`.
    int m_RegionInGame = 0;
    Template<> m_EnvironmentObjects;
    bool m_RandomRot = true;
    Vec2 m_ScaleMultiplyBetween{1};
    /// The material properties that take the colour and the texture; an empty one is left alone.
    std::string m_ShaderColorValue = "_Color", m_ShaderTextureValue = "_MainTex";
    Color m_ColorIsland, m_ColorCliff;
    std::shared_ptr<Texture> m_TextureIsland;
    MaterialPtr m_WaterMaterial;
    Art art;

    FIELDS(m_RegionInGame, m_RandomRot, m_ScaleMultiplyBetween, m_ShaderColorValue, m_ColorIsland, m_ColorCliff,
           m_ShaderTextureValue, art)

    void SetIslsand(const NodeEnvironment& island) const;
    void CreateProps(Object& anchor) const;
    void SetWaterMat(Renderer& water) const;
    void LoadRegionLevel() const;
};

/// The shape of the road and the poses of camera and character, from `content/tables/ProgressMap.json`. The scene adds
/// the templates.
struct ProgressMapDatas {
    static ProgressMapDatas& Shipped() { return Asset<ProgressMapDatas>("tables/ProgressMap"); }

    Template<MapNode> _Nodes;
    /// One unit long, along its z axis.
    Template<> _Road;

    /// Levels built on each side of the player's.
    int _RangeLevelGeneration = 1;
    int _SpacingX = 0, _SpacingY = 1;
    /// How far the road swings to the left, at even levels, and to the right.
    Vec2 _MultiplicatorOffsetLeftRight{1};
    float _NodeRotRight = 0, _NodeRotLeft = 0;
    int _NodeGroupRange = 1;
    /// Stretches the step into the first node of a group, sideways and forward.
    Vec2 _MultiplicatorChangeGroup{1};

    /// How many levels back the camera is when the game opens.
    int _NodeDifferenceAtStart = 0;
    float _DelayBeforeFocusAtStart = 1, _TransitionDuration = 1;
    Vec3 _TargetNodePositionOffset{0}, _TargetNodeLargePositionOffset{0};
    Vec3 _TargetNodeRotationOffset{0}, _TargetNodeLargeRotationOffset{0};
    int _DefaultFov = 60, _LargeFov = 60;
    Vec3 _ShopPositionOffset{0}, _ShopRotationOffset{0};

    Vec3 _AvatarPositionOffset{0}, _AvatarRotationOffset{0};
    float _AvatarSpeed = 1;

    int _NextRegionEvery = 1;
    std::vector<ProgressMapRegionDatas> _RegionDatas;

    FIELDS(_RangeLevelGeneration, _SpacingX, _SpacingY, _MultiplicatorOffsetLeftRight, _NodeRotRight, _NodeRotLeft,
           _NodeGroupRange, _MultiplicatorChangeGroup, _NodeDifferenceAtStart, _DelayBeforeFocusAtStart,
           _TransitionDuration, _TargetNodePositionOffset, _TargetNodeLargePositionOffset, _TargetNodeRotationOffset,
           _TargetNodeLargeRotationOffset, _DefaultFov, _LargeFov, _ShopPositionOffset, _ShopRotationOffset,
           _AvatarPositionOffset, _AvatarRotationOffset, _AvatarSpeed, _NextRegionEvery, _RegionDatas)

    bool StartsGroup(int level) const { return Wrap(level, _NodeGroupRange) == 0; }
    const ProgressMapRegionDatas& RegionOf(int level) const;
};
