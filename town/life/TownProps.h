#pragma once

#include "engine/Core.h"
#include "engine/render/Renderer.h"

namespace ZrkTown {
class Building;

/// Turns its object: a mill's sails, a carousel.
class Rotate : public Component {
public:
    /// Degrees a second.
    Vec3 eulerAngles{0};
    Space space = Space::Self;

    void OnUpdate() override { object().Rotate(eulerAngles * Time::Delta(), space); }
};
} // namespace ZrkTown

/// The paving around a footprint. Its picture shows a footprint of 2 by 2, whose middle cell repeats to fit any other.
class RoadSprite : public Renderer {
public:
    /// In cells, along x and z from the object.
    Vec2i size{1};

    void Submit(DrawList& list) override;
};

/// Lays one of several roads around a building.
class RoadPlacement : public Component {
public:
    Ref<ZrkTown::Building> building;
    Ref<RoadSprite> roadSprite;
    std::vector<MaterialPtr> roadSpritesAssets;

    void OnStart() override { CreateRoad(); }

private:
    void CreateRoad();
};

/// How far around a prop is kept clear of buildings, for whoever dresses the scene.
class TownCulling : public Component {
public:
    int radius = 1;
};

/// For a scene's control that moves a fresh save on by a level.
class LevelIncrementer : public Component {
public:
    void IncrementLevel() {
        Preferences::SetInt("CurrentLevel", SaturatingAdd(Preferences::GetInt("CurrentLevel"), 1));
    }
};

/// For a scene's control that leads to another scene.
class SceneLoader : public Component {
public:
    void LoadScene(const std::string& sceneName) { Scenes::Load(sceneName); }
};
