/*
 * Turns the deployment's access token into a login that can be switched on and off. FacebookClient
 * works out its state from that token and a logged-out mark in the preferences, while
 * FacebookModule mirrors the state in the observable isLoggedIn. Logging in and out through the
 * module keeps the two in step; calling the client directly would not tell observers.
 */
#include "services/server/FacebookModule.h"

#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "services/Deployment.h"
#include "services/server/NakamaLog.h"

namespace {
constexpr const char* LoggedOutKey = "Facebook.LoggedOut";
}

void FacebookClient::Init(Action completion) {
    initialized_ = true;
    completion();
}

bool FacebookClient::IsLoggedIn() const { return !AccessToken().empty(); }

std::string FacebookClient::AccessToken() const {
    // The mark's presence is what counts, not its value. Without it a configured token means
    // logged in, even on a first launch.
    return Preferences::HasKey(LoggedOutKey) ? "" : Deployment::Current().facebookAccessToken;
}

// The token already carries whatever permissions it was made with.
void FacebookClient::LogInWithReadPermissions(const std::vector<std::string>&,
                                              std::function<void(const std::string&)> completion) {
    Timer::After(this, 0, [this, completion] {
        Preferences::DeleteKey(LoggedOutKey);
        completion(IsLoggedIn() ? "" : "No Facebook access token is configured.");
    });
}

void FacebookClient::LogOut() { Preferences::SetInt(LoggedOutKey, 1); }

FacebookModule::FacebookModule() {
    // Init calls back at once, so with a token isLoggedIn is already true when the constructor
    // returns.
    client_.Init([this] { InitCallback(); });
}

void FacebookModule::InitCallback() {
    if (!client_.IsInitialized()) return NakamaLog::LogError("Failed to Initialize the Facebook SDK");
    ActiveteFB();
}

void FacebookModule::ActiveteFB() {
    if (client_.IsLoggedIn()) UserLoggedInFacebook();
}

void FacebookModule::DoWhenInitialized(Action action) {
    if (client_.IsInitialized()) return action();
    // Tries again through the timer until the client is ready; an action given after that runs
    // within the call.
    Timer::After(this, 0, [this, action] { DoWhenInitialized(action); });
}

void FacebookModule::CheckLogin(std::function<void(bool)> callback) {
    DoWhenInitialized([this, callback] { callback(client_.IsLoggedIn()); });
}

void FacebookModule::LogIn(std::function<void(bool)> completion) {
    DoWhenInitialized([this, completion] { LogInAction(completion); });
}

void FacebookModule::LogInAction(std::function<void(bool)> completion) {
    if (client_.IsLoggedIn()) {
        UserLoggedInFacebook();
        return completion(true);
    }
    client_.LogInWithReadPermissions(facebookPermissionsList, [this, completion](const std::string& error) {
        // The observable is updated before the completion runs, so both tell the same story.
        AuthCallback(error);
        completion(client_.IsLoggedIn());
    });
}

void FacebookModule::AuthCallback(const std::string& error) {
    if (!client_.IsLoggedIn()) return NakamaLog::LogError(error);
    UserLoggedInFacebook();
}

void FacebookModule::LogOut() {
    // Leaves the token in the deployment, so a later LogIn needs only to delete the mark.
    client_.LogOut();
    isLoggedIn.Set(false);
}
