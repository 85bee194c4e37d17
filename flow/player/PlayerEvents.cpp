/*
 * The senders form a chain, each adding its own parameter before passing on: coins, then the count
 * of games, then the level, where the event is sent.
 */
#include "flow/player/PlayerEvents.h"

#include "flow/GameManager.h"
#include "services/analytics/AnalyticsManager.h"

using Jyx::Analytics::AnalyticsManager;

void PlayerEvents::SendWithLevel(const std::string& name, AnalyticsProperties parameters) {
    parameters[Constants::Analytics::LevelNumber] = GameManager::Instance()->LevelProgress;
    AnalyticsManager::SendEvent({name, std::move(parameters)});
}

void PlayerEvents::Send(const std::string& name, AnalyticsProperties parameters) {
    // Assignment replaces a count that the caller passed, whereas a coin balance passed to
    // SendWithCoins is kept.
    parameters[Constants::Analytics::GameCount] = AnalyticsManager::s_GameCount();
    SendWithLevel(name, std::move(parameters));
}

void PlayerEvents::SendWithCoins(const std::string& name, AnalyticsProperties parameters) {
    parameters.try_emplace(Constants::Analytics::Economy::CurrentCoins, GameManager::Instance()->Coins());
    Send(name, std::move(parameters));
}
