#pragma once

#include "foundation/screens/UIViewController.h"
#include "town/data/BuildingAchievement.h"

class Animator;
class Button;
class Image;
class Label;
class LocalizerText;
class Toggle;
struct TownBuildingChoiceProgressionData;

/// One building on offer.
class BuildingButtonController : public Component {
public:
    Ref<Toggle> toggle;
    Ref<Image> buildingIcon;
    Ref<LocalizerText> buildingName;
    Ref<Label> housingText;
    Ref<Animator> animator;

    /// The callback comes whenever the button is switched on.
    void Construct(const BuildingAchievement& achievement, std::function<void(const BuildingAchievement&)> callback);
    void SetSelected(bool selected);

    void OnDisable() override;
};

/// Offers a building from each of several loot tables. Its parameter is the game level, an `int`.
class BuildingChoiceController : public UIViewController {
public:
    Event<const BuildingAchievement&> OnBuildingSelected, OnBuildingChosen;
    const TownBuildingChoiceProgressionData* townBuildingChoiceProgressionData = nullptr;
    std::vector<Ref<BuildingButtonController>> _buildingButtonControllers;
    Ref<Button> chooseButton;

    void Construct();

protected:
    void OnShow(const std::any& parameter) override;

private:
    void OnBuildingButtonClicked(const BuildingAchievement& achievement);
    void OnChooseButtonClicked();

    BuildingAchievement selectedBuildingAchievement;
};

/// Offers one more building for a video.
class RvBuildingController : public UIViewController {
public:
    Event<> OnRvSuccess, OnRvFail, OnCloseClicked, OnRvRequested;
    Ref<Button> _rvButton, _closeButton;

    void OnRvButtonClicked();
    void OnCloseButtonClicked();

protected:
    void OnShow(const std::any&) override;
};
