#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/RunStatic.h"
#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsData.h"

struct StoreProduct;

/// Which providers a call is meant for. The values are flags.
enum class AnalyticsProviderType { Mixpanel = 2, GameAnalytics = 4, Facebook = 8, Adjust = 16 };

constexpr AnalyticsProviderType operator|(AnalyticsProviderType a, AnalyticsProviderType b) {
    return AnalyticsProviderType(int(a) | int(b));
}
constexpr bool HasFlag(AnalyticsProviderType flags, AnalyticsProviderType flag) {
    return (int(flags) & int(flag)) != 0;
}

namespace OrbiskZrk::Internal::Analytics {
/// An analytics service. It listens to the events of ZrkAnalyticsManager.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Initialize() = 0;
};
} // namespace OrbiskZrk::Internal::Analytics

/// The keys of the analytics services that need one for each platform.
struct ZrkAnalyticsSettings {
    static constexpr const char* Name = "ZrkAnalyticsSettings";

    std::string adjustIosAppToken, adjustAndroidAppToken;
    std::string gameAnalyticsIosGameKey, gameAnalyticsIosSecretKey;
    std::string gameAnalyticsAndroidGameKey, gameAnalyticsAndroidSecretKey;
    std::string gameAnalyticsSandboxIosGameKey, gameAnalyticsSandboxIosSecretKey;
    std::string gameAnalyticsSandboxAndroidGameKey, gameAnalyticsSandboxAndroidSecretKey;

    FIELDS(adjustIosAppToken, adjustAndroidAppToken, gameAnalyticsIosGameKey, gameAnalyticsIosSecretKey,
           gameAnalyticsAndroidGameKey, gameAnalyticsAndroidSecretKey, gameAnalyticsSandboxIosGameKey,
           gameAnalyticsSandboxIosSecretKey, gameAnalyticsSandboxAndroidGameKey, gameAnalyticsSandboxAndroidSecretKey)
};

/// The hub of our own analytics: it raises an event for each call, and the providers act on those that carry their
/// flag.
class ZrkAnalyticsManager {
public:
    using Flags = AnalyticsProviderType;
    using Text = const std::string&;
    using Properties = const AnalyticsProperties&;
    using Providers = std::vector<std::unique_ptr<OrbiskZrk::Internal::Analytics::IAnalyticsProvider>>;

    /// Stands in for an empty level name.
    static constexpr const char* NoGameLevel = "game";

    static inline RunStatic<Event<>> OnApplicationLaunchEvent, OnApplicationFirstLaunchEvent;
    static inline RunStatic<Event<Text, float, Flags>> OnTrackCustomValueEvent;
    static inline RunStatic<Event<Text, Flags>> OnGameStartedEvent;
    static inline RunStatic<Event<bool, float, Text, Properties, Flags>> OnGameFinishedEvent;
    static inline RunStatic<Event<Text, Properties, Flags>> OnTrackCustomEvent;
    static inline RunStatic<Event<Properties, Flags>> OnRegisterSuperProperties;
    static inline RunStatic<Event<const StoreProduct&, Flags>> OnTrackPurchaseEvent;

    static const ZrkAnalyticsSettings& Settings();
    static const Providers& AnalyticsProviders();

    static void Initialize();
    static void OnApplicationLaunch();
    static void TrackCustomEvent(Text name, Properties properties, Flags flags);
    static void TrackCustomEvent(Text name, float value, Flags flags);
    static void RegisterSuperProperties(Properties properties, Flags flags);
    static void TrackPurchase(const StoreProduct& product, Flags flags);
    static void OnGameStarted(Text level, Flags flags);
    static void OnGameFinished(bool won, float score, Text level, Properties properties, Flags flags);
};

/// What the game calls of its own analytics.
class ZrkAnalytics {
public:
    static void Initialize() { ZrkAnalyticsManager::Initialize(); }
    static void OnApplicationLaunch() { ZrkAnalyticsManager::OnApplicationLaunch(); }
    static void TrackCustomEvent(const std::string& name, const AnalyticsProperties& properties,
                                 AnalyticsProviderType flags) {
        ZrkAnalyticsManager::TrackCustomEvent(name, properties, flags);
    }
    static void RegisterSuperProperties(const AnalyticsProperties& properties, AnalyticsProviderType flags) {
        ZrkAnalyticsManager::RegisterSuperProperties(properties, flags);
    }
    static void TrackPurchaseEvent(const StoreProduct& product, AnalyticsProviderType flags) {
        ZrkAnalyticsManager::TrackPurchase(product, flags);
    }
};

/// Starts the analytics and reports the launch, unless somebody else is to.
class ZrkAnalyticsBehaviour : public Component {
public:
    bool manualInitialization = false;

    void OnCreate() override;
};
