#pragma once

#include "engine/Core.h"
#include "services/analytics/AnalyticsData.h"
#include "services/publisher/Purchases.h"

class Button;
class Label;
class PlayerRegistry;

/// The store's identifiers.
namespace Products {
inline constexpr const char* NoAds = "com.ferrowind.burgovia.noads";
inline constexpr const char* DailyCoins = "com.ferrowind.burgovia.dailycoins";
/// The pack of both is listed under two names.
inline constexpr const char* NoAdsDailyCoins = "com.ferrowind.burgovia.noadsdailycoins1";
inline constexpr const char* FirstNoAdsDailyCoins = "com.ferrowind.burgovia.noadsdailycoins";
inline constexpr const char* CoinPack1 = "com.ferrowind.burgovia.coinpack1";
inline constexpr const char* CoinPack2 = "com.ferrowind.burgovia.coinpack2";
inline constexpr const char* CoinPack3 = "com.ferrowind.burgovia.coinpack3";
/// Sold on the lives refill screen.
inline constexpr const char* InfiniteLives = "com.ferrowind.burgovia.infinitelives";

/// Grants what is bought once and for all, which does no harm a second time, and keeps it in the player's save as well
/// as in the preferences. Other products are passed over.
void Unlock(const std::string& productId);
/// Grants again what the player's save holds as bought, and adds to it what only the preferences hold: whichever of
/// the two files was damaged, what was bought stays.
void KeepBoughtProducts(PlayerRegistry& registry);
} // namespace Products

/// How many coins the products hold: `content/tables/IAPDatabase.json`.
struct IAPDatabase {
    static const IAPDatabase& Shipped() { return Asset<IAPDatabase>("tables/IAPDatabase"); }

    int coinPack1Amount = 500, coinPack2Amount = 500, coinPack3Amount = 500;
    int dailyCoinsAmount = 200;
    FIELDS(coinPack1Amount, coinPack2Amount, coinPack3Amount, dailyCoinsAmount)

    /// 0 for a product that is no coin pack.
    int CoinsOf(const std::string& productId) const;
};

/// Adds coins to the wallet, and flies them into the counter from a point of the screen.
void IncreaseCoins(int amount, Vec3 from);

/// A product on offer: its title, the store's price on its button, and what its info button tells.
class IAPButtonVisual : public Component {
public:
    std::string IAP_ID;
    Ref<Label> title, price;
    Ref<Button> button;
    Ref<Object> purchasedContainer;
    Event<IAPButtonVisual&> OnClicked;

    /// An empty title leaves the one that is there.
    void Init(const std::string& newTitle, std::string newDescription, std::string productId);
    void SetPurcahsed(bool bought);
    std::string TitleLabel() const;

    void _OnClicked();
    void _OnInfoClicked();

private:
    std::string description;
};

/// A screen's dealings with the store. Every listener hears of every product, but only the one that started a purchase
/// is given it: exactly once, and whether or not it is still on screen.
class StoreCustomer : public IPurchaseDelegate {
public:
    /// Shown while the store is awaited.
    Ref<Object> spinner;

    void OnInitializeSuccess() override { correctlyInitialized = true; }
    void OnInitializeFailure(InitializationFailureReason reason) override;
    void OnPurchaseComplete(const std::string& productId) override;
    void OnPurchaseFailure(const std::string& productId, PurchaseFailureReason reason) override;

protected:
    virtual void ShowSpinner(bool show) { spinner->SetActive(show); }
    virtual void Deliver(const std::string& productId) = 0;

    /// A customer that goes with its scene leaves `grantIfGone`, in case the store answers only after that.
    void Buy(const IAPButtonVisual& offer, Action grantIfGone = {});
    static void ReportOfferView(const IAPButtonVisual& offer, AnalyticsProperties parameters = {});

    bool correctlyInitialized = false;

private:
    struct Order {
        std::string productId;
        const StoreCustomer* customer;
        Owner lifetime;
        Action grantIfGone;
    };

    /// This customer's own order of the product, or one whose customer is gone.
    std::optional<Order> TakeOrder(const std::string& productId);

    static inline RunStatic<std::vector<Order>> orders_;
};
