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
    const auto restored = NakamaSession::Restore(Preferences::GetString(TOKEN_KEY));
    if (restored && !restored->IsExpired()) return SessionCreated(restored);
    Authenticate();
}

void NakamaServer::Authenticate() { loginState.IsFacebookLinked() ? FBLogin() : DeviceLogin(); }

void NakamaServer::DeviceLogin() {
    const std::string id = loginState.IsDeviceLinked() ? loginState.DeviceID() : NewGuid();
    const auto onSuccess = [this, id](NakamaClient::Session session) {
        SessionCreated(session);
        loginState.SetDeviceID(id);
    };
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
    const double remaining = (_session->ExpireTime - GameTime::CurrentGameTime()).totalSeconds();
    NakamaLog::LogInfo(fmt::format("Session expires in {:.0f} seconds.", remaining));
    Preferences::SetString(TOKEN_KEY, _session->AuthToken);
    SetAuthenticated(true);

    // To a device whose clock is ahead, every new session looks expired already.
    CancelPendingLogins();
    ReauthenticateIn(std::max(remaining, RetrySeconds));

    if (!loginState.IsDeviceLinked()) RetrieveAccountDeviceID();
    NakamaLog::LogInfo("Logged in with id." + _session->UserId);
}

void NakamaServer::ReauthenticateIn(double seconds) {
    Timer::After(*_authDisposable, seconds, [this] { Reauthenticate(); });
}

void NakamaServer::Reauthenticate() {
    // A login to the old account could land after the merge's own, and undo it.
    if (merging_) return;
    CancelPendingLogins();
    SetAuthenticated(false);
    Authenticate();
}

void NakamaServer::SetAuthenticated(bool authenticated) {
    _isUserAuthenticated = authenticated;
    OnAuthenticationChanged(authenticated);
}

void NakamaServer::HandleException(const NakamaError& error) {
    if (error.status == GRPCStatusCode::UNAUTHENTICATED || error.status == GRPCStatusCode::INTERNAL) Reauthenticate();
}

void NakamaServer::DEBUG_ClearUserTokens() {
    Preferences::DeleteKey(TOKEN_KEY);
    Preferences::DeleteKey(LOGIN_STATE_KEY);
}
