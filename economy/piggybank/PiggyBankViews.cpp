/*
 * Sells the piggy bank and stages what follows the purchase. A tap on the offer reports it and
 * places an order; once the store confirms, the bank's coins go into the wallet, the bank is
 * emptied, and the ceremony opens with the amount paid out. From there the ceremony only changes
 * what the coin counter shows: it holds the coins back, then flies them in on the claim. Hiding it
 * also hides the purchase view beneath.
 */
#include "economy/piggybank/PiggyBankViews.h"

#include "economy/CoinContainerUi.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "services/analytics/Constants.h"
#include "services/publisher/Pelloq.h"

namespace ZrkPiggyBank {

namespace {
GameManager& Hub() { return *GameManager::Instance(); }
PiggyBankRegistry& Bank() { return *Ref(Hub().PiggyBankRegistry()); }

/// Empties the bank into the wallet, and says how much that was.
int PayOut() {
    // Read before the purchase is recorded, since that sets the bank to 0. A negative amount
    // counts as 0, so that it takes nothing from the wallet.
    const int amount = std::max(0, Bank().CoinAmount());
    Hub().ChangeCoinBalance(amount);
    Bank().PurchasePiggyBank();
    return amount;
}
} // namespace

void PiggyBankPurchaseCompletedUi::OnShow(const std::any& parameter) {
    // The cast throws if the view is shown with anything but an int.
    amount_ = std::any_cast<int>(parameter);
    coinText->text = LocManager::Count(amount_);
    claimPanelCanvas->alpha = 0;
    claimPanelCanvas->blocksRaycasts = false;
    breakButton->interactable = true;
    breaktext->SetActive(true);
    // The counter keeps the secret until the coins are claimed.
    Hub().gameUi->coinContainerUi()->SetAmount(Hub().Coins() - amount_);
}

void PiggyBankPurchaseCompletedUi::OnBreakButtonClicked() {
    breakButton->interactable = false;
    breaktext->SetActive(false);
    animator->SetTrigger("Break");
    AudioManager::PlayPurchase();
    Tweens::DelayedCall(this, 1, [this] { OnAnimationFinished(); }).Unscaled();
}

void PiggyBankPurchaseCompletedUi::OnAnimationFinished() {
    // Taps are let through before the fade begins, so the coins can be claimed while the panel is
    // still appearing. That is why the claim first stops the fade.
    claimPanelCanvas->blocksRaycasts = true;
    Tweens::Fade(claimPanelCanvas, 1, 1).Eased(Ease::Linear);
}

void PiggyBankPurchaseCompletedUi::OnClaimButtonClicked() {
    Tweens::Kill(claimPanelCanvas);
    // The flight starts from the number set in OnShow. With 2000 coins in the wallet after a
    // payout of 1500, the counter runs from 500 to 2000.
    Hub().gameUi->coinContainerUi()->AnimateAmound(object().position(), Hub().Coins() - amount_, Hub().Coins());
    Hide();
}

void PiggyBankPurchaseCompletedUi::OnDestroy() {
    // Going away while still shown would leave the counter at its lowered number, so it is set
    // right here. The game manager may already be gone by then.
    if (IsShown() && GameManager::Instance()) Hub().RefreshCoinUI();
}

void PiggyBankPurchaseController::OnInitialized() {
    Bank().OnChanged.Add(this, &PiggyBankPurchaseController::Refresh);
    iapButtonVisual->OnClicked.Add(this, &PiggyBankPurchaseController::OnPurchaseButtonClicked);
    iapButtonVisual->Init(LocManager::Get("loc_piggy_bank_title"), "", PiggyBankBundleId);
    Pelloq::RegisterPurchaseDelegate(this);
    piggyBankPurchaseCompletedUi->OnHidden.Add(this, &PiggyBankPurchaseController::Hide);
}

void PiggyBankPurchaseController::OnRefresh() {
    const PiggyBankData& data = Bank().PiggyBankData();
    const PiggyBankState state = data.GetPiggyBankState(Bank().CoinAmount());
    const bool full = state == PiggyBankState::Full;
    // A state that has no entry in the list leaves the description as it was.
    const auto content = std::ranges::find(piggyStateContents, state, &PiggyStateContent::State);
    if (content != piggyStateContents.end())
        LocManager::SetText(descriptionText,
                            Format(LocManager::Get(content->LocId), LocManager::Count(data.MinPurchaseAmount())));

    ShowSpinner(false);
    // By the default limits, 1499 coins keep the button off, 1500 turn it on, and 3000 count as
    // full.
    purchaseButton->interactable = state != PiggyBankState::NotBreakable;
    piggyBankContainerUi->Show(full);
    piggyBankContainerUi->ShowTextPanel(Bank().CoinAmount(), data.MaxCoins());
    coinAmountFullText->text = Format("<sprite=0> {0}", LocManager::Count(data.MaxCoins()));
    coinAmountFullText->SetActive(full);
    ray->SetActive(full);
}

void PiggyBankPurchaseController::ShowSpinner(bool show) {
    spinner->SetActive(show);
    closeButton->SetActive(!show);
}

void PiggyBankPurchaseController::OnPurchaseButtonClicked(IAPButtonVisual& button) {
    ReportOfferView(button, {{Constants::Analytics::PiggyBank::CoinsInBank, Bank().CoinAmount()}});
    // PayOut is a free function and holds nothing of this view, so it can still pay the coins out
    // after the view is gone; there is then no ceremony.
    Buy(button, PayOut);
}

void PiggyBankPurchaseController::Deliver(const std::string&) { piggyBankPurchaseCompletedUi->Show(PayOut()); }

} // namespace ZrkPiggyBank
