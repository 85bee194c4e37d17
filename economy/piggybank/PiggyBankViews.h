#pragma once

#include "economy/piggybank/PiggyBankWidgets.h"
#include "economy/shop/Purchasing.h"
#include "foundation/screens/UIViewController.h"

class Animator;

namespace ZrkPiggyBank {

/// The ceremony after a purchase: break the pig, and watch its coins fly. They are in the wallet already, so nothing
/// is lost by leaving early. It is shown with their number, an `int`.
class PiggyBankPurchaseCompletedUi : public UIViewController {
public:
    Ref<Button> breakButton;
    /// Has the trigger "Break".
    Ref<Animator> animator;
    Ref<Object> breaktext;
    Ref<CanvasGroup> claimPanelCanvas;
    Ref<Label> coinText;

    void OnBreakButtonClicked();
    void OnClaimButtonClicked();

    void OnDestroy() override;

protected:
    void OnShow(const std::any& parameter) override;

private:
    void OnAnimationFinished();

    int amount_ = 0;
};

/// Shows what the bank holds, and sells it once that is enough.
class PiggyBankPurchaseController : public UIViewController, public StoreCustomer {
public:
    struct PiggyStateContent {
        PiggyBankState State;
        std::string LocId;
    };

    static constexpr const char* PiggyBankBundleId = "com.ferrowind.burgovia.piggybank";

    Ref<PiggyBankContainerUi> piggyBankContainerUi;
    Ref<Object> ray;
    /// Hidden while the store is asked, so that the view is not closed under a purchase.
    Ref<Object> closeButton;
    Ref<Label> descriptionText, coinAmountFullText;
    std::vector<PiggyStateContent> piggyStateContents;
    Ref<Button> purchaseButton;
    Ref<IAPButtonVisual> iapButtonVisual;
    Ref<PiggyBankPurchaseCompletedUi> piggyBankPurchaseCompletedUi;

    void OnPurchaseButtonClicked(IAPButtonVisual& button);

protected:
    void OnInitialized() override;
    void OnShow(const std::any&) override { OnRefresh(); }
    void OnRefresh() override;
    void ShowSpinner(bool show) override;
    void Deliver(const std::string& productId) override;
};

} // namespace ZrkPiggyBank
