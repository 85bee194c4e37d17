/*
 * Plays the publisher's part on the device itself: cards take the place of ads, the store's sheet
 * and consent screens, and the preferences hold what has to outlast a run. Ads and purchases share
 * card_, so one refuses to open while the other is up; consent cards and the cohort menu have
 * their own. Each card gets its onClosed right after it is made, and the result travels back
 * through that callback. Initialize has to come before Purchase and RestorePurchases, which report
 * to the store_ it sets.
 */
#include "services/publisher/StandInSdk.h"

#include "engine/Core.h"
#include "services/publisher/StoreProducts.h"
#include "services/templates/SdkCards.h"

namespace {
constexpr const char* CohortKey = "Pelloq.Cohort";
constexpr const char* PremiumKey = "Pelloq.Premium";
constexpr const char* GameCountKey = "Pelloq.GameCount";
constexpr const char* ConsentKey = "Pelloq.AnalyticsConsent";
constexpr const char* SplashConsentKey = "GDPR";
const std::string OwnedKeyPrefix = "Pelloq.Owned.";
constexpr const char* DefaultCohort = "default";

// How ads are spaced. These values hold for whatever the table leaves unset.
struct AdPacing {
    float rewardedSeconds = 2;
    float secondsBetweenAds = 45;
    int gamesBeforeInterstitials = 1;

    FIELDS(rewardedSeconds, secondsBetweenAds, gamesBeforeInterstitials)
};

const AdPacing& Pacing() { return Asset<AdPacing>("tables/AdPacing"); }
const std::vector<StoreProduct>& Catalogue() { return Asset<StoreProducts>("tables/StoreProducts").products; }

const StoreProduct* FindProduct(const std::string& id) {
    const auto found = std::ranges::find(Catalogue(), id, &StoreProduct::id);
    return found == Catalogue().end() ? nullptr : &*found;
}

std::string CohortFile(std::string_view cohort) { return fmt::format("cohorts/{}.json", cohort); }

// Falls back to the default when the picked cohort has no file any more, so that
// ReadRemoteSettings is not sent to a file that is gone.
std::string PickedCohort() {
    const std::string picked = Preferences::GetString(CohortKey, DefaultCohort);
    return Content::Exists(CohortFile(picked)) ? picked : DefaultCohort;
}

// A remote_settings.json in the data folder wins over the cohort's file. One that cannot be parsed
// is logged and passed over as a whole, and the cohort's file is read instead.
Json ReadRemoteSettings() {
    if (const auto text = Files::Read(DataFolder::PathOf("remote_settings.json"))) {
        try {
            Json settings = Json::Parse(*text);
            // This loop only warns. A value of the wrong type stays in the result, so readers have
            // to check the type themselves, as Cohort() does.
            for (const std::string& key : settings.keys())
                if (key == "cohort" ? !settings[key].isString() : !settings[key].isObject())
                    Log::Warning("A remote setting keeps its default: {} has the wrong type", key);
            return settings;
        } catch (const JsonError& error) {
            Log::Error("remote_settings.json cannot be used: {}", error.what());
        }
    }
    return Content::ReadJson(CohortFile(PickedCohort()));
}

bool IsOpen(Ref<SdkCard> card) { return card && card->isOpen(); }

// Forget removes both keys, so the banner can appear again. Dismissed writes nothing and leaves
// the earlier answer standing. Any choice left over that is not Accepted is stored as 0.
void RecordConsent(const SdkCard::Choice& choice) {
    if (choice == SdkCard::Forget) {
        Preferences::DeleteKey(ConsentKey);
        Preferences::DeleteKey(SplashConsentKey);
    } else if (choice != SdkCard::Dismissed) {
        Preferences::SetInt(ConsentKey, choice == SdkCard::Accepted);
    }
}
} // namespace

// The settings are read once, here. A cohort picked later in the debug menu is only stored, and
// counts when the next StandInSdk is made.
StandInSdk::StandInSdk() : remoteSettings_(ReadRemoteSettings()) {}

void StandInSdk::Initialize(IPurchaseDelegate& store, Action onFinished) {
    store_ = &store;
    // The store hears of its success within this call, while onFinished waits for the timer and so
    // comes second.
    store.OnInitializeSuccess();
    Timer::After(this, 0, std::move(onFinished));
}

std::string StandInSdk::Cohort() const {
    const Json& cohort = remoteSettings_["cohort"];
    return cohort.isString() ? cohort.AsString() : "control";
}

void StandInSdk::ShowCohortDebugMenu() {
    if (IsOpen(cohortMenu_)) return;
    std::vector<std::string> cohorts;
    for (const std::string& file : Content::List("cohorts")) cohorts.push_back(Content::Stem(file));
    cohortMenu_ = SdkCards::CohortMenu(cohorts, PickedCohort());
    cohortMenu_->onClosed = [](const SdkCard::Choice& cohort) {
        if (cohort != SdkCard::Dismissed) Preferences::SetString(CohortKey, cohort);
    };
}

void StandInSdk::ShowConsentBannerIfNeeded() {
    // A player who accepted on the splash screen is not asked twice.
    if (Preferences::GetInt(SplashConsentKey) == 1 || Preferences::HasKey(ConsentKey) || IsOpen(consentCard_)) return;
    consentCard_ = SdkCards::ConsentBanner();
    consentCard_->onClosed = RecordConsent;
}

void StandInSdk::ShowConsentSettings(Action onClosed) {
    // Closing the old card runs its onClosed with Dismissed: consent stays as it was, and whoever
    // opened that card still gets an answer.
    if (consentCard_) consentCard_->Close(SdkCard::Dismissed);
    consentCard_ = SdkCards::ConsentSettings(IsAnalyticsAllowed(), false);
    consentCard_->onClosed = [onClosed](const SdkCard::Choice& choice) {
        RecordConsent(choice);
        onClosed();
    };
}

void StandInSdk::ShowConsentDebugger() {
    if (consentCard_) consentCard_->Close(SdkCard::Dismissed);
    consentCard_ = SdkCards::ConsentSettings(IsAnalyticsAllowed(), true);
    consentCard_->onClosed = RecordConsent;
}

bool StandInSdk::IsAnalyticsAllowed() const {
    // The answer from the consent cards outranks the one from the splash screen: with 1 under the
    // splash key and 0 under ConsentKey, analytics are off.
    return Preferences::GetInt(ConsentKey, Preferences::GetInt(SplashConsentKey)) == 1;
}

bool StandInSdk::IsBusy() const { return IsOpen(card_); }

void StandInSdk::ShowAd(bool rewarded, std::function<void(bool)> completion) {
    card_ = SdkCards::Ad(adsShown_++, rewarded ? Pacing().rewardedSeconds : 0);
    card_->onClosed = [this, completion](const SdkCard::Choice& choice) {
        // The pause is counted from the moment an ad closes, and rewarded videos restart it too.
        lastAdTime_ = Time::RealNow();
        completion(choice == SdkCard::Accepted);
    };
}

void StandInSdk::ShowRewardedVideo(const std::string&, std::function<void(bool)> completion) {
    if (IsBusy()) return completion(false);
    ShowAd(true, std::move(completion));
}

bool StandInSdk::IsInterstitialAvailable() const {
    // With the default pause of 45 seconds, an ad closed at 100 allows the next interstitial from
    // 145 on. As lastAdTime_ starts at 0, the same pause also applies after launch.
    return !IsPremium() && !IsBusy() && GameCount() >= Pacing().gamesBeforeInterstitials &&
           Time::RealNow() - lastAdTime_ >= Pacing().secondsBetweenAds;
}

void StandInSdk::ShowInterstitial(const std::string&, bool ignoreConditions, Action completion) {
    // Ignoring the conditions waives the game count and the pause, but not premium or an open
    // card. The completion runs even when nothing is shown, so the caller's flow goes on.
    if (ignoreConditions ? IsPremium() || IsBusy() : !IsInterstitialAvailable()) return completion();
    ShowAd(false, [completion](bool) { completion(); });
}

bool StandInSdk::IsPremium() const { return Preferences::GetInt(PremiumKey) == 1; }
void StandInSdk::EnablePremium() { Preferences::SetInt(PremiumKey, 1); }
void StandInSdk::DisablePremium() { Preferences::DeleteKey(PremiumKey); }

void StandInSdk::Purchase(const std::string& productId) {
    const StoreProduct* product = FindProduct(productId);
    if (!product) return store_->OnPurchaseFailure(productId, PurchaseFailureReason::ProductUnavailable);
    if (IsBusy()) return store_->OnPurchaseFailure(productId, PurchaseFailureReason::ExistingPurchasePending);

    card_ = SdkCards::StoreSheet(*product);
    // The pointer leads into the catalogue's table, which therefore has to stay loaded while the
    // sheet is open.
    card_->onClosed = [this, product](const SdkCard::Choice& choice) {
        if (choice != SdkCard::Accepted)
            return store_->OnPurchaseFailure(product->id, PurchaseFailureReason::UserCancelled);
        // Ownership is stored before the delegate hears of the purchase, so a restore started from
        // its callback already finds the product.
        if (product->permanent) Preferences::SetInt(OwnedKeyPrefix + product->id, 1);
        store_->OnPurchaseComplete(product->id);
    };
}

void StandInSdk::RestorePurchases(std::function<void(RestorePurchasesResult)> completion) {
    // Goes through the catalogue and not the stored keys, so an owned product that has left the
    // catalogue is not reported. Having nothing to restore still counts as success.
    for (const StoreProduct& product : Catalogue())
        if (Preferences::HasKey(OwnedKeyPrefix + product.id)) store_->OnPurchaseComplete(product.id);
    completion(RestorePurchasesResult::SuccessRestorationProcess);
}

std::string StandInSdk::Price(const std::string& productId) const {
    const StoreProduct* product = FindProduct(productId);
    return product ? product->price : "";
}

void StandInSdk::OnGameFinished(bool, float, const std::string&, const AnalyticsProperties&) {
    // Stops at the largest int, since adding one more would overflow. Won and lost games count
    // alike.
    if (GameCount() < std::numeric_limits<int>::max()) Preferences::SetInt(GameCountKey, GameCount() + 1);
}

int StandInSdk::GameCount() const { return Preferences::GetInt(GameCountKey); }
