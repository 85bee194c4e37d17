#pragma once

#include "engine/core/Time.h"
#include "services/server/NakamaServer.h"

/// Sets the game clock by the server's, once, after the first login. Where the server lacks the route, every reply's
/// `Date` keeps the game clock instead (NakamaClient), which is near enough for timing sessions.
class ServerTime : public NakamaService {
public:
    const Observable<bool>& IsTimeSynced() const { return isTimeSynced; }

    void OnNakamaStarted(NakamaServer& server) override;
    void OnNakamaShutDown() override { Timer::CancelAll(this); }

private:
    void GetTimeFromServer();

    Observable<bool> isTimeSynced;
};
