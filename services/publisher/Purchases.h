#pragma once

#include <string>

// The store's reasons and results. Screens print them with EnumName.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailureReason { PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled };
enum class RestorePurchasesResult {
    SuccessRestorationProcess,
    FailNotIphone,
    FailStoreNotInitialized,
    FailAppleStoreExtNotFound,
    FailRestorationProcess,
};

/// Hears everything that the store does, for every product. One that registers late is told at once how the store's
/// initialisation went.
class IPurchaseDelegate {
public:
    virtual ~IPurchaseDelegate() = default;

    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailure(InitializationFailureReason reason) = 0;
    virtual void OnPurchaseComplete(const std::string& productId) = 0;
    virtual void OnPurchaseFailure(const std::string& productId, PurchaseFailureReason reason) = 0;
};
