#pragma once

#include "flow/results/ExtraTimeController.h"
#include "flow/results/GameOverUi.h"
#include "flow/results/LeaderboardUi.h"
#include "flow/results/PiggyBankLevelCompleteUi.h"
#include "foundation/kit/Kit.h"

Ref<CampaignModeLevelCompleteUi> BuildCampaignLevelComplete(Object& root);
Ref<LeaderBoardModeLevelCompleteUi> BuildLeaderBoardLevelComplete(Object& root);
Ref<PiggyBankLevelCompleteUi> BuildPiggyBankLevelComplete(Object& root);
Ref<GameOverUi> BuildGameOver(Object& root);
Ref<ExtraTimeController> BuildExtraTime(Object& root);
Ref<LeaderboardUi> BuildLeaderboardScreen(Object& root);

/// Gives a result screen its backdrop, reward, meter and buttons, which fill the lower half. Returns the area, whose
/// upper half is the variant's own.
kit::Node AddResultFrame(Ref<LevelCompleteUi> screen);
/// The ribbon across the top of a result screen. It converts to its label.
kit::Node AddResultBanner(kit::Node area, kit::Caption caption = {});
/// The card of a defeat, for the variant to add its buttons to.
kit::Node AddGameOverCard(Ref<GameOverUi> screen);
