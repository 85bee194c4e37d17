#pragma once

#include "economy/shop/Purchasing.h"
#include "foundation/screens/BaseScreenUi.h"

class Button;
class Label;
class RefillManager;

/// Counts down to a currency's next refill.
class RefillTimerController : public Component {
public:
    Ref<Label> remainingTimeText;
    /// Shown while anything is refilling.
    Ref<Object> container;

    void Construct(std::string currencyId);
    void RefreshTime();

    void OnUpdate() override;

private:
    Ref<RefillManager> _refillManager;
    std::string _currencyId;
    int _totalSeconds = -1;
};

/// The counter of lives at the top of the screen.
class LifeContainerUi : public BaseScreenUi {
public:
    Ref<Label> lifeText;
    Ref<RefillTimerController> refillTimer;

    void SetAmount(int lives);

    /// While lives are unlimited, the counter says so, and how long they stay so.
    void OnLateUpdate() override;

protected:
    void OnOpen() override;

private:
    bool _unlimited = false;
};

/// Sells lives, for a video or for coins, and unlimited lives for a while through the store, to a player who has too
/// few to start.
class LifeRefillController : public BaseScreenUi, public StoreCustomer {
public:
    Event<> OnLivesPurchased;

    /// Each is built with a text that has a "{0}" for its number, or for the time of the unlimited lives.
    Ref<Label> rvLifeCountText, coinLifeCountText, infiniteLifeTimeText, coinCostText;
    /// The store's price of the unlimited lives.
    Ref<Label> priceText;
    Ref<Button> rvButton, coinButton, inAppButton, backButton;
    /// The unlimited lives, as the store's product.
    Ref<IAPButtonVisual> inAppOffer;
    Ref<RefillTimerController> refillTimerController;

    void OnCreate() override;

protected:
    void OnOpen() override;
    void Deliver(const std::string& productId) override;

private:
    void BuyWithCoins();
    void Grant(int lives, const char* purchaseType);
    void Close();

    std::string _rvLifeCountLabel, _coinLifeCountLabel, _infiniteLifeTimeLabel, _coinCostLabel;
};
