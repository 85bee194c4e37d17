/*
 * Hands the hub's events to one shared Mixpanel client. Constructing the provider subscribes it,
 * and Initialize later gives the client its address and token; events tracked before that are
 * dropped by the client. Events that come with provider flags pass only if the Mixpanel flag is
 * set, while the two launch events have no flags and go out without that test. Property maps are
 * turned into Json on the way.
 */
#include "services/analytics/MixpanelAnalyticsProvider.h"

#include "services/Deployment.h"
#include "services/analytics/MixpanelClient.h"
#include "services/analytics/ZrkLocalStorage.h"

namespace {
constexpr const char* GamePlayed = "Game Played";

RunStatic<MixpanelClient> client;

bool ForMixpanel(AnalyticsProviderType flags) { return HasFlag(flags, AnalyticsProviderType::Mixpanel); }
} // namespace

MixpanelAnalyticsProvider::MixpanelAnalyticsProvider() {
    using Hub = ZrkAnalyticsManager;
    // Sends nothing yet: the client only notes the time under this name, and the finish event of
    // the same name then carries the seconds between as its duration.
    Hub::OnGameStartedEvent->Add(this, [](Hub::Text, Hub::Flags flags) {
        if (ForMixpanel(flags)) MixpanelWrapper::TrackTimedEvent(GamePlayed);
    });
    Hub::OnGameFinishedEvent->Add(this, &MixpanelAnalyticsProvider::OnGameFinished);
    Hub::OnApplicationLaunchEvent->Add(this, [] { MixpanelWrapper::TrackEvent("App Launched"); });
    Hub::OnApplicationFirstLaunchEvent->Add(this, [] { MixpanelWrapper::TrackEvent("App Launched First Time"); });
    Hub::OnTrackCustomEvent->Add(this, [](Hub::Text name, Hub::Properties properties, Hub::Flags flags) {
        if (ForMixpanel(flags)) MixpanelWrapper::TrackEvent(name, properties);
    });
    Hub::OnRegisterSuperProperties->Add(this, [](Hub::Properties properties, Hub::Flags flags) {
        if (ForMixpanel(flags)) MixpanelWrapper::RegisterSuperProperties(properties);
    });
}

void MixpanelAnalyticsProvider::Initialize() { MixpanelWrapper::Init(); }

void MixpanelAnalyticsProvider::OnGameFinished(bool won, float score, const std::string& level,
                                               const AnalyticsProperties& properties, AnalyticsProviderType flags) {
    if (!ForMixpanel(flags)) return;
    // The caller's map is const, so the four fields below go into a copy, where they replace
    // entries of the same name.
    _bufferProperties = properties;
    AnalyticsProperties& sent = properties.empty() ? _defaultGameFinishedProperties : _bufferProperties;
    sent["Win"] = won;
    sent["Score"] = score;
    // The count went up when the game started, so the third game counted reports 3 here.
    sent["Game Number"] = OrbiskZrk::Internal::Analytics::AnalyticsStorageHelper::GetGameCount();
    sent["Level Number"] = level;
    MixpanelWrapper::TrackEvent(GamePlayed, sent);
}

void MixpanelWrapper::Init() { client->Init(Deployment::Current().mixpanelUrl, Deployment::Current().mixpanelToken); }

void MixpanelWrapper::TrackEvent(const std::string& name, const AnalyticsProperties& properties) {
    client->Track(name, GetValuesFromProperties(properties));
}

void MixpanelWrapper::TrackTimedEvent(const std::string& name, const AnalyticsProperties&) {
    client->StartTimedEvent(name);
}

void MixpanelWrapper::RegisterSuperProperties(const AnalyticsProperties& properties) {
    for (const auto& [key, value] : properties) client->Register(key, GetMixpanelValue(value));
}

Json MixpanelWrapper::GetValuesFromProperties(const AnalyticsProperties& properties) {
    Json values = Json::NewObject();
    for (const auto& [key, value] : properties) values.Set(key, GetMixpanelValue(value));
    return values;
}

Json MixpanelWrapper::GetMixpanelValue(const AnalyticsValue& value) {
    // Maps and lists recurse, so this rule holds at every depth. A double inside a list leaves a
    // null in its place, and the items after it keep their positions.
    if (std::holds_alternative<int64_t>(value.value) || std::holds_alternative<double>(value.value)) return {};
    if (const auto* map = std::get_if<AnalyticsProperties>(&value.value)) return GetValuesFromProperties(*map);
    const auto* list = std::get_if<AnalyticsValue::List>(&value.value);
    if (!list) return value.Write();
    Json items = Json::NewArray();
    for (const AnalyticsValue& item : *list) items.Append(GetMixpanelValue(item));
    return items;
}
