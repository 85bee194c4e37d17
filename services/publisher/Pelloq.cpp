#include "services/publisher/Pelloq.h"

#include <set>

#include "engine/Core.h"
#include "services/persistence/SaveManager.h"
#include "services/publisher/StandInSdk.h"

namespace {
/// Tells every registered listener what the store says, and remembers how its initialisation went.
class StoreListeners : public IPurchaseDelegate, public Tracked {
public:
    // Entries whose owner is gone are cleared first. A second registration of a live listener
    // changes nothing, so it hears no news twice.
    void Register(IPurchaseDelegate* listener) {
        std::erase_if(listeners_, [](const Entry& entry) { return !entry.owner; });
        if (!listener || IsRegistered(listener)) return;
        const Tracked* owner = dynamic_cast<Tracked*>(listener);
        // A listener that is not Tracked gets this object as its owner and so counts as alive
        // until it is unregistered; it must unregister before it is destroyed.
        listeners_.push_back({listener, owner ? owner : this});
        if (initialisation_) Guarded(owner, [&] { initialisation_(*listener); });
    }
    void Unregister(IPurchaseDelegate* listener) {
        std::erase_if(listeners_, [&](const Entry& entry) { return entry.listener == listener; });
    }

    // The outcome is stored before the round starts, so a listener that registers during the round
    // still gets it, from `Register`.
    void OnInitializeSuccess() override { Tell(initialisation_ = &IPurchaseDelegate::OnInitializeSuccess); }
    void OnInitializeFailure(InitializationFailureReason reason) override {
        Tell(initialisation_ = [reason](IPurchaseDelegate& listener) { listener.OnInitializeFailure(reason); });
    }
    void OnPurchaseComplete(const std::string& productId) override {
        Tell([productId](IPurchaseDelegate& listener) { listener.OnPurchaseComplete(productId); });
        // What was paid for is on disk before the frame is over, whatever the autosave's pace.
        SaveManager::SaveAllBeforeFrameEnds();
    }
    void OnPurchaseFailure(const std::string& productId, PurchaseFailureReason reason) override {
        Tell([productId, reason](IPurchaseDelegate& listener) { listener.OnPurchaseFailure(productId, reason); });
    }

private:
    using News = std::function<void(IPurchaseDelegate&)>;
    struct Entry {
        IPurchaseDelegate* listener;
        Owner owner;
    };

    // An entry whose owner is gone does not count, even while it is still in the list.
    bool IsRegistered(IPurchaseDelegate* listener) const {
        return std::ranges::any_of(listeners_, [&](const Entry& e) { return e.listener == listener && e.owner; });
    }
    void Tell(const News& news) {
        // Goes through a copy, since a listener may register or unregister others while it is
        // told. With A and B listed, if A unregisters B, the copy still holds B, but the second
        // look at the live list skips it.
        for (const Entry& entry : std::vector(listeners_))
            if (IsRegistered(entry.listener)) Guarded(entry.owner, [&] { news(*entry.listener); });
    }

    std::vector<Entry> listeners_;
    News initialisation_;
};

struct Facade : Tracked {
    // Declared before `sdk`, so it is destroyed after it: the SDK holds a reference to this store.
    StoreListeners store;
    std::unique_ptr<PublisherSdk> sdk;
    bool initialised = false;
    Event<> waitingForInit;
    Event<const AnalyticsData&> eventTracked;
    /// Some records are read again at every use; their faults are logged once.
    std::set<std::string> reported;

    // The list is emptied before it is raised, so an action runs once, and one that subscribes
    // again from inside its action lands in the new list.
    void TellWaiting() { std::exchange(waitingForInit, {})(); }
};

RunStatic<Facade> facade;

PublisherSdk& Sdk() {
    if (!facade->sdk) Pelloq::Use(std::make_unique<StandInSdk>());
    return *facade->sdk;
}

// The result is never an empty function, even for an empty completion, as PublisherSdk requires.
// The owner is checked when the answer arrives, not when the request is made.
template <class... Args>
std::function<void(Args...)> Owned(const Owner& owner, std::function<void(Args...)> completion) {
    return [owner, completion = std::move(completion)](Args... args) {
        if (owner && completion) Guarded(owner, [&] { completion(args...); });
    };
}
} // namespace

void Pelloq::Use(std::unique_ptr<PublisherSdk> sdk) {
    facade->sdk = std::move(sdk);
    // Reset before `Initialize`, which may call back before it returns; resetting afterwards would
    // wipe out that result. Subscribers still waiting carry over to the new SDK.
    facade->initialised = false;
    facade->sdk->Initialize(facade->store, [] {
        facade->initialised = true;
        facade->TellWaiting();
    });
}

void Pelloq::SubscribeOnInitFinishedEvent(const Owner& owner, Action action) {
    // Starts the SDK if nothing has yet. If it finishes within this call, the action is not in the
    // list yet, and the timer below runs it.
    Sdk();
    facade->waitingForInit.Add(owner, std::move(action));
    // Not at once: whoever waits for the subscriber may only be starting in this same frame.
    if (facade->initialised) Timer::After(*facade, 0, [] { facade->TellWaiting(); });
}

void Pelloq::UnSubscribeOnInitFinishedEvent(const Owner& owner) { facade->waitingForInit.Remove(owner); }
Json Pelloq::RemoteRecord(std::string_view name) { return Sdk().RemoteRecord(name); }

void Pelloq::ReportBadValue(std::string_view record, const JsonError& error) {
    const std::string line = fmt::format("A remote setting keeps its default: {}", error.Under(record).what());
    // The whole line is the key, so the same field is logged again if its error reads differently.
    if (facade->reported.insert(line).second) Log::Warning(line);
}

std::string Pelloq::GetPlayerCohort() { return Sdk().Cohort(); }
bool Pelloq::IsChinaApp() { return Sdk().IsChinaApp(); }
void Pelloq::ShowCohortDebugMenu() { Sdk().ShowCohortDebugMenu(); }

void Pelloq::ShowGDPRBanner() { Sdk().ShowConsentBannerIfNeeded(); }
bool Pelloq::IsAnalyticsAllowed() { return Sdk().IsAnalyticsAllowed(); }
void OrbiskGDPR::TryToShowDebugger() { Sdk().ShowConsentDebugger(); }

void Pelloq::RequestGdprApplicability(const Owner& owner, std::function<void(bool)> callback) {
    Sdk().RequestConsentApplicability(Owned(owner, std::move(callback)));
}

void Pelloq::ShowGDPRSettings(const Owner& owner, Action onClosed) {
    Sdk().ShowConsentSettings(Owned(owner, std::move(onClosed)));
}

bool Pelloq::IsRewardedVideoAvailable() { return Sdk().IsRewardedVideoAvailable(); }
bool Pelloq::IsInterstitialAvailable() { return Sdk().IsInterstitialAvailable(); }
bool AdsManager::bannerShown() { return Sdk().IsBannerShown(); }
bool Pelloq::IsPremium() { return Sdk().IsPremium(); }
void Pelloq::EnablePremium() { Sdk().EnablePremium(); }
void Pelloq::DisablePremium() { Sdk().DisablePremium(); }
void Pelloq::HideCrossPromo() { Sdk().HideCrossPromo(); }

void Pelloq::ShowRewardedVideo(const Owner& owner, std::function<void(bool)> completion, const std::string& placement) {
    Sdk().ShowRewardedVideo(placement, [completion = Owned(owner, std::move(completion))](bool rewarded) {
        // Runs before the save request, so that what the completion grants is already in place.
        // The save is asked for even if the owner has gone and the completion was dropped.
        completion(rewarded);
        if (rewarded) SaveManager::SaveAllBeforeFrameEnds();
    });
}

void Pelloq::ShowInterstitial(const Owner& owner, Action completion, bool ignoreConditions,
                              const std::string& placement) {
    Sdk().ShowInterstitial(placement, ignoreConditions, Owned(owner, std::move(completion)));
}

void Pelloq::ShowCrossPromo(const Owner& owner, Action onSuccess, Action onFailure) {
    // Owner and actions are copied into the callback, because the answer may come long after this
    // call returns.
    Sdk().ShowCrossPromo([=](bool shown) { Owned(owner, shown ? onSuccess : onFailure)(); });
}

void Pelloq::RegisterPurchaseDelegate(IPurchaseDelegate* listener) {
    // Gets the store initialising even if nothing else has used the SDK; an outcome that arrives
    // during this call is replayed by `Register`.
    Sdk();
    facade->store.Register(listener);
}

void Pelloq::UnregisterPurchaseDelegate(IPurchaseDelegate* listener) { facade->store.Unregister(listener); }
void Pelloq::Purchase(const std::string& productId) {
    // Nothing is sold that could not be kept.
    if (!SaveManager::ReadyToGrant()) {
        Log::Error("{} is not sold while the player's progress cannot be saved", productId);
        // The refusal takes the same path as a failure from the SDK, so listeners need no special
        // case for it.
        return facade->store.OnPurchaseFailure(productId, PurchaseFailureReason::PurchasingUnavailable);
    }
    Sdk().Purchase(productId);
}
std::string Pelloq::GetLocalizedProductPrice(const std::string& productId) { return Sdk().Price(productId); }

void Pelloq::RestorePurchases(const Owner& owner, std::function<void(RestorePurchasesResult)> callback) {
    Sdk().RestorePurchases(Owned(owner, std::move(callback)));
}

void Pelloq::TrackCustomEvent(const std::string& name, const AnalyticsProperties& properties,
                              const std::string& eventType, const std::vector<AnalyticsProvider>& providers) {
    const AnalyticsData event(name, properties);
    Sdk().TrackEvent(event, eventType, providers);
    // Subscribers get the name and properties only; `eventType` and `providers` go to the SDK
    // alone.
    facade->eventTracked(event);
}

void Pelloq::OnGameStarted(const std::string& level, const AnalyticsProperties& properties) {
    Sdk().OnGameStarted(level, properties);
    AnalyticsData event("game_started", properties);
    // The SDK got the level as an argument of its own; subscribers find it among the properties.
    event.EventProperties().insert({"level", level});
    facade->eventTracked(event);
}

void Pelloq::OnGameFinished(bool won, float score, const std::string& level, const AnalyticsProperties& properties) {
    Sdk().OnGameFinished(won, score, level, properties);
    AnalyticsData event("game_finished", properties);
    event.EventProperties().insert({{"level", level}, {"won", won}, {"score", score}});
    facade->eventTracked(event);
}

// Subscribing here does not start the SDK.
Event<const AnalyticsData&>& Pelloq::OnEventTracked() { return facade->eventTracked; }
int Pelloq::Internal::Analytics::AnalyticsStorageHelper::GetGameCount() { return Sdk().GameCount(); }
