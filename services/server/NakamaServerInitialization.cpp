/*
 * Runs the server session from this component's creation to its destruction, passing Facebook
 * requests down to the server and its merge event up to listeners.
 */
#include "services/server/NakamaServerInitialization.h"

#include "services/server/NakamaServer.h"

void NakamaServerInitialization::OnCreate() {
    KeepAcrossScenes(object());
    server->StartServer();
    server->AccountMerged().Add(this, [this] { OnAccountMerged(); });
}

void NakamaServerInitialization::OnDestroy() {
    server->StopServer();
    server->AccountMerged().Remove(this);
}

bool NakamaServerInitialization::IsAuthenticatedWithFacebook() const { return server->LoginState().IsFacebookLinked(); }

void NakamaServerInitialization::LinkFacebookAccount(const Owner& owner, std::function<void(bool)> completion) {
    server->LinkFacebook([owner, completion](bool linked) {
        // The owner is tested when the link ends, not when it was asked for; if it has gone by
        // then, the result is dropped.
        if (owner && completion) Guarded(owner, [&] { completion(linked); });
    });
}

void NakamaServerInitialization::UnlinkFacebookAccount() { server->UnlinkFacebook(); }

bool NakamaServerInitialization::IsMergeChoicePending() const {
    // The choice is a stored preference that outlasts a launch, so with no client this gives false
    // even while the key is set.
    return !server->DisableServer() && server->IsMergeChoicePending();
}
