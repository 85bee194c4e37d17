#pragma once

#include "foundation/screens/BaseScreenUi.h"

class BattleModeView;
class CampaignStartButton;
class Image;
class Label;
class PeepUi;
class RegionProgressUi;
namespace ZrkPiggyBank {
class PiggyBankButtonController;
}

/// The menu between matches, over whichever menu scene is loaded: the play button, and the way to everything else.
class MainMenuUi : public BaseScreenUi {
public:
    Ref<Label> levelText, startPowerButtonLevelText;
    Ref<CanvasGroup> regionButton;
    Ref<Object> regionButtonShadow;
    Ref<Label> newRegionCostText;
    Ref<Image> newRegionIcon;
    Ref<Object> startButton;
    /// Takes the place of `startButton` while a video can be offered, and holds a plain play button too.
    Ref<CampaignStartButton> startPowerButton;
    Ref<RegionProgressUi> regionProgress;
    Ref<BattleModeView> _battleModeView;
    Ref<Image> logo;
    Ref<CanvasGroup> content;
    Ref<Object> dailyChallengeButton, dailyChallengeLockButton;
    Ref<PeepUi> dailyChallengePip;
    Ref<Object> collectionMetaButton, collectionMetaBadge;
    Ref<ZrkPiggyBank::PiggyBankButtonController> piggyBankButtonController;

    static constexpr int DailyChallengeUnlockLevel = 15;

    /// Once the player's save has loaded.
    void Construct();

    /// Once the piggy bank's save has loaded.
    void SubscribeUIToRegistryChanges();
    void Refresh();
    void RefreshPiggyBankButton();
    void RefreshRegionButton();
    void RefreshCollectionButton();

    void FadeLogo(bool on, float duration);
    void FadeContent(bool on, float duration);

    void _OnPlayButtonPressed();
    void _OnStartWithPowerPressed();
    void _OnSettingsPressed();
    void _OnNewRegionClicked();
    void _OnCustomizationClicked();
    void _OnShopPressed();
    void _OnDailyChallengeButtonpressed();
    void _OnCollectionPressed();
    void _OnPiggyBankPressed();
    void _OnABTestDebugPressed();
    void _OnGameDebugPressed();
    /// While held, the battle mode's first notice waits: the town holds it while its own notices are to come.
    void HoldNotices(bool hold) { _noticesHeld = hold; }

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void RefreshBattleModeView();
    Routine ShowBattleModeNotice();
    void RefreshDailyChallengeButton();

    bool _noticesHeld = false;
    RoutineHandle _battleNotice;
};
