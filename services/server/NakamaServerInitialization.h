#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class NakamaServer;

/// Holds the session with the game server for as long as it lives. Screens find it with FindInScene.
class NakamaServerInitialization : public Component {
public:
    std::shared_ptr<::NakamaServer> server;
    /// Linking Facebook has led to another account, or another device has saved to this one: the player must now choose
    /// on the merge prompt, UIAccountMergeView, which carries the choice out through RebootManager.
    Event<> OnAccountMerged;

    ::NakamaServer& NakamaServer() const { return *server; }

    bool IsAuthenticatedWithFacebook() const;
    /// Completes once, with the result of the link or the merge, and before OnAccountMerged.
    void LinkFacebookAccount(const Owner& owner, std::function<void(bool)> completion);
    void UnlinkFacebookAccount();
    /// Whether a merge, in this run or an earlier one, still waits for the player's choice.
    bool IsMergeChoicePending() const;

    void OnCreate() override;
    void OnDestroy() override;
};
