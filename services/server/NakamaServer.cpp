// Starting, logging in and renewing.

#include "services/server/NakamaServer.h"

#include "engine/Core.h"
#include "services/Guid.h"
#include "services/server/GameTime.h"

void NakamaService::OnNakamaStarted(NakamaServer& server) { _nakama = server; }

void NakamaServer::StartServer() {
    CancelPendingLogins();
    _fbModule = std::make_unique<FacebookModule>();
    _isUserAuthenticated = false;
    *NakamaLog::logLevel = logLevel;
    loginState = ::LoginState(LOGIN_STATE_KEY);
    GameTime::ResetTime();

    // With no environments at all the game is meant to be offline, which is not worth a complaint.
    if (_environments.empty() || (disableServer && Application::IsDevelopmentBuild())) return;
    const auto* environment = GetCurrentEnvironment();
    if (!environment) return;
    NakamaLog::LogInfo(fmt::format("Current Login state: Facebook linked {}, device linked {}",
                                   loginState.IsFacebookLinked(), loginState.IsDeviceLinked()));
    Init(*environment);
    for (const auto& service : _services) service->OnNakamaStarted(*this);
}

void NakamaServer::StopServer() {
    for (const auto& service : _services) service->OnNakamaShutDown();
    Dispose();
}

void NakamaServer::Dispose() {
    _fbModule.reset();
    _client.reset();
    _session.reset();
    _authDisposable.reset();
    _isUserAuthenticated = merging_ = false;
    linkCompletions_.clear();
}

const ServerEnvironments::EnvironmentDefinition* NakamaServer::GetCurrentEnvironment() const {
    if (!Application::IsDevelopmentBuild()) return _environments.GetEnvironment(EnvironmentType::Production);
    const int chosen = Preferences::GetInt(NakamaCommonConstants::EnvironmentKey, int(EnvironmentType::Dev));
    return _environments.GetEnvironment(EnvironmentType(chosen));
}

void NakamaServer::Init(const ServerEnvironments::EnvironmentDefinition& environment) {
    _client = std::make_unique<NakamaClient>(environment);
    _client->OnSessionRefreshed.Add(this, &NakamaServer::OnSessionRefreshed);
    _client->OnClockCorrected.Add(this, [this] {
        if (_isUserAuthenticated) ArmRenewal();
    });

    const auto restored =
        NakamaSession::Restore(Preferences::GetString(TOKEN_KEY), Preferences::GetString(REFRESH_TOKEN_KEY));
    if (restored && !restored->IsExpired()) return SessionCreated(restored);
    // A token that is about to expire is refreshed at once, rather than used and refused.
    _session = restored;
    Reauthenticate();
}

void NakamaServer::Authenticate() { loginState.IsFacebookLinked() ? FBLogin() : DeviceLogin(); }

void NakamaServer::DeviceLogin() {
    // Kept before the first attempt: an attempt whose answer was lost may have made the account all the same, and the
    // next one must find it rather than make another.
    if (!loginState.IsDeviceLinked()) loginState.SetDeviceID(NewGuid());
    const std::string id = loginState.DeviceID();
    const auto onSuccess = [this](NakamaClient::Session session) { SessionCreated(session); };
    const auto onError = [this](const NakamaError& error) {
        ReauthenticateIn(RetrySeconds);
        NakamaLog::LogError("Failed to log in. " + error.message);
    };
    _client->AuthenticateDevice(id, "", true, {*_authDisposable, onSuccess, onError});
}

void NakamaServer::FBLogin() {
    const auto onSuccess = [this](NakamaClient::Session session) {
        SessionCreated(session);
        if (session) NakamaLog::LogInfo("Logged in with facebook! ID: " + session->UserId);
    };
    const auto onError = [this](const NakamaError&) {
        loginState.SetIsFacebookLinked(false);
        ReauthenticateIn(RetrySeconds);
    };
    _fbModule->CheckLogin([=, this](bool loggedIn) {
        if (loggedIn)
            return _client->AuthenticateFacebook(_fbModule->AccessToken(), true, true,
                                                 {*_authDisposable, onSuccess, onError});
        loginState.SetIsFacebookLinked(false);
        DeviceLogin();
    });
}

void NakamaServer::SessionCreated(NakamaClient::Session session) {
    if (!session) {
        NakamaLog::LogError("Session is null");
        return ReauthenticateIn(RetrySeconds);
    }
    _session = std::move(session);
    _session->MeasureLifetime();
    NakamaLog::LogInfo(fmt::format("Session expires in {:.0f} seconds.", _session->SecondsLeft()));
    StoreSession();
    SetAuthenticated(true);

    CancelPendingLogins();
    ArmRenewal();

    if (!loginState.IsDeviceLinked()) RetrieveAccountDeviceID();
    NakamaLog::LogInfo("Logged in with id." + _session->UserId);
}

void NakamaServer::StoreSession() const {
    Preferences::SetString(TOKEN_KEY, _session->AuthToken);
    Preferences::SetString(REFRESH_TOKEN_KEY, _session->RefreshToken);
}

void NakamaServer::ArmRenewal() {
    // Renewed when the client would refresh the token on its own, so that one lifetime sees one renewal. The game
    // clock follows the server's, so a device clock that is wrong does not hasten or delay it.
    const double seconds = std::max(_session->SecondsLeft() - _session->Margin, NakamaSession::ShortestMargin);
    renewal_.Cancel();
    renewal_ = Timer::After(*_authDisposable, seconds, [this] { Reauthenticate(); });
}

void NakamaServer::OnSessionRefreshed(const NakamaClient::Session& session) {
    // A refresh that a call asked for: the renewal is timed anew by the new token.
    if (session != _session || !_isUserAuthenticated) return;
    StoreSession();
    ArmRenewal();
}

void NakamaServer::ReauthenticateIn(double seconds) {
    Timer::After(*_authDisposable, seconds, [this] { Reauthenticate(); });
}

void NakamaServer::Reauthenticate() {
    // A login to the old account could land after the merge's own, and undo it.
    if (merging_) return;
    CancelPendingLogins();
    SetAuthenticated(false);
    if (!_session || _session->RefreshToken.empty()) return Authenticate();

    const auto onSuccess = [this](NakamaClient::Session session) { SessionCreated(session); };
    const auto onError = [this](const NakamaError& error) {
        NakamaLog::LogWarning("Failed to refresh the session. " + error.message);
        if (error.status != GRPCStatusCode::UNAUTHENTICATED) return ReauthenticateIn(RetrySeconds);
        // Refused for good: only a new login will do.
        _session->RefreshToken.clear();
        Authenticate();
    };
    _client->RefreshSession(_session, {*_authDisposable, onSuccess, onError});
}

void NakamaServer::SetAuthenticated(bool authenticated) {
    _isUserAuthenticated = authenticated;
    OnAuthenticationChanged(authenticated);
}

void NakamaServer::HandleException(const NakamaError& error) {
    // While a renewal is under way, the calls that it answers for are refused too: one renewal serves them all. The
    // server also gives 401 when it cannot reach Facebook, which says nothing about the session.
    if (error.status != GRPCStatusCode::UNAUTHENTICATED || !_isUserAuthenticated ||
        error.message == "Could not authenticate Facebook profile.")
        return;
    Reauthenticate();
}

void NakamaServer::DEBUG_ClearUserTokens() {
    Preferences::DeleteKey(TOKEN_KEY);
    Preferences::DeleteKey(REFRESH_TOKEN_KEY);
    Preferences::DeleteKey(LOGIN_STATE_KEY);
}
