/*
 * Reports the start and the end of a match to analytics and measures how long the player sat idle.
 * Both reports begin with the same description of level, region, mode and coins, then add their
 * own values. Idle time is gathered in a current stretch that a routine counts up frame by frame,
 * and stopping the timer moves that stretch into the total. The end report also stops the timer.
 */
#include "flow/GameManager.h"
#include "match/LevelManager.h"
#include "meta/customization/CustomizationManager.h"
#include "modes/onboarding/Onboarding.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/settings/RemoteConfigLoader.h"
#include "world/regions/RegionsManager.h"

namespace Key = Constants::Analytics;
using Jyx::Analytics::AnalyticsManager;

namespace {
/// What both the start and the end of a match report.
AnalyticsProperties Describe(const GameManager& hub, int level, bool startedWithPowerUp) {
    return {{Key::LevelNumber, std::to_string(level)},
            {Key::Region::RegionName, RegionsManager::Instance()->CurrentRegionName()},
            {Key::Gameplay::MatchType, std::string(EnumName(hub.GameMode()))},
            {Key::Economy::CurrentCoins, hub.Coins()},
            {Key::Gameplay::Meta, hub.MetaMode},
            {Key::Economy::RvPowerBuilding, startedWithPowerUp}};
}
} // namespace

void LevelManager::ReportGameStart() {
    const CustomizationManager& skins = *CustomizationManager::Instance();
    AnalyticsProperties report = Describe(*manager, LevelNumber, _startedWithPowerUp);
    report[Key::SkinShop::CurrentHeadSkin] = skins.HeadCustomization->equippedId;
    report[Key::SkinShop::CurrentSwordSkin] = skins.SwordCustomization->equippedId;
    report[Key::SkinShop::CurrentShieldSkin] = skins.ShieldCustomization->equippedId;
    report[Key::Gameplay::LaunchType] = manager->GetLevelLaunchType();
    AnalyticsManager::OnGameStart(std::to_string(LevelNumber), report);
}

void LevelManager::ReportGameFinished(bool success) {
    // Kept as text with two decimals, for the log and the report alike: 83.456 becomes "83.46".
    const std::string duration = fmt::format("{:.2f}", Time::Now() - _startTime);
    Log::Info("Level Duration : {}", duration);

    AnalyticsProperties report = Describe(*manager, LevelNumber, _startedWithPowerUp);
    report[Key::Gameplay::LevelSucceeded] = success;
    report[Key::Gameplay::LevelDuration] = duration;
    report[Key::Gameplay::ConnectionsCount] = _connectionsCount;
    report[Key::Gameplay::CutsCount] = _cutsCount;
    report[Key::Gameplay::InactivityTime] = _totalInactivityTime;
    report[Key::Gameplay::FreezeRv] = _usedFreeze;
    report[Key::Gameplay::LevelVariation] = _isLevelVariation;
    // Text in either case, so that a match without onboarding can be told from a count of 0.
    report[Key::Tutorial::OnboardingPopup] =
        onboarding ? std::to_string(onboarding->OnboardingCount()) : "No onboarding";
    // Without the timer these keys are absent from the report, not zero.
    if (RemoteConfigLoader::RemoteSettings().timerEnabled) {
        // The dashboards read "time_up" as "there was time left".
        report[Key::LifeSystem::TimeUp] = _remainingTime > 0;
        report[Key::LifeSystem::UsedExtraTime] = _hasExtraTime;
        report[Key::LifeSystem::RemainingTime] = _remainingTime;
        // True when the time ran out and no extra time was taken: 0 left without it counts as
        // giving up, 0 left with it does not.
        report[Key::LifeSystem::GaveUp] = _remainingTime <= 0 && !_hasExtraTime;
    }
    AnalyticsManager::OnGameFinished(success, 0, std::to_string(LevelNumber), report);
    StopInactivityTimer();
}

void LevelManager::StartInactivityTimer() {
    // A new start replaces the old routine; two at once would count the same seconds twice.
    _inactivityRoutine.Stop();
    _inactivityRoutine = StartRoutine(CountInactivity());
}

void LevelManager::StopInactivityTimer() {
    // Moves the stretch into the total and sets it to zero, so a second stop adds nothing: a total
    // of 10 and a stretch of 4 make 14, and it stays 14.
    _totalInactivityTime += std::exchange(_currentInactivityTime, 0);
    _inactivityRoutine.Stop();
}

Routine LevelManager::CountInactivity() {
    // The first wait is not counted: with a step of 5, 8 idle seconds add about 3.
    co_await Seconds(_inactivityTimeStep);
    while (true) {
        // The loop has no end of its own and runs until the handle is stopped.
        _currentInactivityTime += Time::Delta();
        co_await NextFrame();
    }
}
