/*
 * Offers extra match time for a rewarded video or for coins, beside a button to give up. Labels
 * are kept as format strings at creation and filled from the remote settings at each opening. Both
 * ways of paying end in Buy, which passes the seconds to OnBuyExtraTime and then sends the
 * analytics event.
 */
#include "flow/results/ExtraTimeController.h"

#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/player/PlayerEvents.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/localisation/LocManager.h"
#include "services/publisher/Pelloq.h"
#include "services/settings/RemoteConfigLoader.h"

void ExtraTimeController::OnCreate() {
    rvButton->OnClick.Add(this, &ExtraTimeController::OnRvClicked);
    coinButton->OnClick.Add(this, &ExtraTimeController::OnCoinClicked);
    giveUpButton->OnClick.Add(this, &ExtraTimeController::OnGiveUpClicked);
    // OnOpen overwrites these texts, so the copies keep the placeholders for the next opening.
    _rvTimeLabel = rvTimeText->text;
    _coinTimeLabel = coinTimeText->text;
    _coinCostLabel = coinCostText->text;
    // Coins can be bought over this screen, from the counter.
    GameManager::Instance()->PlayerRegistry()->OnChanged.Add(this, &ExtraTimeController::RefreshCoinButton);
}

void ExtraTimeController::OnOpen() {
    const LifeSystemSettings& settings = RemoteConfigLoader::LifeSystemSettings();
    rvTimeText->text = Format(_rvTimeLabel, settings.extraTimeWithRv);
    coinTimeText->text = Format(_coinTimeLabel, settings.extraTimeWithCoins);
    coinCostText->text = Format(_coinCostLabel, LocManager::Count(settings.extraTimeCoinCost));
    giveUpCostText->text = Format("-{0}", settings.giveUpCost);
    // The heart shows only while the life system is on and lives are not unlimited.
    heartIcon->SetActive(settings.enabled && !GameManager::Instance()->HasUnlimitedLives());
    RefreshCoinButton();
}

void ExtraTimeController::RefreshCoinButton() {
    const int cost = RemoteConfigLoader::LifeSystemSettings().extraTimeCoinCost;
    // Runs at each opening and each registry change, so coins bought meanwhile can enable the
    // button.
    coinButton->interactable = GameManager::Instance()->CanAffordWithCoins(cost);
}

void ExtraTimeController::OnRvClicked() {
    Pelloq::ShowRewardedVideo(this, [this](bool watched) {
        // A video that was not watched changes nothing here, and the choice stays open.
        if (watched) Buy(RemoteConfigLoader::LifeSystemSettings().extraTimeWithRv, "RV");
    });
}

void ExtraTimeController::OnCoinClicked() {
    const LifeSystemSettings& settings = RemoteConfigLoader::LifeSystemSettings();
    // The balance is not checked here; the button's interactable state stands for that check. A
    // cost of 100 is passed as -100.
    GameManager::Instance()->ChangeCoinBalance(TruncateToInt(-double(settings.extraTimeCoinCost)));
    Buy(settings.extraTimeWithCoins, "Coins");
}

void ExtraTimeController::Buy(int seconds, const char* purchaseType) {
    using namespace Constants::Analytics::LifeSystem;
    OnBuyExtraTime(float(seconds));
    PlayerEvents::SendWithLevel(ExtraTimePurchased, {{PurchaseType, purchaseType}});
}
