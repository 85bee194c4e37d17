#pragma once

#include "foundation/screens/BaseScreenUi.h"
#include "modes/battle/BattleModePlayerDescription.h"

/// Stages the matchmaking before a battle: the opponents, who are already known, turn up one by one.
class SearchOpponentView : public BaseScreenUi {
public:
    Ref<Label> _searchText;
    Ref<Object> _descriptionContainer, _OkButton;
    Template<BattleModePlayerDescription> _battleModePlayerDescriptioPrefab;

    /// Once the screen is shown. The callback comes when the battle should begin.
    void InitializeSearch(std::vector<PlayerDescription> descriptions, Action callback);
    void OnOkButtonPressed() { Show(false); }

private:
    Routine Search(std::vector<PlayerDescription> remaining, Action callback);
    void GenerateDescriptionView(const PlayerDescription& description);
    void RemovePlayerDescriptions();

    std::vector<Ref<BattleModePlayerDescription>> _playerDescriptions;
};
