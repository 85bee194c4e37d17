#pragma once

#include "foundation/kit/Node.h"
#include "modes/battle/BattleModeScreens.h"
#include "modes/battle/SearchOpponentView.h"

class BattleModeView;

void BuildBattleModeManager(Object& object);

/// Covers the menu's content. Its play buttons take the place of `campaignButtons`.
Ref<BattleModeView> AddBattleModeView(kit::Node content, kit::Node campaignButtons);

Ref<SearchOpponentView> BuildSearchOpponent(Object& root);
Ref<BattleModeLevelCompleteUi> BuildBattleLevelComplete(Object& root);
Ref<BattleModeGameOverUi> BuildBattleGameOver(Object& root);
Ref<BattleModeTutorialUi> BuildBattleTutorial(Object& root);
