#include "services/server/ServerTime.h"

#include "services/server/GameTime.h"

void ServerTime::OnNakamaStarted(NakamaServer& server) {
    NakamaService::OnNakamaStarted(server);
    isTimeSynced.Set(false);
    GameTime::ResetTime();
    Timer::Every(this, 1, [this] {
        if (!_nakama->IsUserAuthenticated()) return;
        Timer::CancelAll(this);
        GetTimeFromServer();
    });
}

void ServerTime::GetTimeFromServer() {
    const auto onSuccess = [this, asked = Time::RealNow()](int64_t epochSeconds) {
        // The server read its clock about halfway through the round trip.
        const double answered = Time::RealNow(), compensation = (answered - asked) / 2;
        isTimeSynced.Set(true);
        GameTime::UpdateTime(GameTime::UnixEpoch() + TimeSpan::FromSeconds(double(epochSeconds) + compensation),
                             answered);
    };
    const auto onError = [this](const NakamaError& error) {
        // A stock server has no such route. Its replies' Date has set the game clock already, and goes on doing so.
        if (error.status == GRPCStatusCode::NOT_FOUND || error.status == GRPCStatusCode::UNIMPLEMENTED) {
            NakamaLog::LogInfo("The server has no clock route; the game clock follows the Date of its replies.");
            isTimeSynced.Set(true);
            return;
        }
        NakamaLog::LogError("Can't fetch server time. " + error.message);
        Timer::After(this, NakamaServer::RetrySeconds, [this] { GetTimeFromServer(); });
    };
    _nakama->Client()->GetServerTime(_nakama->CurrentSession(), {this, onSuccess, onError});
}
