/*
 * Carries a purchase from the offer button to its reward. Buy notes an order in a list shared by
 * all store customers and then asks the store; the answer reaches each listener, and the one
 * entitled to the order removes it and delivers. Products bought once and for all take a second
 * path, by product id alone, and are recorded both in the preferences and in the player's save so
 * that either can restore the other.
 */
#include "economy/shop/Purchasing.h"

#include "economy/CoinContainerUi.h"
#include "economy/shop/TimedRewardsManager.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/player/PlayerEvents.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "modes/onboarding/TutorialUi.h"
#include "services/publisher/Pelloq.h"

namespace {
/// Grants what the product brings, and says whether it is one that is bought once and for all.
bool Grant(const std::string& productId) {
    using namespace Products;
    // The pack brings both parts, under either of its two names. Each part is granted only if it
    // is not yet held, so repeating a grant changes nothing.
    const bool both = productId == NoAdsDailyCoins || productId == FirstNoAdsDailyCoins;
    if ((both || productId == NoAds) && !Pelloq::IsPremium()) Pelloq::EnablePremium();
    if ((both || productId == DailyCoins) && !TimedRewardsManager::Owns(TimedRewardType::DAILY_COINS))
        TimedRewardsManager::UnlockReward(TimedRewardType::DAILY_COINS);
    return both || productId == NoAds || productId == DailyCoins;
}
} // namespace

void Products::Unlock(const std::string& productId) {
    // Coin packs and other products that can be bought again stop here and are not recorded as
    // owned.
    if (!Grant(productId)) return;
    if (const auto hub = GameManager::Instance(); hub && hub->PlayerRegistry())
        hub->PlayerRegistry()->AddBoughtProduct(productId);
}

void Products::KeepBoughtProducts(PlayerRegistry& registry) {
    // The loop runs over a copy, so it does not depend on the registry's list staying unchanged
    // while grants are made.
    for (const std::string& productId : std::vector(registry.BoughtProducts())) Grant(productId);
    const auto has = [&](std::initializer_list<const char*> ids) {
        return std::ranges::any_of(ids,
                                   [&](const char* id) { return std::ranges::count(registry.BoughtProducts(), id); });
    };
    // Either pack name also accounts for the single product. If the preferences say premium and
    // the save lists only DailyCoins, NoAds is added; if it lists NoAdsDailyCoins, nothing is.
    if (Pelloq::IsPremium() && !has({NoAds, NoAdsDailyCoins, FirstNoAdsDailyCoins})) registry.AddBoughtProduct(NoAds);
    if (TimedRewardsManager::Owns(TimedRewardType::DAILY_COINS) &&
        !has({DailyCoins, NoAdsDailyCoins, FirstNoAdsDailyCoins}))
        registry.AddBoughtProduct(DailyCoins);
}

int IAPDatabase::CoinsOf(const std::string& productId) const {
    if (productId == Products::CoinPack1) return coinPack1Amount;
    if (productId == Products::CoinPack2) return coinPack2Amount;
    return productId == Products::CoinPack3 ? coinPack3Amount : 0;
}

void IncreaseCoins(int amount, Vec3 from) {
    // Products without coins arrive here with 0, and then neither the wallet nor the counter is
    // touched.
    if (amount == 0) return;
    const auto hub = GameManager::Instance();
    // Taken before the change, as the counter animates from the old balance to the one the wallet
    // really reached.
    const int before = hub->Coins();
    hub->ChangeCoinBalance(amount);
    hub->gameUi->coinContainerUi()->AnimateAmound(from, before, hub->Coins());
}

void IAPButtonVisual::Init(const std::string& newTitle, std::string newDescription, std::string productId) {
    if (!newTitle.empty()) LocManager::SetText(title, newTitle);
    description = std::move(newDescription);
    IAP_ID = std::move(productId);
    price->text = Pelloq::GetLocalizedProductPrice(IAP_ID);
    button->object().SetName(IAP_ID);
}

void IAPButtonVisual::SetPurcahsed(bool bought) {
    purchasedContainer->SetActive(bought);
    button->interactable = !bought;
}

std::string IAPButtonVisual::TitleLabel() const { return title->text; }

void IAPButtonVisual::_OnClicked() {
    AudioManager::PlayButtonClick();
    OnClicked(*this);
}

void IAPButtonVisual::_OnInfoClicked() { GameManager::Instance()->gameUi->tutorialUi()->ShowTextOnly(description); }

void StoreCustomer::OnInitializeFailure(InitializationFailureReason reason) {
    Log::Error("Shop failed to initialize: {}", EnumName(reason));
}

void StoreCustomer::ReportOfferView(const IAPButtonVisual& offer, AnalyticsProperties parameters) {
    parameters[Constants::Analytics::IAP::OfferType] = offer.TitleLabel();
    PlayerEvents::SendWithCoins(Constants::Analytics::IAP::IapOfferView, std::move(parameters));
}

void StoreCustomer::Buy(const IAPButtonVisual& offer, Action grantIfGone) {
    ShowSpinner(true);
    Log::Info("Trying to buy:{}", offer.button->name());
    // The order is stored before the store is asked, so that even an answer given within the call
    // would find it.
    orders_->push_back({offer.IAP_ID, this, dynamic_cast<Tracked*>(this), std::move(grantIfGone)});
    Pelloq::Purchase(offer.IAP_ID);
}

std::optional<StoreCustomer::Order> StoreCustomer::TakeOrder(const std::string& productId) {
    // Several screens can offer the same product, such as the second coin pack. An order whose
    // customer still lives is left to that customer; one whose customer is gone goes to whichever
    // listener asks first.
    const auto found = std::ranges::find_if(*orders_, [&](const Order& order) {
        return order.productId == productId && (!order.lifetime || order.customer == this);
    });
    if (found == orders_->end()) return {};
    // Copied out first, because erasing invalidates the iterator.
    const Order order = *found;
    orders_->erase(found);
    // For an order left behind, this customer is not the one that raised a spinner, so its own is
    // left alone.
    if (order.lifetime) ShowSpinner(false);
    return order;
}

void StoreCustomer::OnPurchaseComplete(const std::string& productId) {
    // Taking the order removes it, so listeners told later of the same purchase find nothing and
    // the reward is given once.
    const auto order = TakeOrder(productId);
    if (!order) return;
    Log::Info("Bought: {}", productId);
    AudioManager::PlayLevelComplete();
    if (order->lifetime)
        Deliver(productId);
    else if (order->grantIfGone)
        order->grantIfGone();
}

void StoreCustomer::OnPurchaseFailure(const std::string& productId, PurchaseFailureReason reason) {
    // A failed purchase gives up its order too, which hides the spinner and keeps a later success
    // from being matched to it.
    if (TakeOrder(productId)) Log::Info("Failed to buy: {} because {}", productId, EnumName(reason));
}
