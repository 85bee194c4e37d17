/*
 * Gives one access point to the panels of the interface and fixes which lies over which. Each
 * accessor passes its own field and sorting order to GetOrCreateScreen, which returns a panel
 * already held or has _screenDatas create one and then adopts it. Adoption gives the new panel its
 * place in the stack and a pointer back here, through which panels open one another. The same
 * object passes on board presses as events and turns world points into canvas positions.
 */
#pragma once

#include "foundation/screens/SortOrder.h"
#include "foundation/screens/UiScreenDatas.h"

class BattleModeGameOverUi;
class BattleModeLevelCompleteUi;
class BattleModeTutorialUi;
class Camera;
class CampaignModeLevelCompleteUi;
class CoinContainerUi;
class ConfirmQuitController;
class CustomizationUi;
class DailyChallengeUi;
class DebugScreenUi;
class ExtraTimeController;
class GameOverUi;
class HudUi;
class LeaderBoardModeLevelCompleteUi;
class LeaderboardUi;
class LifeContainerUi;
class LifeRefillController;
class MainMenuUi;
class NotEnoughCurrencyUi;
class PiggyBankLevelCompleteUi;
class PowerShopUi;
class PowerUpTutorialView;
class RectTransform;
class SearchOpponentView;
class SettingsUi;
class ShopUi;
class TutorialUi;
class UIAccountMergeView;

/// The root of the full-screen interface, which lives as long as the hub. Each panel is created, hidden, when it is
/// first asked for; one that the panel table lacks reads as empty.
class GameUi : public Component {
    // These come first because the properties below take their types from them.
    ScreenRef<MainMenuUi> _mainMenuUi;
    ScreenRef<HudUi> _hudUi;
    // The leading :: is needed where an accessor below bears the same name as the panel's class.
    // Inside GameUi the plain name would mean the member function, not the type.
    ScreenRef<::CampaignModeLevelCompleteUi> _campaignModeLevelCompleteUi;
    ScreenRef<::BattleModeLevelCompleteUi> _battleModeLevelCompleteUi;
    ScreenRef<::LeaderBoardModeLevelCompleteUi> _leaderBoardModeLevelCompleteUi;
    ScreenRef<::PiggyBankLevelCompleteUi> _piggyBankLevelCompleteUi;
    ScreenRef<GameOverUi> _gameOverUi;
    ScreenRef<::BattleModeGameOverUi> _battleModeGameOverUi;
    ScreenRef<::LeaderboardUi> _leaderboardUi;
    ScreenRef<DailyChallengeUi> _dailyChallengeUi;
    ScreenRef<CustomizationUi> _customizationUi;
    ScreenRef<PowerShopUi> _powerShopUi;
    ScreenRef<::ExtraTimeController> _extraTimeController;
    ScreenRef<::LifeRefillController> _lifeRefillController;
    ScreenRef<ShopUi> _shopUi;
    ScreenRef<NotEnoughCurrencyUi> _notEnoughCurrencyUi;
    ScreenRef<LifeContainerUi> _lifeContainerUi;
    // Crowns and coins share one panel type, so each has its own field. The field, not the type,
    // is what GetOrCreateScreen tests before it creates anything.
    ScreenRef<CoinContainerUi> _crownContainerUi;
    ScreenRef<CoinContainerUi> _coinContainerUi;
    ScreenRef<SettingsUi> _settingsUi;
    ScreenRef<SearchOpponentView> _searchOpponentView;
    ScreenRef<UIAccountMergeView> _accountMergeView;
    ScreenRef<PowerUpTutorialView> _powerUpTutorialView;
    ScreenRef<::BattleModeTutorialUi> _battleModeTutorialUi;
    ScreenRef<TutorialUi> _tutorialUi;
    ScreenRef<::ConfirmQuitController> _confirmQuitController;
    ScreenRef<DebugScreenUi> _debugUi;

public:
    // Consulted only while a panel's field is still empty.
    UiScreenDatas _screenDatas;
    /// Covers the screen during a match, where it takes the presses that no panel wants.
    Ref<RectTransform> canvasRect;
    /// The camera of the last match.
    Ref<Camera> cam;
    // Dereferenced whenever a panel has yet to be created, so it must be set before the first
    // accessor is called.
    Ref<Object> screensParent;
    /// A press anywhere on the board, and its release.
    Event<> OnInputDown, OnInputUp;

    /// A new panel lies at `sortingOrder`, whenever it is created.
    template <class T>
    ScreenRef<T> GetOrCreateScreen(ScreenRef<T>& field, int sortingOrder) {
        // A filled field ends the test at once, so an existing panel is neither created again nor
        // given a new order. When creation fails, Adopt is skipped, which matters because it
        // dereferences the panel.
        if (!field && _screenDatas.GetOrCreateScreen(field, *screensParent)) Adopt(field, sortingOrder);
        return field;
    }

    // The panels, from back to front.

    auto mainMenuUi() { return GetOrCreateScreen(_mainMenuUi, SortOrder::Menu); }
    auto hudUi() { return GetOrCreateScreen(_hudUi, SortOrder::Hud); }

    // The result panels take consecutive orders from Results to Results + 6, so no two share a
    // value and a later one covers an earlier one.
    auto CampaignModeLevelCompleteUi() { return GetOrCreateScreen(_campaignModeLevelCompleteUi, SortOrder::Results); }
    auto BattleModeLevelCompleteUi() { return GetOrCreateScreen(_battleModeLevelCompleteUi, SortOrder::Results + 1); }
    auto LeaderBoardModeLevelCompleteUi() {
        return GetOrCreateScreen(_leaderBoardModeLevelCompleteUi, SortOrder::Results + 2);
    }
    auto PiggyBankLevelCompleteUi() { return GetOrCreateScreen(_piggyBankLevelCompleteUi, SortOrder::Results + 3); }
    auto gameOverUi() { return GetOrCreateScreen(_gameOverUi, SortOrder::Results + 4); }
    auto BattleModeGameOverUi() { return GetOrCreateScreen(_battleModeGameOverUi, SortOrder::Results + 5); }
    auto LeaderboardUi() { return GetOrCreateScreen(_leaderboardUi, SortOrder::Results + 6); }

    // Pages are spaced ten apart. The order settles what may open over what: notEnoughCurrencyUi
    // at Page + 60 comes out in front of shopUi at Page + 50.
    auto dailyChallengeUi() { return GetOrCreateScreen(_dailyChallengeUi, SortOrder::Page); }
    auto customizationUi() { return GetOrCreateScreen(_customizationUi, SortOrder::Page + 10); }
    auto powerShopUi() { return GetOrCreateScreen(_powerShopUi, SortOrder::Page + 20); }
    auto ExtraTimeController() { return GetOrCreateScreen(_extraTimeController, SortOrder::Page + 30); }
    auto LifeRefillController() { return GetOrCreateScreen(_lifeRefillController, SortOrder::Page + 40); }
    auto shopUi() { return GetOrCreateScreen(_shopUi, SortOrder::Page + 50); }
    auto notEnoughCurrencyUi() { return GetOrCreateScreen(_notEnoughCurrencyUi, SortOrder::Page + 60); }

    // The counters lie in front of the pages, so lives, crowns and coins can stay in view while a
    // page such as the shop is open.
    auto lifeContainerUi() { return GetOrCreateScreen(_lifeContainerUi, SortOrder::Counters); }
    auto crownContainerUi() { return GetOrCreateScreen(_crownContainerUi, SortOrder::Counters + 1); }
    auto coinContainerUi() { return GetOrCreateScreen(_coinContainerUi, SortOrder::Counters + 2); }

    // Popups cover both pages and counters. The quit dialog has the highest order among them, so
    // no other popup in this group can hide it.
    auto settingsUi() { return GetOrCreateScreen(_settingsUi, SortOrder::Popup); }
    auto searchOpponentView() { return GetOrCreateScreen(_searchOpponentView, SortOrder::Popup + 10); }
    auto AccountMergeView() { return GetOrCreateScreen(_accountMergeView, SortOrder::Popup + 20); }
    auto powerUpTutorialView() { return GetOrCreateScreen(_powerUpTutorialView, SortOrder::Popup + 30); }
    auto BattleModeTutorialUi() { return GetOrCreateScreen(_battleModeTutorialUi, SortOrder::Popup + 40); }
    auto tutorialUi() { return GetOrCreateScreen(_tutorialUi, SortOrder::Popup + 50); }
    auto ConfirmQuitController() { return GetOrCreateScreen(_confirmQuitController, SortOrder::Popup + 60); }

    auto debugUi() { return GetOrCreateScreen(_debugUi, SortOrder::Debug); }

    /// Shows or hides these panels, in this order.
    static void Show(std::initializer_list<Ref<BaseScreenUi>> panels, bool visible, bool fade = false,
                     float duration = BaseScreenUi::FadeDuration);

    // Switches the canvasRect object itself, the same one whose size WorldToCanvas reads.
    void ToggleInputBlocker(bool on);
    /// Where `cam` sees a point, in canvas units from the middle of the screen.
    Vec2 WorldToCanvas(Vec3 world) const;

    void _OnInputDown() { OnInputDown(); }
    void _OnInputUp() { OnInputUp(); }

    // Asks for the shop and the not-enough-currency panel, so these two are created at the start
    // instead of at their first showing.
    void OnStart() override;

private:
    // Runs once for a panel, straight after its creation. Besides setting the canvas order it
    // points each BaseScreenUi found under the panel at this object; HudUi and MainMenuUi rely on
    // that pointer to open other panels.
    void Adopt(const Ref<BaseScreenUi>& panel, int sortingOrder);
};
