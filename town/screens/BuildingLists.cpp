/*
 * Fills the lists of buildings from the town's data. The list of waiting buildings is rebuilt
 * whenever it is refreshed, which happens when it is shown and after each placing. A catalogue
 * item takes its achievement and its callback once, and later refreshes set its texts, icon and
 * look from the building's state.
 */
#include "town/screens/BuildingLists.h"

#include "foundation/localisation/LocManager.h"
#include "town/TownManager.h"
#include "town/data/BuildingData.h"

void BuildingToPlaceListController::Construct(TownManager& manager) {
    _townManager = manager;
    manager.OnNewBuildingPlaced.Add(this, [this] { Refresh(); });
}

void BuildingToPlaceListController::OnRefresh() {
    // The old items go first, since the loop adds one for every pending building and would
    // otherwise repeat them.
    DestroyChildren(*contentRect);
    bool isFirst = true;
    for (const BuildingAchievement& achievement : _townManager->PendingBuildings()) {
        const Ref<BuildingListItem> item = Instantiate(itemTemplate, contentRect);
        item->Icon()->sprite = achievement.BuildingData->icon;
        // `exchange` hands out true once and false from then on, so with three pending buildings
        // only the first is marked.
        item->SetIsCurrent(std::exchange(isFirst, false));
    }
}

void BuildingItemController::Construct(const ::BuildingAchievement& achievement,
                                       std::function<void(BuildingItemController&)> callback) {
    _buildingAchievement = achievement;
    skinnableButton->button->OnClick.Add(this, [this, callback] { callback(*this); });
}

void BuildingItemController::Refresh(const ::BuildingAchievement& achievement, BuildingState state) {
    const ::BuildingData& data = *achievement.BuildingData;
    buildingTitleText->text = data.title;
    buildingIcon->sprite = data.icon;
    xpText->text = Format(TextIDs::BuildingXpLabel, LocManager::Count(data.experience));
    State = state;
    // A placed building is shown like a locked one and cannot be pressed; only one that is
    // unlocked and still waiting can.
    const bool unlocked = state == BuildingState::Unlocked;
    skinnableButton->button->interactable = unlocked;
    UpdateDisplay(unlocked ? unlockedSettings : lockedSettings);
}

void BuildingItemController::UpdateDisplay(const SkinnableButtonSettings& settings) {
    canvasGroup->alpha = settings.canvasGroupAlpha;
    skinnableButton->UpdateDisplay(settings);
}
