#pragma once

#include "economy/shop/Purchasing.h"
#include "foundation/screens/UIViewController.h"

class Image;
class PowerUpData;
class UiParticles;

struct BoosterPackItemData {
    /// A power id or the name of a currency. Any currency is paid in coins.
    std::string data;
    int amount = 0;
    FIELDS(data, amount)
};

/// Power-ups and coins that are sold together.
struct BoosterPackData {
    std::vector<BoosterPackItemData> items;
    /// The store's product.
    std::string inAppKey;
    /// Sold once.
    bool isStarterPack = false;
    FIELDS(items, inAppKey, isStarterPack)

    const std::vector<BoosterPackItemData>& Items() const { return items; }
    bool IsSoldOut() const;
};

/// At which levels the town offers a pack.
struct BoosterPackReminderData {
    int startReminderLevel = 3;
    /// 0 for only once, -1 for every level.
    int reminderLevelInterval = 5;
    /// The resource path of the pack.
    std::string boosterPackData;
    FIELDS(startReminderLevel, reminderLevelInterval, boosterPackData)

    const struct BoosterPackData& BoosterPackData() const { return Asset<struct BoosterPackData>(boosterPackData); }
    bool IsDue(int highestLevel) const;
};

/// One item of a pack.
class BoosterPackItemController : public Component {
public:
    Ref<Image> icon;
    Ref<Label> quantityText;
};

/// The offer of a pack, in the shop or in the reminder.
class BoosterPackController : public Component, public StoreCustomer {
public:
    Event<> OnPurchased;
    Template<BoosterPackItemController> boosterPackItemPrefab;
    Ref<Object> container;
    const BoosterPackData* boosterPackData = nullptr;
    Ref<IAPButtonVisual> purchaseButton;
    Ref<UiParticles> confetti;

    void Refresh();
    void OnPurchaseButtonPressed(IAPButtonVisual& button);

    void OnInitializeSuccess() override;
    void OnInitializeFailure(InitializationFailureReason reason) override;
    void OnStart() override;
    void OnEnable() override;

protected:
    void Deliver(const std::string& productId) override;

private:
    void ShowItems();
    /// Its coins fly from that point of the screen.
    static void GrantPackContent(const BoosterPackData& pack, Vec3 from);
};

/// The town's popup around the offer of a pack.
class BoosterPackReminderController : public UIViewController {
public:
    Ref<BoosterPackController> boosterPackController;
    Ref<Button> shopButton, closeButton;

protected:
    void OnInitialized() override;

private:
    void OnPurchased() { Hide(); }
    void OnCloseClicked() { Hide(); }
    void OnShopClicked();
};

/// Introduces a power-up that has just been unlocked. It is shown with a `Parameter`.
class BoosterIntroController : public UIViewController {
public:
    struct Parameter {
        const ::PowerUpData* PowerUpData = nullptr;
    };

    Ref<Image> icon;
    Ref<Label> powerUpCountText, titleText, descriptionText;
    Ref<Button> claimButton;

protected:
    void OnInitialized() override;
    void OnShow(const std::any& parameter) override;
};
