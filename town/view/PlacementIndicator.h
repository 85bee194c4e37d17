#pragma once

#include "engine/motion/Tween.h"

class WorldSprite;
struct BuildingAchievement;
namespace ZrkTown {
class Building;
}

/// The pulsing footprint that shows where a building will land.
class PlacementIndicator : public Component {
public:
    Ref<WorldSprite> spriteRenderer, pulsingSpriteRenderer;
    float smoothTime = 0.2f, pulseDuration = 0.25f, pulseScale = 0.85f;
    Ease pulseEase = Ease::InOutSine;
    LoopType pulseLoopType = LoopType::Restart;

    /// Does nothing while it is shown.
    void Show(Vec3i size, Vec3 position);
    void Hide();
    void SetSize(Vec3i size);
    void SetPosition(Vec3 position, bool immediate);
    /// Where it is gliding to.
    Vec3 Position() const { return _targetPosition; }

    void OnUpdate() override;

private:
    Vec3 _targetPosition{0}, _velocity{0};
};

/// Stands the building that is selected on the choice screen in the town, without taking any cells.
class BuildingPreviewController : public Component {
public:
    Ref<PlacementIndicator> placementIndicator;

    bool IsShown() const { return object().activeSelf(); }
    void Show(Vec3 position) { object().SetActive(true).SetPosition(position); }
    void Hide();
    Ref<ZrkTown::Building> PreviewBuilding(const BuildingAchievement& achievement);

private:
    Ref<Object> _currentPreview;
};
