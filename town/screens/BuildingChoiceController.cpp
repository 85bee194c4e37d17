/*
 * Draws one building for each button from loot tables picked at random, and lets the player switch
 * between them before choosing one. Each button reports being switched on, the screen remembers
 * that building and raises `OnBuildingSelected`, and the choose button raises `OnBuildingChosen`
 * with the one remembered. A second, smaller screen offers a rewarded video and reports its course
 * through events. Neither screen changes the town; that is left to the listeners.
 */
#include "town/screens/BuildingChoiceController.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Ui.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/localisation/LocalizerText.h"
#include "foundation/utilities/ExtensionMethodsList.h"
#include "services/analytics/Constants.h"
#include "services/persistence/SaveManager.h"
#include "services/publisher/Pelloq.h"
#include "services/publisher/ZrkRvHandler.h"
#include "town/data/BuildingData.h"
#include "town/data/TownTables.h"
#include "town/screens/BuildingLists.h"

void BuildingButtonController::Construct(const BuildingAchievement& achievement,
                                         std::function<void(const BuildingAchievement&)> callback) {
    // Switched off before the listener below is added, so this reset does not reach the new
    // callback.
    toggle->SetOn(false);
    buildingIcon->sprite = achievement.BuildingData->icon;
    buildingName->SetLocId(achievement.BuildingData->title);
    housingText->text = Format(TextIDs::BuildingXpLabel, LocManager::Count(achievement.BuildingData->experience));
    animator->SetBool("IsSelected", false);
    // The achievement and the callback are captured by value, because the listener outlives the
    // arguments.
    toggle->OnValueChanged.Add(this, [this, achievement, callback](bool on) {
        animator->SetBool("IsSelected", on);
        if (on) callback(achievement);
    });
}

void BuildingButtonController::SetSelected(bool selected) { toggle->SetOn(selected); }

void BuildingButtonController::OnDisable() {
    // `Construct` adds a listener each time the choice is shown, so the old ones go when the
    // button is disabled. `Clear` drops every listener of the toggle, not just this one's.
    if (toggle) toggle->OnValueChanged.Clear();
}

void BuildingChoiceController::Construct() {
    chooseButton->OnClick.Add(this, &BuildingChoiceController::OnChooseButtonClicked);
}

void BuildingChoiceController::OnShow(const std::any& parameter) {
    chooseButton->interactable = false;
    // The parameter must hold exactly an `int`, or `any_cast` throws. The tables are a local copy,
    // so those erased below stay in the progression data.
    auto tables = townBuildingChoiceProgressionData->GetBuildingLootTables(std::any_cast<int>(parameter));
    for (size_t i = 0; i < _buildingButtonControllers.size(); ++i) {
        const int pick = Random::Range(0, int(tables.size()));
        const BuildingData* data = ExtensionMethodsList::GetRandomValue(tables.at(size_t(pick))->BuildingDatas());
        // A table serves one button only. There must be at least as many tables as buttons: three
        // buttons facing five tables pick from 5, then 4, then 3.
        tables.erase(tables.begin() + pick);

        // The index keeps ids apart when two buttons draw the same building at the same moment:
        // they end in `_0` and `_1`.
        const std::string id = Format("{0}_{1}_{2}", data->Id(), DateTime::LocalNow().ToString(), i);
        _buildingButtonControllers[i]->Construct(
            {id, data, BuildingAchievement::Category::GameLevel, true},
            std::bind_front(&BuildingChoiceController::OnBuildingButtonClicked, this));
        // Selected only after `Construct`, whose listener has to be in place for the first offer
        // to be reported and the choose button enabled.
        _buildingButtonControllers[i]->SetSelected(i == 0);
    }
}

void BuildingChoiceController::OnBuildingButtonClicked(const BuildingAchievement& achievement) {
    chooseButton->interactable = true;
    selectedBuildingAchievement = achievement;
    OnBuildingSelected(achievement);
}

void BuildingChoiceController::OnChooseButtonClicked() {
    OnBuildingChosen(selectedBuildingAchievement);
    Hide();
}

void RvBuildingController::OnShow(const std::any&) { _rvButton->SetActive(Pelloq::IsRewardedVideoAvailable()); }

void RvBuildingController::OnRvButtonClicked() {
    // While a reward cannot be granted, the tap does nothing: no event is raised and the screen
    // stays open.
    if (!SaveManager::ReadyToGrant()) return;
    OnRvRequested();
    ZrkRvHandler::ShowRv(
        this, Constants::Analytics::RewardedVideo::AdditionalBuilding, [this] { OnRvSuccess(); },
        [this] { OnRvFail(); });
    Hide();
}

void RvBuildingController::OnCloseButtonClicked() {
    OnCloseClicked();
    Hide();
}
