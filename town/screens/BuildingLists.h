#pragma once

#include "foundation/components/SkinnableRewardButton.h"
#include "foundation/screens/UIViewController.h"
#include "town/data/BuildingAchievement.h"
#include "town/model/TownRegistry.h"

class TownManager;

namespace TextIDs {
/// The housing sign and a number.
inline constexpr const char* BuildingXpLabel = "<sprite tint=1 name=ui_icon_housing> {0}";
} // namespace TextIDs

/// One building that waits to be placed.
class BuildingListItem : public Component {
public:
    Ref<Label> bedCountText;
    Ref<Image> icon, currentFrame;

    Ref<Label> BedCountText() const { return bedCountText; }
    Ref<Image> Icon() const { return icon; }
    void SetIsCurrent(bool isCurrent) { currentFrame->SetEnabled(isCurrent); }
};

/// The buildings that wait to be placed, with the next one marked.
class BuildingToPlaceListController : public UIViewController {
public:
    Ref<Object> contentRect;
    Template<BuildingListItem> itemTemplate;

    void Construct(TownManager& manager);

protected:
    void OnShow(const std::any&) override { Refresh(); }
    void OnRefresh() override;

private:
    Ref<TownManager> _townManager;
};

/// One building of a catalogue, which can be picked while it is unlocked.
class BuildingItemController : public Component {
public:
    Ref<Label> buildingTitleText, requirementText, xpText;
    Ref<Image> buildingIcon;
    Ref<SkinnableRewardButton> skinnableButton;
    Ref<CanvasGroup> canvasGroup;
    SkinnableButtonSettings lockedSettings, unlockedSettings;
    BuildingState State = BuildingState::Locked;

    const ::BuildingAchievement& BuildingAchievement() const { return _buildingAchievement; }
    const ::BuildingData* BuildingData() const { return _buildingAchievement.BuildingData; }

    void Construct(const ::BuildingAchievement& achievement, std::function<void(BuildingItemController&)> callback);
    void Refresh(const ::BuildingAchievement& achievement, BuildingState state);
    void UpdateDisplay(const SkinnableButtonSettings& settings);

private:
    ::BuildingAchievement _buildingAchievement;
};

/// Passes on which building of a catalogue was picked.
class BuildingListController : public UIViewController {
public:
    Event<BuildingItemController&> OnBuildingItemSelected;

    void OnItemButtonClicked(BuildingItemController& item) { OnBuildingItemSelected(item); }

protected:
    void OnShow(const std::any&) override { Refresh(); }
};
