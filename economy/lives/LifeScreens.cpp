/*
 * Shows the lives, counts down to the next one and sells more. The timer polls the RefillManager
 * on each update, while the counter listens to currency and refill events and takes over the
 * timer's labels as long as lives are unlimited. The refill screen sells for a video, for coins or
 * through the store; the first two end in Grant, the last in Deliver. Both announce the purchase
 * through OnLivesPurchased.
 */
#include "economy/lives/LifeScreens.h"

#include "economy/lives/RefillManager.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/player/PlayerEvents.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/utilities/TimeUtils.h"
#include "services/persistence/SaveManager.h"
#include "services/publisher/Pelloq.h"
#include "services/settings/RemoteConfigLoader.h"

void RefillTimerController::Construct(std::string currencyId) {
    _currencyId = std::move(currencyId);
    _refillManager = GameManager::Instance()->RefillManager();
}

void RefillTimerController::OnUpdate() {
    // Before Construct has run there is no manager, which counts as not refilling and keeps the
    // container hidden.
    const bool refilling = _refillManager && _refillManager->IsRefilling();
    if (container) container->SetActive(refilling);
    if (refilling) RefreshTime();
}

void RefillTimerController::RefreshTime() {
    // Asks about this timer's own currency, whereas the container in OnUpdate stays visible while
    // any currency is refilling.
    const bool refilling = _refillManager->IsRefilling(_currencyId);
    remainingTimeText->SetActive(refilling);
    if (!refilling) return;
    const TimeSpan left =
        _refillManager->GetRefillableInfo(_currencyId)->TimeLeft(_refillManager->RefillableOf(_currencyId));
    const int seconds = TruncateToInt(left.totalSeconds());
    // The text is rebuilt only when the whole second changes: 61.9 and 61.2 seconds both give 61,
    // so the second of them writes nothing.
    if (std::exchange(_totalSeconds, seconds) != seconds) remainingTimeText->text = TimeUtils::GetTimeString(left);
}

void LifeContainerUi::SetAmount(int lives) { lifeText->text = Format("{0}", lives); }

// The late update comes after the timer's OnUpdate, which hides the container when nothing is
// refilling. In the opposite order the time left of unlimited lives would vanish whenever the
// lives are full.
void LifeContainerUi::OnLateUpdate() {
    const auto hub = GameManager::Instance();
    if (!hub) return;
    const TimeSpan left = hub->PlayerRegistry()->UnlimitedLivesLeft();
    const bool unlimited = left > TimeSpan{};
    if (unlimited) {
        lifeText->text = "<sprite=icons/infinity>";
        refillTimer->container->SetActive(true);
        refillTimer->remainingTimeText->SetActive(true);
        refillTimer->remainingTimeText->text = TimeUtils::GetTimeString(left);
    } else if (_unlimited) {
        // Runs once, in the first frame after the unlimited time ends, since _unlimited still
        // holds the state of the frame before. Without it the infinity sign would stay until the
        // next event.
        SetAmount(hub->Lives());
    }
    _unlimited = unlimited;
}

void LifeContainerUi::OnOpen() {
    const auto hub = GameManager::Instance();
    const auto refresh = [this, hub] { SetAmount(hub->Lives()); };
    // The screen can open many times. Removing the old listener first keeps one per event instead
    // of one more at each opening.
    hub->PlayerRegistry()->OnCurrencyChanged.Remove(this);
    hub->PlayerRegistry()->OnCurrencyChanged.Add(this, refresh);
    hub->RefillRegistry()->OnChanged.Remove(this);
    hub->RefillRegistry()->OnChanged.Add(this, refresh);
    refresh();
    refillTimer->Construct(PlayerRegistry::LifeCurrencyId);
}

void LifeRefillController::OnCreate() {
    backButton->OnClick.Add(this, &LifeRefillController::Close);
    coinButton->OnClick.Add(this, &LifeRefillController::BuyWithCoins);
    rvButton->OnClick.Add(this, [this] {
        // Asked before the video starts, so that nobody watches one while a grant is not possible.
        if (!SaveManager::ReadyToGrant()) return;
        Pelloq::ShowRewardedVideo(this, [this](bool watched) {
            // A video that was not watched to its reward grants nothing and leaves the screen
            // open.
            if (watched) Grant(RemoteConfigLoader::LifeSystemSettings().livesWithRv, "RV");
        });
    });
    inAppOffer->OnClicked.Add(this, [this](IAPButtonVisual& offer) {
        ReportOfferView(offer);
        Buy(offer);
    });
    // OnOpen overwrites these labels, so their "{0}" patterns are saved here. Formatting the
    // label's current text instead would find no placeholder at the second opening.
    _rvLifeCountLabel = rvLifeCountText->text;
    _coinLifeCountLabel = coinLifeCountText->text;
    _infiniteLifeTimeLabel = infiniteLifeTimeText->text;
    _coinCostLabel = coinCostText->text;
    refillTimerController->Construct(PlayerRegistry::LifeCurrencyId);
    Pelloq::RegisterPurchaseDelegate(this);
}

void LifeRefillController::OnOpen() {
    const LifeSystemSettings& settings = RemoteConfigLoader::LifeSystemSettings();
    rvLifeCountText->text = Format(_rvLifeCountLabel, settings.livesWithRv);
    coinLifeCountText->text = Format(_coinLifeCountLabel, settings.liveWithCoins);
    infiniteLifeTimeText->text =
        Format(_infiniteLifeTimeLabel, TimeUtils::GetTimeString(TimeSpan::FromHours(settings.infiniteLivesTime)));
    coinCostText->text = Format(_coinCostLabel, LocManager::Count(settings.livesCoinCost));
    ShowSpinner(!correctlyInitialized);
    if (correctlyInitialized) inAppOffer->Init("", "", Products::InfiniteLives);
}

void LifeRefillController::Deliver(const std::string&) {
    const LifeSystemSettings& settings = RemoteConfigLoader::LifeSystemSettings();
    GameManager::Instance()->PlayerRegistry()->AddUnlimitedLives(TimeSpan::FromHours(settings.infiniteLivesTime));
    // A purchase may arrive while the screen is hidden. Close would then still report a cancelled
    // start, so it is called only for a visible screen.
    if (IsVisible()) Close();
    OnLivesPurchased();
}

void LifeRefillController::BuyWithCoins() {
    const LifeSystemSettings& settings = RemoteConfigLoader::LifeSystemSettings();
    const auto hub = GameManager::Instance();
    // Too few coins lead to the other screen and end here, before either balance changes.
    if (!hub->CanAffordWithCoins(settings.livesCoinCost)) return GameUi::Show({gameUi->notEnoughCurrencyUi()}, true);
    hub->ChangeCoinBalance(TruncateToInt(-double(settings.livesCoinCost)));
    Grant(settings.liveWithCoins, "Coins");
}

// The common end of the video and the coin purchase. The lives are added before OnLivesPurchased
// fires, so its listeners read the new balance.
void LifeRefillController::Grant(int lives, const char* purchaseType) {
    using namespace Constants::Analytics::LifeSystem;
    GameManager::Instance()->ChangeLivesBalance(lives);
    Close();
    OnLivesPurchased();
    PlayerEvents::SendWithLevel(LifePurchased, {{PurchaseType, purchaseType}});
}

// With lives or without, the player has to press play again, so there must be a menu to press it in.
void LifeRefillController::Close() {
    Show(false);
    GameManager::Instance()->OnStartCancelled();
}
