/*
 * Keeps the main menu in step with the player's progress, coins and remote settings, and routes
 * its buttons to the other screens. OnOpen brings everything up to date; after that, events
 * subscribed in Construct and SubscribeUIToRegistryChanges call the single refresh methods again.
 * Each of those works out its button's state afresh from GameManager and the settings, so they can
 * be called repeatedly. The press handlers mostly play a sound, hide the menu where the next
 * screen replaces it, and show that screen.
 */
#include "flow/menu/MainMenuUi.h"

#include "economy/CoinContainerUi.h"
#include "economy/piggybank/PiggyBankWidgets.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/menu/MenuWidgets.h"
#include "flow/menu/Peeps.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "meta/BurgoviaCollectionHandler.h"
#include "meta/collection/CollectionRegistry.h"
#include "meta/collection/UICollectionView.h"
#include "meta/daily/DailyChallengesManager.h"
#include "modes/battle/BattleModeManager.h"
#include "modes/battle/BattleModeView.h"
#include "modes/settings/UIAccountMergeView.h"
#include "services/publisher/Pelloq.h"
#include "services/server/NakamaServerInitialization.h"
#include "services/settings/RemoteConfigLoader.h"
#include "town/MainContext.h"
#include "world/regions/RegionProgressUi.h"
#include "world/regions/RegionsManager.h"

namespace {
const RemoteConfigSettings& Settings() { return RemoteConfigLoader::RemoteSettings(); }
} // namespace

void MainMenuUi::Construct() {
    GameManager::EventOnGameModeChanged->Add(this, &MainMenuUi::Refresh);
    Event<>& onPlayerChanged = GameManager::Instance()->PlayerRegistry()->OnChanged;
    onPlayerChanged.Add(this, &MainMenuUi::RefreshCollectionButton);
    // The shop opens over the menu, so coins can come without the menu opening again.
    onPlayerChanged.Add(this, &MainMenuUi::RefreshRegionButton);
    // Another device's progress, found while the menu is up, is a choice for the player now rather than at the next
    // visit. A merge found from the settings screen opens the prompt there.
    if (const auto session = FindInScene<NakamaServerInitialization>())
        session->OnAccountMerged.Add(this, [this] {
            if (IsVisible()) UIAccountMergeView::ShowIfChoicePending(*gameUi);
        });
}

void MainMenuUi::OnOpen() {
    const int level = GameManager::Instance()->LevelProgress;
    LocManager::SetText(levelText, LocManager::LevelName(level));
    LocManager::SetText(startPowerButtonLevelText, levelText->text);

    // Refresh also answers game mode changes, while the battle badge and the daily button are
    // worked out here, on opening. The merge prompt comes last, once the menu behind it is up to
    // date.
    RefreshBattleModeView();
    RefreshDailyChallengeButton();
    Refresh();
    UIAccountMergeView::ShowIfChoicePending(*gameUi);
}

// Takes down what Refresh may have put up.
void MainMenuUi::OnClose() { Pelloq::HideCrossPromo(); }

void MainMenuUi::Refresh() {
    const Ref<GameManager> gameManager = GameManager::Instance();
    const bool tutorial = gameManager->IsTutorial();
    // Exactly one of the two start buttons is active. The one with a power needs a video ready to
    // play, and gives way to the plain one in the tutorial or when puShopFeedback is on.
    const bool offerPower = !tutorial && Pelloq::IsRewardedVideoAvailable() && !Settings().puShopFeedback;
    startPowerButton->SetActive(offerPower);
    startButton->SetActive(!offerPower);
    _battleModeView->Refresh(offerPower);
    if (tutorial)
        Pelloq::HideCrossPromo();
    else
        Pelloq::ShowCrossPromo();

    // With map progression the region follows from the level. Without it the player buys regions,
    // so only the purchase button needs refreshing.
    if (Settings().mapProgression) {
        const Ref<RegionsManager> regionManager = RegionsManager::Instance();
        regionProgress->Refresh(gameManager->LevelProgress);
        const int region = regionManager->CalculateCurrentRegionByLevel(gameManager->LevelProgress);
        // A result screen opens the menu early, and the menu scene then clears what was loaded. A match that finds no
        // landscape takes the forest.
        const bool lost = !regionManager->regionGmo && region != RegionsManager::FOREST;
        // Loads for two reasons: the region has changed, or it is the same but its landscape is
        // gone. The forest is left out of the second case only; a change to the forest still loads
        // it.
        if (lost || region != regionManager->CurrentRegion) regionManager->LoadEnvironment(region);
    } else {
        RefreshRegionButton();
    }
    RefreshCollectionButton();
    RefreshPiggyBankButton();
}

// Needs the piggy bank registry to exist, as it is dereferenced here; RefreshPiggyBankButton on
// its own treats a missing one as a reason to hide the button. The refresh at the end picks up
// changes made before the subscription.
void MainMenuUi::SubscribeUIToRegistryChanges() {
    GameManager::Instance()->PiggyBankRegistry()->OnChanged.Add(this, &MainMenuUi::RefreshPiggyBankButton);
    RefreshPiggyBankButton();
}

void MainMenuUi::RefreshPiggyBankButton() {
    const Ref<GameManager> gameManager = GameManager::Instance();
    const auto* bank = gameManager->PiggyBankRegistry();
    // The bank is tested before its data is read, and the state below is computed only when the
    // button is shown, so a missing bank is not dereferenced.
    const bool shown =
        Settings().piggyBankEnabled && bank && gameManager->LevelProgress >= bank->PiggyBankData().UnlockLevel();
    piggyBankButtonController->SetActive(shown);
    if (shown)
        piggyBankButtonController->Refresh(bank->PiggyBankData().GetPiggyBankState(bank->CoinAmount()),
                                           bank->CoinAmount());
}

void MainMenuUi::RefreshRegionButton() {
    // A menu without a region button is allowed, and then nothing here is touched.
    if (!regionButton) return;
    const Ref<RegionsManager> regionManager = RegionsManager::Instance();
    // This one answer sets the price colour, the shadow and the dimming. The dimming is only a
    // look, so _OnNewRegionClicked tests the balance again.
    const bool affordable = GameManager::Instance()->CanAffordWithCoins(regionManager->NEW_REGION_COST);
    newRegionCostText->text = "<sprite=0> " + LocManager::Count(regionManager->NEW_REGION_COST);
    newRegionCostText->color = affordable ? Color::White : Color{0.8f, 0.2f, 0.2f, 1};
    newRegionIcon->sprite = regionManager->GetRegionIcon(regionManager->NextEnvironment());
    regionButtonShadow->SetActive(affordable);
    regionButton->alpha = affordable ? 1 : 0.5f;
}

void MainMenuUi::RefreshBattleModeView() {
    const int level = GameManager::Instance()->LevelProgress;
    const int unlockLevel = BattleModeManager::Instance()->UnlockedLevel();
    // Hidden first, then shown again only if the mode is enabled and reached. With an unlock level
    // of 10, level 9 stays hidden, level 10 shows the view and starts the notice, and level 11
    // shows the view alone.
    _battleModeView->Show(false);
    if (!Settings().fakeMultiplayer || level < unlockLevel) return;

    _battleModeView->Show(true);
    if (level != unlockLevel) return;
    // Opening the menu again at the same level would otherwise leave two notices waiting at once.
    _battleNotice.Stop();
    _battleNotice = StartRoutine(ShowBattleModeNotice());
}

Routine MainMenuUi::ShowBattleModeNotice() {
    co_await RealSeconds(0.4);
    // The notice waits as long as _noticesHeld is set, however long that is after the first pause.
    co_await Until([this] { return !_noticesHeld; });
    // The player may have left the menu by now.
    if (IsVisible()) _battleModeView->ShowUnlockedView();
}

void MainMenuUi::RefreshDailyChallengeButton() {
    const Ref<GameManager> gameManager = GameManager::Instance();
    // Gives three states: neither button when the challenge is unavailable, the lock button below
    // the unlock level, and the real button from that level on.
    const bool available = Settings().dailyChallenge && !gameManager->IsTutorial();
    const bool unlocked = gameManager->LevelProgress >= DailyChallengeUnlockLevel;
    dailyChallengeButton->SetActive(available && unlocked);
    dailyChallengeLockButton->SetActive(available && !unlocked);

    if (available) {
        const DailyChallengesManager& daily = *gameManager->dailyChallengesManager;
        // A completed challenge counts only for its own day. If day 41 was completed and today is
        // 42, the pip shows 1; once 42 is completed it shows 0.
        const bool completed = daily.Completed && daily.LastDayPlayed >= daily.GetTodaysNumber();
        PeepManager::SetPeepCount(dailyChallengePip->peepId, completed ? 0 : 1);
    }
    dailyChallengePip->Refresh();
}

void MainMenuUi::RefreshCollectionButton() {
    const Ref<GameManager> gameManager = GameManager::Instance();
    const bool ready =
        Settings().enableCollectionMeta && gameManager->PlayerRegistry() && gameManager->CollectionRegistry;
    // Goes by HighestLevelProgress, whereas the piggy bank and daily buttons go by LevelProgress.
    collectionMetaButton->SetActive(ready && gameManager->HighestLevelProgress >= Settings().collectionUnLockAtLevel);

    const auto& collection = gameManager->CollectionRegistry;
    // `ready` has to come first: it includes the test that the collection registry exists, and the
    // rest dereferences it. The badge lights up when a purchase is affordable or an item can be
    // collected.
    collectionMetaBadge->SetActive(ready && (gameManager->CanAffordWithCoins(collection->Database()._purchaseCost) ||
                                             collection->CanCollectItem()));
}

void MainMenuUi::FadeLogo(bool on, float duration) {
    // By its group, so that the battle badge goes with it.
    Tweens::Fade(logo->Get<CanvasGroup>(), on ? 1 : 0, duration);
}

void MainMenuUi::FadeContent(bool on, float duration) {
    Tweens::Fade(content, on ? 1 : 0, duration);
    // Input switches at once while the fade takes its time, so a menu on its way out no longer
    // takes presses.
    content->interactable = content->blocksRaycasts = on;
}

void MainMenuUi::_OnPlayButtonPressed() { GameManager::Instance()->OnStartButtonPressed(); }

void MainMenuUi::_OnStartWithPowerPressed() { GameManager::Instance()->OnStartWithPowerUpButtonPressed(); }

void MainMenuUi::_OnSettingsPressed() {
    AudioManager::PlayButtonClick();
    Show(false);
    GameUi::Show({gameUi->settingsUi()}, true);
}

void MainMenuUi::_OnNewRegionClicked() {
    const Ref<GameManager> gameManager = GameManager::Instance();
    const Ref<RegionsManager> regionManager = RegionsManager::Instance();
    // A press without enough coins only makes the click sound; nothing is spent or loaded.
    if (!gameManager->CanAffordWithCoins(regionManager->NEW_REGION_COST)) return AudioManager::PlayButtonClick();

    gameManager->ChangeCoinBalance(-regionManager->NEW_REGION_COST);
    gameUi->coinContainerUi()->SetAmount(gameManager->Coins(), true);
    AudioManager::PlayPurchase();
    regionManager->LoadNextEnvironment();
    // Has to follow the load, because the button's icon comes from NextEnvironment. A refresh set
    // off by the change of balance would still have seen the old region.
    RefreshRegionButton();
    Haptics::Play(HapticPulse::Success);
    Pelloq::TrackCustomEvent("new_region_bought");
}

void MainMenuUi::_OnCustomizationClicked() {
    AudioManager::PlayButtonClick();
    Show(false, true);
    GameUi::Show({gameUi->customizationUi()}, true, true);
}

void MainMenuUi::_OnShopPressed() {
    AudioManager::PlayButtonClick();
    // The menu is not hidden here, unlike for the customization and daily challenge pages.
    GameUi::Show({gameUi->shopUi()}, true, true);
}

void MainMenuUi::_OnDailyChallengeButtonpressed() {
    AudioManager::PlayButtonClick();
    Show(false, true);
    GameUi::Show({gameUi->dailyChallengeUi()}, true, true);
}

void MainMenuUi::_OnCollectionPressed() {
    AudioManager::PlayButtonClick();
    // Only the town has the screen: anywhere else the menu stays, or nothing would be left to press.
    const Ref<BurgoviaCollectionHandler> handler = FindInScene<BurgoviaCollectionHandler>();
    if (!handler) return;
    Show(false);
    handler->UiCollectionView()->Show();
}

void MainMenuUi::_OnPiggyBankPressed() {
    AudioManager::PlayButtonClick();
    // Without a town in the scene, the press gives only its sound.
    if (const auto town = FindInScene<MainContext>()) town->PiggyBankPurchaseController()->Show();
}

void MainMenuUi::_OnABTestDebugPressed() { Pelloq::ShowCohortDebugMenu(); }

void MainMenuUi::_OnGameDebugPressed() {
    AudioManager::PlayButtonClick();
    // Opens over the menu, which stays where it is.
    GameUi::Show({gameUi->debugUi()}, true);
}
