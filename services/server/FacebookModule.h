#pragma once

#include "engine/core/Event.h"

/// Logs in to Facebook with the access token of the deployment, there being no login dialog on this platform. It counts
/// as logged in whenever there is a token, until the player logs out; the token is not copied anywhere.
class FacebookClient : public Tracked {
public:
    void Init(Action completion);
    bool IsInitialized() const { return initialized_; }

    bool IsLoggedIn() const;
    /// Completes in a later frame, with an error text that is empty on success.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const std::string&)> completion);
    void LogOut();
    /// Empty while logged out.
    std::string AccessToken() const;

private:
    bool initialized_ = false;
};

/// The session's way to Facebook. It makes calls wait until the client has initialised.
class FacebookModule : public Tracked {
public:
    static inline const std::vector<std::string> facebookPermissionsList{"public_profile", "email"};

    FacebookModule();

    Observable<bool>& IsLoggedIn() { return isLoggedIn; }
    std::string AccessToken() const { return client_.AccessToken(); }

    void CheckLogin(std::function<void(bool)> callback);
    void LogIn(std::function<void(bool)> completion);
    void LogOut();

private:
    void DoWhenInitialized(Action action);
    void InitCallback();
    void ActiveteFB();
    void LogInAction(std::function<void(bool)> completion);
    void AuthCallback(const std::string& error);
    void UserLoggedInFacebook() { isLoggedIn.Set(true); }

    FacebookClient client_;
    Observable<bool> isLoggedIn;
};
