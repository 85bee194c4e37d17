#pragma once

#include "services/publisher/Pelloq.h"

/// Records the analytics events that the game gives to the publisher's SDK, each as `{"name", "properties"}`.
class SdkEvents : public Tracked {
public:
    /// Call it after every launch.
    void Listen() {
        Pelloq::OnEventTracked().Add(this, [this](const AnalyticsData& event) {
            events_.push_back(
                Json::NewObject({{"name", event.Key()}, {"properties", ToJson(event.EventProperties())}}));
        });
    }

    std::vector<Json> Take() { return std::exchange(events_, {}); }

    /// The properties of each event of that name.
    std::vector<Json> Named(std::string_view name) const {
        std::vector<Json> found;
        for (const Json& event : events_)
            if (event["name"] == name) found.push_back(event["properties"]);
        return found;
    }

private:
    std::vector<Json> events_;
};
