#pragma once

#include "services/publisher/Pelloq.h"

/// What stands behind Pelloq. An implementation calls each completion exactly once, on the main thread; completions
/// are never empty, and the facade looks after owners, listeners and latecomers.
class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;

    /// `store` hears of the store's initialisation and of every purchase, and outlives the SDK.
    virtual void Initialize(IPurchaseDelegate& store, Action onFinished) = 0;
    /// Null when the remote settings hold no record of that name.
    virtual Json RemoteRecord(std::string_view name) const = 0;
    virtual std::string Cohort() const = 0;
    virtual bool IsChinaApp() const = 0;
    virtual void ShowCohortDebugMenu() = 0;

    virtual void ShowConsentBannerIfNeeded() = 0;
    virtual void RequestConsentApplicability(std::function<void(bool)> completion) = 0;
    virtual void ShowConsentSettings(Action onClosed) = 0;
    virtual void ShowConsentDebugger() = 0;
    virtual bool IsAnalyticsAllowed() const = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> completion) = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placement, bool ignoreConditions, Action completion) = 0;
    virtual bool IsBannerShown() const = 0;
    virtual bool IsPremium() const = 0;
    virtual void EnablePremium() = 0;
    virtual void DisablePremium() {}
    virtual void ShowCrossPromo(std::function<void(bool)> completion) = 0;
    virtual void HideCrossPromo() = 0;

    virtual void Purchase(const std::string& productId) = 0;
    virtual void RestorePurchases(std::function<void(RestorePurchasesResult)> completion) = 0;
    virtual std::string Price(const std::string& productId) const = 0;

    // An SDK without analytics of its own may leave these two alone.
    virtual void TrackEvent(const AnalyticsData&, [[maybe_unused]] const std::string& eventType,
                            const std::vector<Pelloq::AnalyticsProvider>&) {}
    virtual void OnGameStarted([[maybe_unused]] const std::string& level, const AnalyticsProperties&) {}
    virtual void OnGameFinished(bool won, float score, const std::string& level, const AnalyticsProperties&) = 0;
    virtual int GameCount() const = 0;
};
