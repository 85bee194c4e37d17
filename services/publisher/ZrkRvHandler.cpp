/*
 * Wraps a rewarded video in analytics: one event at the start, one for the outcome, then the
 * owner's matching action.
 */
#include "services/publisher/ZrkRvHandler.h"

#include "engine/core/RunStatic.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publisher/Pelloq.h"

namespace {
/// The outcome is reported even when whoever asked for the video has gone.
RunStatic<Tracked> reporter;
} // namespace

void ZrkRvHandler::ShowRv(const Owner& owner, const std::string& placement, Action onSuccess, Action onFailure) {
    using Jyx::Analytics::AnalyticsManager;
    using namespace Constants::Analytics::RewardedVideo;

    AnalyticsManager::TrackRV(placement, RvStarted);
    const auto onClosed = [=](bool rewarded) {
        AnalyticsManager::TrackRV(placement, rewarded ? RvCompleted : RvFailed);
        // The event above is sent before this test, so an owner that has gone misses only its
        // follow-up.
        if (const Action& next = rewarded ? onSuccess : onFailure; owner && next) Guarded(owner, next);
    };
    Pelloq::ShowRewardedVideo(*reporter, onClosed, placement);
}
