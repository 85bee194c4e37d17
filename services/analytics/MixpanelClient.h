#pragma once

#include <deque>
#include <map>

#include "engine/core/Json.h"
#include "engine/core/Time.h"

struct HttpResponse;

/// Sends events to Mixpanel in batches, from a bounded queue in memory. It does nothing until it has an address and a
/// token, nor for a player who has refused statistics.
class MixpanelClient : public Tracked {
public:
    static constexpr size_t MaxQueued = 500;
    static constexpr size_t BatchSize = 50;

    /// `url` is the tracking endpoint, or only its scheme and host.
    void Init(std::string url, std::string token);
    void Track(const std::string& name, const Json& properties);
    /// The next event of that name will carry the time since now.
    void StartTimedEvent(const std::string& name);
    /// Adds a property to every later event.
    void Register(const std::string& key, Json value);

private:
    void Flush();
    void OnAnswer(const HttpResponse& answer);
    void DropOverflow();

    std::string url_, token_, distinctId_;
    Json superProperties_ = Json::NewObject();
    std::map<std::string, double> timedEvents_;
    std::deque<Json> queue_;
    std::vector<Json> sending_;
    Timer nextFlush_;
    double backOff_ = 0;
};
