#pragma once

#include "services/publisher/PublisherSdk.h"

class SdkCard;
struct StoreProduct;

/// A publisher SDK that works offline: its remote settings are files, its ads are cards with a tip, and its store
/// charges nothing. It has no banner ad and no other game to promote. What it remembers is in the preferences.
class StandInSdk : public PublisherSdk, public Tracked {
public:
    StandInSdk();

    void Initialize(IPurchaseDelegate& store, Action onFinished) override;
    Json RemoteRecord(std::string_view name) const override { return remoteSettings_[name]; }
    std::string Cohort() const override;
    bool IsChinaApp() const override { return false; }
    void ShowCohortDebugMenu() override;

    void ShowConsentBannerIfNeeded() override;
    void RequestConsentApplicability(std::function<void(bool)> completion) override { completion(true); }
    void ShowConsentSettings(Action onClosed) override;
    void ShowConsentDebugger() override;
    bool IsAnalyticsAllowed() const override;

    bool IsRewardedVideoAvailable() const override { return true; }
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> completion) override;
    bool IsInterstitialAvailable() const override;
    void ShowInterstitial(const std::string& placement, bool ignoreConditions, Action completion) override;
    bool IsBannerShown() const override { return false; }
    bool IsPremium() const override;
    void EnablePremium() override;
    void DisablePremium() override;
    void ShowCrossPromo(std::function<void(bool)> completion) override { completion(false); }
    void HideCrossPromo() override {}

    void Purchase(const std::string& productId) override;
    void RestorePurchases(std::function<void(RestorePurchasesResult)> completion) override;
    std::string Price(const std::string& productId) const override;

    void OnGameFinished(bool won, float score, const std::string& level, const AnalyticsProperties&) override;
    int GameCount() const override;

private:
    /// Whether an ad or the store's sheet is up; only one is at a time.
    bool IsBusy() const;
    void ShowAd(bool rewarded, std::function<void(bool)> completion);

    Json remoteSettings_;
    IPurchaseDelegate* store_ = nullptr;
    Ref<SdkCard> card_, consentCard_, cohortMenu_;
    double lastAdTime_ = 0;
    int adsShown_ = 0;
};
