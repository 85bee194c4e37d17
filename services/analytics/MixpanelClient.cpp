#include "services/analytics/MixpanelClient.h"

#include "engine/Core.h"
#include "engine/platform/Http.h"
#include "services/Guid.h"
#include "services/publisher/Pelloq.h"

namespace {
constexpr const char* DistinctIdKey = "Mixpanel.DistinctId";
constexpr double FlushDelay = 2, FirstBackOff = 2, LongestBackOff = 60;

std::string TrackingEndpoint(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    const size_t scheme = url.find("://");
    const bool hasPath = url.find('/', scheme == url.npos ? 0 : scheme + 3) != url.npos;
    return hasPath ? url : url + "/track";
}
} // namespace

void MixpanelClient::Init(std::string url, std::string token) {
    if (url.empty() || token.empty() || !url_.empty()) return;
    url_ = TrackingEndpoint(std::move(url));
    token_ = std::move(token);

    // An id of its own: the device id would let its reader into the player's account.
    distinctId_ = Preferences::GetString(DistinctIdKey);
    if (distinctId_.empty()) Preferences::SetString(DistinctIdKey, distinctId_ = NewGuid());

    Application::OnQuitting().Add(this, &MixpanelClient::Flush);
    Application::OnFocusChanged().Add(this, [this](bool focused) {
        if (!focused) Flush();
    });
}

void MixpanelClient::Track(const std::string& name, const Json& properties) {
    if (url_.empty() || !Pelloq::IsAnalyticsAllowed()) return;

    Json all = superProperties_;
    for (const std::string& key : properties.keys()) all.Set(key, properties[key]);
    if (const auto started = timedEvents_.extract(name)) all.Set("$duration", Time::RealNow() - started.mapped());
    all.Set("token", token_);
    all.Set("distinct_id", distinctId_);
    // Both are fixed now, so that Mixpanel recognises a batch that is sent again.
    all.Set("time", int64_t(DateTime::UtcNow().unixSeconds() * 1000));
    all.Set("$insert_id", NewGuid());

    queue_.push_back(Json::NewObject({{"event", name}, {"properties", std::move(all)}}));
    DropOverflow();
    if (!nextFlush_.pending()) nextFlush_ = Timer::After(this, FlushDelay, [this] { Flush(); });
}

void MixpanelClient::StartTimedEvent(const std::string& name) { timedEvents_[name] = Time::RealNow(); }

void MixpanelClient::Register(const std::string& key, Json value) { superProperties_.Set(key, std::move(value)); }

void MixpanelClient::Flush() {
    if (!Pelloq::IsAnalyticsAllowed()) queue_.clear();
    if (!sending_.empty() || queue_.empty()) return;
    for (; !queue_.empty() && sending_.size() < BatchSize; queue_.pop_front())
        sending_.push_back(std::move(queue_.front()));
    Http::Send(this, {"POST", url_, {"Content-Type: application/json"}, Json::NewArray(sending_).Dump()},
               [this](const HttpResponse& answer) { OnAnswer(answer); });
}

void MixpanelClient::OnAnswer(const HttpResponse& answer) {
    const auto batch = std::exchange(sending_, {});
    // Mixpanel asks for these to be sent again later. Any other answer would only be given again, and no answer at all
    // means that the batch never arrived.
    if (answer.status == 0 || answer.status == 429 || answer.status == 502 || answer.status == 503) {
        queue_.insert(queue_.begin(), batch.begin(), batch.end());
        DropOverflow();
        backOff_ = std::clamp(backOff_ * 2, FirstBackOff, LongestBackOff);
        nextFlush_.Cancel();
        nextFlush_ = Timer::After(this, backOff_ * Random::Decoration().Range(1.f, 1.25f), [this] { Flush(); });
        return;
    }
    // Sending a refused batch again would not change the answer.
    if (answer.status != 200 || answer.body == "0")
        Log::Warning("Mixpanel refused {} events with status {}", batch.size(), answer.status);
    backOff_ = 0;
    Flush();
}

void MixpanelClient::DropOverflow() {
    while (queue_.size() + sending_.size() > MaxQueued) queue_.pop_front();
}
