#pragma once

#include "services/analytics/ZrkAnalytics.h"

/// Passes the hub's events that carry the Mixpanel flag on to Mixpanel.
class MixpanelAnalyticsProvider : public OrbiskZrk::Internal::Analytics::IAnalyticsProvider, public Tracked {
public:
    MixpanelAnalyticsProvider();

    void Initialize() override;

private:
    void OnGameFinished(bool won, float score, const std::string& level, const AnalyticsProperties& properties,
                        AnalyticsProviderType flags);

    AnalyticsProperties _defaultGameFinishedProperties, _bufferProperties;
};

/// Turns our parameters into what the Mixpanel client takes.
class MixpanelWrapper {
public:
    static void Init();
    static void TrackEvent(const std::string& name, const AnalyticsProperties& properties = {});
    /// Starts the clock of an event that is tracked later. The properties are not sent.
    static void TrackTimedEvent(const std::string& name, const AnalyticsProperties& properties = {});
    static void RegisterSuperProperties(const AnalyticsProperties& properties);

    static Json GetValuesFromProperties(const AnalyticsProperties& properties);
    /// Numbers wider than 32 bits become null.
    static Json GetMixpanelValue(const AnalyticsValue& value);
};
