/*
 * Collects the builders of the full-screen panels in one table, together with a reader for remote
 * flags. The table is made afresh and returned by value at each call, and the "Main" scene makes
 * that call when it is built, so the development check is also repeated then. A panel whose
 * builder is not added here is absent from that table.
 */
#include "app/SceneList.h"
#include "economy/templates/CoinCounter.h"
#include "economy/templates/LifeTemplates.h"
#include "economy/templates/ShopTemplates.h"
#include "flow/hud/ConfirmQuitController.h"
#include "flow/hud/HudUi.h"
#include "flow/menu/MainMenuUi.h"
#include "flow/templates/FlowTemplates.h"
#include "flow/templates/ResultTemplates.h"
#include "foundation/screens/UiScreenDatas.h"
#include "match/templates/PowerUpTemplates.h"
#include "meta/customization/CustomizationUi.h"
#include "meta/customization/templates/SkinShop.h"
#include "meta/daily/templates/DailyChallengeScreen.h"
#include "modes/battle/templates/BattleTemplates.h"
#include "modes/onboarding/TutorialUi.h"
#include "modes/onboarding/templates/TutorialTemplates.h"
#include "modes/settings/templates/SettingsTemplates.h"
#include "services/settings/RemoteConfigLoader.h"
#include "tools/debug/DebugScreenUi.h"
#include "tools/templates/ToolTemplates.h"

UiScreenDatas PanelTable() {
    UiScreenDatas table;
    table.readFlag = [](const std::string& name) {
        // The settings are fetched inside the lambda, so each question sees the values of that
        // moment. A name without a bool field gives a null pointer, which becomes nullopt; that
        // keeps an unknown flag apart from one that is set to false.
        const bool* flag = FindField<bool>(RemoteConfigLoader::RemoteSettings(), name);
        return flag ? std::optional(*flag) : std::nullopt;
    };

    table.Add(BuildMainMenu);
    table.Add(BuildHud);
    table.Add(BuildConfirmQuit);
    table.Add(BuildTutorialPopup);
    table.Add(BuildCoinCounter);
    table.Add(BuildSkinShop);
    table.Add(BuildDailyChallenge);
    table.Add(BuildPowerShop);
    table.Add(BuildPowerUpTutorial);
    table.Add(BuildCampaignLevelComplete);
    table.Add(BuildLeaderBoardLevelComplete);
    table.Add(BuildPiggyBankLevelComplete);
    table.Add(BuildGameOver);
    table.Add(BuildExtraTime);
    table.Add(BuildLeaderboardScreen);
    table.Add(BuildLifeCounter);
    table.Add(BuildLifeRefill);
    table.Add(BuildShop);
    table.Add(BuildNotEnoughCoins);
    // Other builds get no entry for the debug screen at all, rather than a hidden one.
    if (Application::IsDevelopmentBuild()) table.Add(BuildDebugScreen);
    table.Add(BuildSettings);
    table.Add(BuildAccountMerge);
    table.Add(BuildSearchOpponent);
    table.Add(BuildBattleLevelComplete);
    table.Add(BuildBattleGameOver);
    table.Add(BuildBattleTutorial);
    return table;
}
