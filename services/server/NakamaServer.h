#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "services/server/FacebookModule.h"
#include "services/server/LoginState.h"
#include "services/server/NakamaClient.h"
#include "services/server/NakamaLog.h"

class NakamaServer;

namespace NakamaCommonConstants {
/// The preference that picks a development build's environment.
inline constexpr const char* EnvironmentKey = "Environment";
} // namespace NakamaCommonConstants

/// Something that works through the session, and starts and stops with it.
class NakamaService : public Tracked {
public:
    virtual void OnNakamaStarted(NakamaServer& server);
    virtual void OnNakamaShutDown() {}

protected:
    Ref<NakamaServer> _nakama;
};

/// The session with the game server: logs in by device or through Facebook, keeps the login fresh, and retries for as
/// long as it takes. NakamaServerAccounts.cpp has the linking and merging of accounts.
class NakamaServer : public Tracked {
public:
    static constexpr const char* TOKEN_KEY = "nakama.token";
    static constexpr const char* REFRESH_TOKEN_KEY = "nakama.refresh_token";
    static constexpr const char* LOGIN_STATE_KEY = "nakama.login_state";
    static constexpr const char* MERGE_CHOICE_KEY = "nakama.merge_choice_pending";
    static constexpr double RetrySeconds = 10;

    ServerEnvironments _environments;
    std::vector<std::unique_ptr<NakamaService>> _services;
    NakamaLog::LogLevel logLevel = NakamaLog::LogLevel::Info;
    bool disableServer = false;

    FIELDS(logLevel, disableServer)

    void StartServer();
    void StopServer();

    template <class Service>
    Ref<Service> GetService() const {
        for (const auto& service : _services)
            if (auto* found = dynamic_cast<Service*>(service.get())) return found;
        return {};
    }

    /// Whether saves stay on the device: by choice, or for want of a server.
    bool DisableServer() const { return disableServer || !_client; }
    Ref<NakamaClient> Client() const { return _client.get(); }
    /// Null before the first login. During a renewal it is still the old one.
    NakamaClient::Session CurrentSession() const { return _session; }
    std::string UserId() const { return _session ? _session->UserId : ""; }
    const ::LoginState& LoginState() const { return loginState; }

    bool IsUserAuthenticated() const { return _isUserAuthenticated; }
    /// Raised at every login and every renewal, even if the flag stays as it was.
    Event<bool> OnAuthenticationChanged;
    /// Renews the login if the error says that the session is no good, and only then: a server that failed or could
    /// not be reached says nothing about the session.
    void HandleException(const NakamaError& error);

    /// Completes once, with whether the player ended up linked, by a link or by a merge.
    void LinkFacebook(std::function<void(bool)> completion);
    /// Only this device forgets the link; the server keeps it.
    void UnlinkFacebook();
    void LinkCustomId(const std::string& id);
    void LinkOrbiskId(const std::string& id);

    /// Raised when linking Facebook has led to another, older account.
    Event<>& AccountMerged() { return accountMerged; }
    /// From a merge until the player has chosen a progress, even across launches. Nothing is written meanwhile.
    bool IsMergeChoicePending() const;
    /// Another device has written progress that this one has not seen: the player chooses, as after a merge.
    void AskWhichProgress();
    bool IsChoiceAboutAnotherDevice() const;
    /// The next write of every object replaces what the server holds, unless the game restarts first.
    void EndMergeChoice();

    static void DEBUG_ClearUserTokens();

private:
    void Init(const ServerEnvironments::EnvironmentDefinition& environment);
    const ServerEnvironments::EnvironmentDefinition* GetCurrentEnvironment() const;
    void Authenticate();
    void DeviceLogin();
    void FBLogin();
    void SessionCreated(NakamaClient::Session session);
    void StoreSession() const;
    /// Arms the renewal for shortly before the session expires by the game clock.
    void ArmRenewal();
    void OnSessionRefreshed(const NakamaClient::Session& session);
    /// Refreshes the session, or logs in again when there is none to refresh or the server refuses it.
    void Reauthenticate();
    void ReauthenticateIn(double seconds);
    void SetAuthenticated(bool authenticated);
    void CancelPendingLogins() { _authDisposable = std::make_unique<Tracked>(); }
    void Dispose();

    void RetrieveAccountDeviceID();
    void LinkToNewDeviceId();
    void LinkFacebookAction();
    void MergeCurrentAccountWithFacebookOne();
    void EndLink(bool linked);

    std::unique_ptr<NakamaClient> _client;
    NakamaClient::Session _session;
    ::LoginState loginState;
    bool _isUserAuthenticated = false;
    std::unique_ptr<FacebookModule> _fbModule;
    /// Owns the expiry and retry timers and the login request under way, so that replacing it cancels them all.
    std::unique_ptr<Tracked> _authDisposable;
    Timer renewal_;

    Event<> accountMerged;

    /// Those who wait for the link that is under way.
    std::vector<std::function<void(bool)>> linkCompletions_;
    bool merging_ = false;
};
