#pragma once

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

protected:
    void OnOpen() override;
};

/// Sells lives, for a video or for coins, to a player who has too few to start.
class LifeRefillController : public BaseScreenUi {
public:
    Event<> OnLivesPurchased;

    /// Each is built with a text that has a "{0}" for its number.
    Ref<Label> rvLifeCountText, coinLifeCountText, coinCostText;
    Ref<Button> rvButton, coinButton, backButton;
    Ref<RefillTimerController> refillTimerController;

    void OnCreate() override;

protected:
    void OnOpen() override;

private:
    void BuyWithCoins();
    void Grant(int lives, const char* purchaseType);
    void Close();

    std::string _rvLifeCountLabel, _coinLifeCountLabel, _coinCostLabel;
};
