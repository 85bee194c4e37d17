/*
 * Runs the countdown of a timed level. The limit is worked out once when the level is initialised,
 * and each update takes the elapsed time off it. At zero the match is paused for an offer of extra
 * time, and because updates do nothing while paused, the offer is not opened again in the next
 * frame. Once extra time has been bought, the next zero fails the level.
 */
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/hud/HudUi.h"
#include "flow/results/ExtraTimeController.h"
#include "match/LevelManager.h"
#include "match/levels/LevelSets.h"
#include "services/settings/RemoteConfigLoader.h"

void LevelManager::InitTimer() {
    const auto* row = _levelTimeProgressionElement =
        levelTimeProgressionData->GetDataById(manager->LevelJsonCategory()->GetLevelNameByLevelIndex(LevelNumber));
    _isTimed = RemoteConfigLoader::RemoteSettings().timerEnabled && row && row->IsTimed;
    _hasExtraTime = false;
    gameUi->hudUi()->SetTimerEnabled(_isTimed);
    if (!_isTimed) return;

    const auto& settings = RemoteConfigLoader::LifeSystemSettings();
    // Groups 1 and 2 have limits of their own, and any other index falls back to Rank3Time.
    const int seconds = settings.groupIndex == 2   ? row->Rank3TimeC
                        : settings.groupIndex == 1 ? row->Rank3TimeB
                                                   : row->Rank3Time;
    _remainingTime = settings.timeGlobalMultiplier * float(seconds);
}

void LevelManager::OnUpdate() {
    if (_paused || GameFinished || !_isTimed) return;
    // The clamp makes the exact comparison with zero below reliable.
    _remainingTime = std::max(0.f, _remainingTime - Time::Delta());
    gameUi->hudUi()->SetRemainingTime(TimeSpan::FromSeconds(_remainingTime));
    if (_remainingTime == 0) _hasExtraTime ? OnLevelFailed() : OfferExtraTime();
}

void LevelManager::OfferExtraTime() {
    // This call also removes this object's listeners, so it has to come before the two Adds.
    ShowExtraTimeOffer(true);
    gameUi->ExtraTimeController()->OnBuyExtraTime.Add(this, [this](float seconds) {
        _hasExtraTime = true;
        _remainingTime += seconds;
        ShowExtraTimeOffer(false);
    });
    gameUi->ExtraTimeController()->OnGiveUp.Add(this, [this] {
        ShowExtraTimeOffer(false);
        OnLevelFailed();
    });
}

void LevelManager::ShowExtraTimeOffer(bool open) {
    const auto offer = gameUi->ExtraTimeController();
    open ? Pause() : Resume();
    offer->OnBuyExtraTime.Remove(this);
    offer->OnGiveUp.Remove(this);
    GameUi::Show({gameUi->coinContainerUi(), offer}, open);
    // The counters stand where the title and the clock are.
    gameUi->hudUi()->ShowHeader(!open);
    if (RemoteConfigLoader::LifeSystemSettings().enabled) GameUi::Show({gameUi->lifeContainerUi()}, open);
}
