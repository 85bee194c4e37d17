/*
 * Offers packs of power-ups and coins, decides when a reminder is due and hands out what was
 * bought. BoosterPackController lists the items, waits for the store before it sets up the buy
 * button, and grants the content in Deliver or through the action it gives to Buy. The reminder
 * popup wraps such an offer and closes when OnPurchased fires. The intro popup stands apart and
 * only presents one power-up.
 */
#include "economy/boosters/BoosterPacks.h"

#include "economy/CurrencyData.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/player/PlayerEvents.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/localisation/LocManager.h"
#include "match/powerups/PowerBar.h"
#include "match/powerups/PowerUpData.h"
#include "services/publisher/Pelloq.h"
#include "services/settings/RemoteConfigLoader.h"

bool BoosterPackData::IsSoldOut() const {
    // The registry keeps a single flag, so buying one starter pack sells out every pack that is
    // marked as one.
    return isStarterPack && GameManager::Instance()->PlayerRegistry()->OwnStarterPack();
}

bool BoosterPackReminderData::IsDue(int highestLevel) const {
    if (highestLevel < startReminderLevel || BoosterPackData().IsSoldOut()) return false;
    const int64_t since = int64_t(highestLevel) - startReminderLevel;
    // Starting at 3 with interval 5, levels 3, 8 and 13 are due. Zero is handled apart, as a
    // remainder by zero is undefined; with -1 the remainder is 0 at each level from the start on.
    return reminderLevelInterval == 0 ? since == 0 : since % reminderLevelInterval == 0;
}

void BoosterPackController::OnStart() {
    // With the feature switched off, the offer hides before it registers for purchases or creates
    // any items.
    if (!RemoteConfigLoader::RemoteSettings().puShopFeedback) return SetActive(false);
    Pelloq::RegisterPurchaseDelegate(this);
    ShowItems();
    purchaseButton->OnClicked.Add(this, &BoosterPackController::OnPurchaseButtonPressed);
}

// Asked at every showing, since the same pack may have been bought elsewhere.
void BoosterPackController::OnEnable() {
    if (boosterPackData->IsSoldOut()) return SetActive(false);
    // Without the store there is no buy button to set up yet; the spinner stands in until
    // OnInitializeSuccess calls Refresh.
    correctlyInitialized ? Refresh() : ShowSpinner(true);
}

void BoosterPackController::OnInitializeSuccess() {
    StoreCustomer::OnInitializeSuccess();
    Refresh();
}

void BoosterPackController::OnInitializeFailure(InitializationFailureReason reason) {
    Log::Error("failed to initialize: {}", EnumName(reason));
}

void BoosterPackController::Refresh() {
    ShowSpinner(false);
    purchaseButton->Init("", "", boosterPackData->inAppKey);
}

void BoosterPackController::ShowItems() {
    DestroyChildren(*container);
    for (const auto& [data, amount] : boosterPackData->Items()) {
        const auto view = Instantiate(boosterPackItemPrefab, container);
        // A currency name is tried first, then a power id. An item that matches neither still gets
        // its row, with the icon and text of the prefab.
        if (const auto currency = ParseEnum<CurrencyType>(data)) {
            view->icon->sprite = CurrencyData::Of(*currency).Icon();
            view->quantityText->text = LocManager::Count(amount);
        } else if (const PowerUpData* power = PowerUpData::Find(data)) {
            view->icon->sprite = power->powerIcon;
            view->quantityText->text = Format("x{0}", amount);
        }
    }
}

void BoosterPackController::OnPurchaseButtonPressed(IAPButtonVisual& button) {
    using namespace Constants::Analytics::IAP;
    PlayerEvents::Send(IapBoosterPack, {{OfferType, boosterPackData->inAppKey}});
    // The action holds its own copies of the pack pointer and the position, so it does not reach
    // back into this component.
    Buy(button, [pack = boosterPackData, from = object().position()] { GrantPackContent(*pack, from); });
}

// Grants first and announces last: listeners of OnPurchased find the content already added, and
// the reminder hides itself in response.
void BoosterPackController::Deliver(const std::string&) {
    GrantPackContent(*boosterPackData, object().position());
    if (boosterPackData->isStarterPack) SetActive(false);
    if (confetti->isLive()) confetti->Play();
    OnPurchased();
}

void BoosterPackController::GrantPackContent(const BoosterPackData& pack, Vec3 from) {
    int coins = 0;
    for (const auto& [data, amount] : pack.Items()) {
        // Any currency adds to one sum, so 500 Coins and 20 Crowns become 520 coins in a single
        // flight. The sum stops at the largest int instead of overflowing.
        if (ParseEnum<CurrencyType>(data))
            coins = SaturatingAdd(coins, amount);
        else if (PowerUpData::Find(data))
            GameManager::Instance()->PlayerRegistry()->AddPowerUp(data, amount);
    }
    IncreaseCoins(coins, from);
    // From here on IsSoldOut is true for starter packs, and OnEnable hides their offers.
    if (pack.isStarterPack) GameManager::Instance()->PlayerRegistry()->SetOwnStarterPack();
    // The shop may be lying over a bar, which would go on showing the old stock.
    for (const auto& button : *PowerButton::PuButtons) button->ForceDataUpdate();
}

void BoosterPackReminderController::OnInitialized() {
    shopButton->OnClick.Add(this, &BoosterPackReminderController::OnShopClicked);
    closeButton->OnClick.Add(this, &BoosterPackReminderController::OnCloseClicked);
    boosterPackController->OnPurchased.Add(this, &BoosterPackReminderController::OnPurchased);
}

void BoosterPackReminderController::OnShopClicked() {
    Hide();
    GameUi::Show({GameManager::Instance()->gameUi->shopUi()}, true);
}

void BoosterIntroController::OnInitialized() { claimButton->OnClick.Add(this, &BoosterIntroController::Hide); }

void BoosterIntroController::OnShow(const std::any& parameter) {
    // The popup must be shown with a Parameter whose pointer is set. Any other type makes any_cast
    // throw std::bad_any_cast, and the pointer is used without a check.
    const PowerUpData& power = *std::any_cast<Parameter>(parameter).PowerUpData;
    icon->sprite = power.powerIcon;
    powerUpCountText->text = Format("x{0}", power.currentShopDatas.quantityAtStart);
    LocManager::SetText(titleText, LocManager::Get(power.powerNameLocID));
    LocManager::SetText(descriptionText, LocManager::Get(power.descriptionLocId));
}
