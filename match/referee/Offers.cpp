/*
 * Holds the extras a match offers: an ad after a capture, a power-up paid for with a video, the
 * freeze button and a line of coins. The two capture offers are weighed in turn, the freeze button
 * first, and a button on screen keeps the ad away. Around an ad the music is muted and brought
 * back in the closing callback, which also restarts the clock for capture ads.
 */
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/hud/HudUi.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/utilities/ExtensionMethodsList.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/board/Coin.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publisher/Pelloq.h"
#include "services/settings/RemoteConfigLoader.h"

namespace Video = Constants::Analytics::RewardedVideo;
using Jyx::Analytics::AnalyticsManager;

namespace {
constexpr double FreezeOfferAfterSeconds = 30;
constexpr float FreezeOfferAtPercent = 25;
} // namespace

void LevelManager::ConsiderCaptureInterstitial() {
    // Only while the match could still go either way.
    const float share = GetPlayerDominationPercentage();
    if (RemoteConfigLoader::RemoteSettings().disableFS || share <= 10 || share >= 90) return;
    if (!Pelloq::IsInterstitialAvailable() || Pelloq::IsPremium() || gameUi->hudUi()->IsFreezeButtonShowing() ||
        willShowCaptureInterstitial || manager->IsTutorial())
        return;

    // Stays set until the ad closes, so a further capture cannot pause the match a second time.
    willShowCaptureInterstitial = true;
    Pause();
    AudioManager::MuteMusicForAd();
    const auto onClosed = [this] {
        AudioManager::RestoreMusicAfterAd();
        ResetCaptureInterstitialTime();
        willShowCaptureInterstitial = false;
        Resume();
    };
    Pelloq::ShowInterstitial(this, onClosed, false, "capture_interstitial");
}

void LevelManager::ResetCaptureInterstitialTime() { lastCaptureInterstitialTime = DateTime::LocalNow(); }

Routine LevelManager::StartWithPowerUp() {
    co_await Seconds(1);
    AudioManager::PlayPowerUp();
    // Given before the video is asked for, so the player sees what it does; the answer below
    // decides whether it stays.
    PowerUpPlayer(powerUpPlayerBuildings);
    co_await Seconds(1.5);

    AudioManager::MuteMusicForAd();
    // The hub owns the answer, so that the music comes back even if the match is over by then.
    const auto onEnded = [self = Ref(this)](bool watched) {
        AudioManager::RestoreMusicAfterAd();
        AnalyticsManager::TrackRV(Video::StartWithPowerUp, watched ? Video::RvCompleted : Video::RvFailed);
        if (!self) return;
        self->ResetCaptureInterstitialTime();
        // Takes the power-up back from the player's buildings, and through powerUpPlayerBuildings
        // from those still to be captured.
        if (!watched) self->PowerUpPlayer(false);
    };
    AnalyticsManager::TrackRV(Video::StartWithPowerUp, Video::RvStarted);
    Pelloq::ShowRewardedVideo(manager, onEnded, Video::StartWithPowerUp);
}

void LevelManager::PowerUpPlayer(bool on) {
    // Remembered as well as applied, because OnBuildingCaptured reads it for each building that
    // changes hands later.
    powerUpPlayerBuildings = on;
    for (const auto& building : buildings)
        if (building->team == BuildingTeam::BLUE) building->SetPowerUp(on);
}

void LevelManager::ConsiderFreezeOffer() {
    if (showedFreeze || RemoteConfigLoader::RemoteSettings().puShopFeedback || manager->GameMode() == EGameMode::BATTLE)
        return;
    // Both the time and the share must fit: after 40 seconds a player with 20 of 100 owned points
    // gets the offer, one with 26 does not, and after 29 seconds neither does.
    if ((DateTime::LocalNow() - startTime).totalSeconds() < FreezeOfferAfterSeconds ||
        GetPlayerDominationPercentage() > FreezeOfferAtPercent || !Pelloq::IsRewardedVideoAvailable())
        return;
    // Set only when the button really appears, so a capture that came too early does not use up
    // the one offer.
    showedFreeze = true;
    gameUi->hudUi()->ShowFreezeButton(true);
}

void LevelManager::FreezeOpponentBuildings() {
    _usedFreeze = true;
    for (const auto& building : buildings) {
        // Neutral buildings are frozen along with the enemies; the player's own are filled up
        // instead.
        if (building->team == BuildingTeam::BLUE)
            building->TopUp();
        else
            building->SetFreeze(true);
    }
}

void LevelManager::UnfreezeBuildings() {
    for (const auto& building : buildings) building->SetFreeze(false);
}

void LevelManager::AddCoinLine() {
    if (manager->IsTutorial()) return;
    auto starts = buildings;
    // What remains has at least one building in reach, so the second draw below never comes from
    // an empty list.
    std::erase_if(starts, [](const auto& building) { return building->GetBuildingsInReach().empty(); });
    if (starts.empty()) return;
    const auto first = ExtensionMethodsList::GetRandomValue(starts);
    const auto second = ExtensionMethodsList::GetRandomValue(first->GetBuildingsInReach());

    constexpr float Height = 0.5f, Clearance = 2;
    const Vec3 a = WithY(first->position(), Height), b = WithY(second->position(), Height);
    // Each end keeps 2 away from its building. Two buildings 10 apart leave a stretch of 6, which
    // rounds to 6 gaps.
    const Vec3 start = MoveTowards(a, b, Clearance), end = MoveTowards(b, start, Clearance);
    // The cap only matters to a level file with buildings miles apart.
    const int gaps = std::min(TruncateToInt(Distance(start, end) + 0.5f), 200);
    // Both ends get a coin, so 6 gaps take 7 coins.
    for (int i = 0; i <= gaps; ++i) Instantiate(coinPrefab, Lerp(start, end, Ratio(float(i), float(gaps))));
}
