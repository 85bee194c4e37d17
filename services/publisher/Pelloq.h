#pragma once

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "services/analytics/AnalyticsData.h"
#include "services/publisher/Purchases.h"

class PublisherSdk;

/// The game's one door to the publisher's SDK: ads, purchases, remote settings, consent and analytics. Every request
/// completes once, on the main thread, whatever the time scale; a completion may be empty, and is dropped when its
/// owner is gone.
class Pelloq {
public:
    enum class AnalyticsProvider { OrbiskAnalytics, GameAnalytics, Mixpanel, FirebaseAnalytics, Adjust };

    struct Internal {
        struct Analytics {
            struct AnalyticsStorageHelper {
                /// The games finished on this device.
                static int GetGameCount();
            };
        };
    };

    /// Replaces the stand-in for this run. Call it before anything else here.
    static void Use(std::unique_ptr<PublisherSdk> sdk);

    /// The action runs once the SDK has initialised; for a late subscriber, in the next frame.
    static void SubscribeOnInitFinishedEvent(const Owner& owner, Action action);
    static void UnSubscribeOnInitFinishedEvent(const Owner& owner);
    /// The remote record of that type. Fields that it lacks, or has with the wrong type, keep their defaults.
    template <class Record>
    static Record GetItemOrDefault();
    static std::string GetPlayerCohort();
    static bool IsChinaApp();

    static void ShowGDPRBanner();
    static void RequestGdprApplicability(const Owner& owner, std::function<void(bool)> callback);
    static void ShowGDPRSettings(const Owner& owner = {}, Action onClosed = {});
    static bool IsAnalyticsAllowed();

    static bool IsRewardedVideoAvailable();
    /// Completes with true only when the reward was earned.
    static void ShowRewardedVideo(const Owner& owner, std::function<void(bool)> completion,
                                  const std::string& placement = {});
    static bool IsInterstitialAvailable();
    /// Completes when the ad closes, or at once when the SDK's pacing shows none.
    static void ShowInterstitial(const Owner& owner, Action completion, bool ignoreConditions = false,
                                 const std::string& placement = {});
    static bool IsPremium();
    static void EnablePremium();
    /// For testers.
    static void DisablePremium();
    static void ShowCrossPromo(const Owner& owner = {}, Action onSuccess = {}, Action onFailure = {});
    static void HideCrossPromo();

    /// A listener that is Tracked, as every component is, need not unregister before it goes.
    static void RegisterPurchaseDelegate(IPurchaseDelegate* listener);
    static void UnregisterPurchaseDelegate(IPurchaseDelegate* listener);
    /// The result goes to the listeners.
    static void Purchase(const std::string& productId);
    static void RestorePurchases(const Owner& owner, std::function<void(RestorePurchasesResult)> callback);
    /// Empty for a product that the store does not sell.
    static std::string GetLocalizedProductPrice(const std::string& productId);

    static void TrackCustomEvent(const std::string& name, const AnalyticsProperties& properties = {},
                                 const std::string& eventType = {},
                                 const std::vector<AnalyticsProvider>& providers = {});
    static void OnGameStarted(const std::string& level, const AnalyticsProperties& properties);
    static void OnGameFinished(bool won, float score, const std::string& level, const AnalyticsProperties& properties);
    /// Raised for everything reported to the SDK; the last two above come as "game_started" and "game_finished".
    static Event<const AnalyticsData&>& OnEventTracked();

    static void ShowCohortDebugMenu();

private:
    static Json RemoteRecord(std::string_view name);
    static void ReportBadValue(std::string_view record, const JsonError& error);
};

/// The SDK's ad manager.
class AdsManager {
public:
    /// Whether a banner ad covers the bottom of the screen.
    static bool bannerShown();
};

/// The SDK's consent module.
class OrbiskGDPR {
public:
    static void TryToShowDebugger();
};

template <class Record>
Record Pelloq::GetItemOrDefault() {
    Record record;
    const Json values = RemoteRecord(Record::RecordName);
    record.fields([&](std::string_view key, auto& field) {
        try {
            auto value = field;
            ReadKey(values, key, value);
            field = std::move(value);
        } catch (const JsonError& error) {
            ReportBadValue(Record::RecordName, error);
        }
    });
    return record;
}
