#pragma once

#include "economy/shop/Purchasing.h"
#include "foundation/screens/BaseScreenUi.h"

class BoosterPackController;
class UiParticles;

/// The shop: coin packs, no ads, the daily coins with their claim button, and the booster pack.
class ShopUi : public BaseScreenUi, public StoreCustomer {
public:
    /// Everything that is for sale; the spinner takes its place.
    Ref<Object> container;
    Ref<IAPButtonVisual> noAdsButton, dailyCoinsButton, noAdsDailyCoinsButton;
    Ref<IAPButtonVisual> coinPack1Button, coinPack2Button, coinPack3Button;
    /// The second lies over the first while there is something to claim.
    Ref<Object> claimDailyCoinsButton, fakeClaimDailyCoinsButton;
    Ref<Label> dailyCoinsButtonText, dailyCoinsComboText;
    Ref<UiParticles> confetti;
    Ref<BoosterPackController> boosterPackController;
    const IAPDatabase* iapDatabase = nullptr;

    void RefreshButtons();
    void _OnPurchaseButtonPressed(IAPButtonVisual& button);
    void _OnClaimFreeCoinsPressed();
    void _OnClose();

    /// Restored purchases were ordered by no screen, so the shop takes those too.
    void OnPurchaseComplete(const std::string& productId) override;

protected:
    void OnOpen() override;
    void ShowSpinner(bool show) override;
    void Deliver(const std::string& productId) override;

private:
    void Stock();
    Routine RefreshDailyTimer();

    bool firstOpen = true;
    RoutineHandle dailyRefreshCoroutine;
};

/// Offers one coin pack, and the way to the shop, to a player who is short of coins.
class NotEnoughCurrencyUi : public BaseScreenUi, public StoreCustomer {
public:
    Ref<IAPButtonVisual> coinPack2Button;
    Ref<Button> shopButton;
    /// Falls over the screen that the popup was opened from.
    Ref<UiParticles> confetti;
    const IAPDatabase* iapDatabase = nullptr;

    void OnShopClicked();
    void _OnPurchaseButtonPressed(IAPButtonVisual& button);
    void _OnClose();

    void OnCreate() override;

protected:
    void OnOpen() override;
    void Deliver(const std::string& productId) override;
};
