#pragma once

#include "engine/Core.h"

class Animator;
class Button;
class Camera;
class Image;
class Label;
class LocalizerText;
class RectTransform;
struct TownProgressInfo;
namespace ZrkTown {
class Building;
}

/// One point of the town's experience, which flashes when it is gained.
class VillagerPip : public Component {
public:
    Ref<Image> activeImage;
    float activatedScale = 1.25f;
    Color activatedColor, activeColor;
    float duration = 0.15f, delay = 0.1f;

    void SetActive(bool isActive);
};

/// The row of pips.
class TownXpController : public Component {
public:
    std::vector<Ref<VillagerPip>> pips;

    void SetXp(int xp);
};

/// The town's name, its population and how near it is to the next level.
class TownInfoController : public Component {
public:
    Event<> OnClick;
    Ref<TownXpController> xpController;
    Ref<Label> maxLevelText;
    Ref<LocalizerText> townName;
    Ref<Label> populationText;
    Ref<Button> button;
    Ref<Animator> animation;
    Ref<Image> levelUpOverlay;
    float overlayFadeDuration = 0.5f;

    void Refresh(const TownProgressInfo& info);
    void SetCurrentLevelProgress(const TownProgressInfo& info);
    void LevelUp();

    void OnCreate() override;
};

/// Says over the town centre how many villagers need a home. Its object stands in the world and its label follows it
/// on the canvas.
class TownCenterUiController : public Component {
public:
    Ref<RectTransform> housingNeedsContainer;
    Ref<LocalizerText> housingNeedsLocalizer;
    /// The bubble that holds the label, and what slides it back on screen when the town centre stands near an edge.
    Ref<RectTransform> housingNeedsBubble, housingNeedsSlide;
    Ref<Camera> worldCamera;
    /// From the object to the point that the label marks.
    Vec3 labelOffset{0};

    void SetHousingNeeds(int count);

    void OnLateUpdate() override;
};

/// The panel that floats over the selected building: its name, and the button that picks it up.
class SelectedBuildingController : public Component {
public:
    Event<Ref<ZrkTown::Building>> onMoveButtonClicked;
    Ref<Button> moveButton;
    Ref<RectTransform> rectTransform;
    Ref<Object> detailsView, movementActiveView;
    Ref<LocalizerText> buildingNameLocalizer;
    /// Holds the name and the sign of a move, and keeps them just over the building's roof, whatever its height and
    /// the zoom, so that they never stand over another building.
    Ref<RectTransform> overRoof;

    /// Leaves it hidden.
    void Construct(Camera& worldCamera);
    void SelectBuilding(Ref<ZrkTown::Building> building, bool forceMoveMode);

    void OnLateUpdate() override;

private:
    void ShowMovement(bool moving);
    /// How far the top of the building stands above the point that the panel marks, in the panel's units.
    float RoofHeight(Vec2 anchor) const;

    Ref<Camera> _worldCamera;
    Ref<ZrkTown::Building> _building;
};
