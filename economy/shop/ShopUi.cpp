/*
 * Runs the shop and the smaller offer shown when coins run short. Both wait behind a spinner until
 * the store is initialized, then fill their buttons with titles and prices. Purchases go through
 * the shared order handling, which calls back Deliver for the coins; the shop additionally unlocks
 * permanent products and redraws its buttons after each completed purchase. It also hands out the
 * daily coins, with a routine that keeps the remaining wait up to date.
 */
#include "economy/shop/ShopUi.h"

#include "economy/shop/TimedRewardsManager.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/player/PlayerEvents.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "services/persistence/SaveManager.h"
#include "services/publisher/Pelloq.h"
#include "services/settings/RemoteConfigLoader.h"

using enum TimedRewardType;
namespace Key = Constants::Analytics;

void ShopUi::OnOpen() {
    ShowSpinner(!correctlyInitialized);
    if (!correctlyInitialized) return;
    // Stocking adds click listeners, so a second run would make one tap buy twice. The flag is
    // spent only once the store is ready, so opening the shop too early does not use it up.
    if (std::exchange(firstOpen, false)) Stock();
    PlayerEvents::SendWithCoins(Key::IAP::IapShopView);
    RefreshButtons();
}

void ShopUi::Stock() {
    std::string noAds = LocManager::Get("Shop.NoAds");
    std::string daily = Format(LocManager::Get("Shop.DailyCoins"), LocManager::Count(iapDatabase->dailyCoinsAmount));
    std::string combined = noAds + " +\n" + daily;
    // The fixed English titles replace the localised ones only when both conditions hold; the
    // descriptions stay localised either way.
    if (RemoteConfigLoader::RemoteSettings().mapProgression &&
        LocManager::CurrentLanguage() == SystemLanguage::English) {
        noAds = "NO ADS PACK";
        daily = Format("+{0} COINS\nDAILY PACK", LocManager::Count(iapDatabase->dailyCoinsAmount));
        combined = "VIP PACK<size=60%>\n" + noAds + "\n" + daily;
    }
    const std::string aboutNoAds = LocManager::Get("Shop.NoAdsDescription");
    const std::string aboutDaily = LocManager::Get("Shop.DailyCoinsDescription");

    const auto offer = [this](Ref<IAPButtonVisual> button, const char* id, const std::string& title,
                              const std::string& description) {
        button->OnClicked.Add(this, &ShopUi::_OnPurchaseButtonPressed);
        button->Init(title, description, id);
    };
    offer(noAdsButton, Products::NoAds, noAds, aboutNoAds);
    offer(dailyCoinsButton, Products::DailyCoins, daily, aboutDaily);
    offer(noAdsDailyCoinsButton, Products::NoAdsDailyCoins, combined, aboutNoAds + "\n\n+\n\n" + aboutDaily);
    offer(coinPack1Button, Products::CoinPack1, LocManager::Count(iapDatabase->coinPack1Amount), "");
    offer(coinPack2Button, Products::CoinPack2, LocManager::Count(iapDatabase->coinPack2Amount), "");
    offer(coinPack3Button, Products::CoinPack3, LocManager::Count(iapDatabase->coinPack3Amount), "");
    LocManager::SetText(dailyCoinsComboText, daily);
}

void ShopUi::ShowSpinner(bool show) {
    spinner->SetActive(show);
    // The offers give way to the spinner, so no second purchase can be started from them while one
    // is awaited.
    container->SetActive(!show);
}

void ShopUi::RefreshButtons() {
    const bool premium = Pelloq::IsPremium(), owned = TimedRewardsManager::Owns(DAILY_COINS);
    dailyCoinsButton->SetActive(!owned);
    // With map progression, owned offers stay in place and are marked as purchased; without it
    // they disappear. In both cases the combined pack is closed as soon as one of its parts is
    // owned: a player with daily coins but no premium can still buy NoAds alone.
    if (RemoteConfigLoader::RemoteSettings().mapProgression) {
        noAdsButton->SetPurcahsed(premium);
        noAdsDailyCoinsButton->SetPurcahsed(premium || owned);
    } else {
        noAdsButton->SetActive(!premium);
        noAdsDailyCoinsButton->SetActive(!premium && !owned);
    }

    claimDailyCoinsButton->SetActive(owned);
    // This method runs on each opening, claim and purchase, so the old routine is stopped first;
    // otherwise several would write to the same label.
    dailyRefreshCoroutine.Stop();
    if (owned && IsVisible()) dailyRefreshCoroutine = StartRoutine(RefreshDailyTimer());
}

Routine ShopUi::RefreshDailyTimer() {
    // The loop has no end of its own and runs until RefreshButtons stops it. The label is rebuilt
    // from the plain amount each second, so the remaining time replaces the previous one instead
    // of being added to it.
    for (;;) {
        const bool claimable = TimedRewardsManager::CanClaim(DAILY_COINS);
        dailyCoinsButtonText->text = LocManager::Count(iapDatabase->dailyCoinsAmount);
        if (!claimable)
            dailyCoinsButtonText->text +=
                "\n<size=50%>" + LocManager::ParseTimespan(TimedRewardsManager::TimeUntilNextClaim(DAILY_COINS));
        fakeClaimDailyCoinsButton->SetActive(claimable);
        co_await Seconds(1);
    }
}

void ShopUi::_OnClaimFreeCoinsPressed() {
    // The claim waits for a disk that can keep its coins, so that it is not used up without them.
    if (!TimedRewardsManager::CanClaim(DAILY_COINS) || !SaveManager::ReadyToGrant())
        return AudioManager::PlayButtonClick();
    AudioManager::PlayPurchase();
    confetti->Play();
    // The claim is recorded before the buttons are refreshed, so the restarted timer shows the new
    // wait at once.
    TimedRewardsManager::OnRewardClaimed(DAILY_COINS);
    RefreshButtons();

    // The report gives the balance as it was before the reward, so it has to be read before the
    // coins are added.
    const int before = GameManager::Instance()->Coins();
    IncreaseCoins(iapDatabase->dailyCoinsAmount, claimDailyCoinsButton->position());
    PlayerEvents::Send(Key::IAP::IapBundleCoin, {{Key::Economy::CurrentCoins, before},
                                                 {Key::Economy::CoinsEarned, iapDatabase->dailyCoinsAmount}});
    Pelloq::TrackCustomEvent("daily_coins_claim");
}

void ShopUi::_OnPurchaseButtonPressed(IAPButtonVisual& button) {
    ReportOfferView(button);
    Buy(button);
}

void ShopUi::OnPurchaseComplete(const std::string& productId) {
    // Unlocking goes by the product alone and comes before the search for an order, so a permanent
    // product is granted even if this shop did not start the purchase. Coin packs pass through it
    // untouched.
    Products::Unlock(productId);
    StoreCustomer::OnPurchaseComplete(productId);
    // Comes last, so that the buttons reflect what was just unlocked.
    RefreshButtons();
}

void ShopUi::Deliver(const std::string& productId) {
    // For a product that is no coin pack the amount is 0, and IncreaseCoins returns without doing
    // anything.
    IncreaseCoins(iapDatabase->CoinsOf(productId), object().position());
    // The store may answer after the shop was closed, and then the coins come without confetti.
    if (IsVisible()) confetti->Play();
}

void ShopUi::_OnClose() {
    AudioManager::PlayButtonClick();
    Show(false);
}

void NotEnoughCurrencyUi::OnCreate() {
    shopButton->OnClick.Add(this, &NotEnoughCurrencyUi::OnShopClicked);
    // The listeners are added once at creation, which leaves OnOpen free to set up the button each
    // time without doubling them.
    coinPack2Button->OnClicked.Add(this, &NotEnoughCurrencyUi::_OnPurchaseButtonPressed);
}

void NotEnoughCurrencyUi::OnOpen() {
    ShowSpinner(!correctlyInitialized);
    // Until the store is ready the offer is hidden, while the way to the shop and the close button
    // are not touched.
    coinPack2Button->SetActive(correctlyInitialized);
    if (correctlyInitialized)
        coinPack2Button->Init(LocManager::Count(iapDatabase->coinPack2Amount), "", Products::CoinPack2);
}

void NotEnoughCurrencyUi::OnShopClicked() {
    // This view closes before the shop opens, so the two do not lie on top of each other.
    Show(false);
    gameUi->shopUi()->Show(true);
}

void NotEnoughCurrencyUi::_OnPurchaseButtonPressed(IAPButtonVisual& button) {
    ReportOfferView(button);
    Buy(button);
}

void NotEnoughCurrencyUi::Deliver(const std::string& productId) {
    IncreaseCoins(iapDatabase->CoinsOf(productId), object().position());
    confetti->Play();
    // With the coins delivered the shortage notice has served its purpose, so it closes itself,
    // whereas the shop stays open after a purchase.
    Show(false);
}

void NotEnoughCurrencyUi::_OnClose() {
    AudioManager::PlayButtonClick();
    Show(false);
}
