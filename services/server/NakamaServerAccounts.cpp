// Linking identities to the account, and merging into the account that a Facebook login already has.

#include "engine/platform/Preferences.h"
#include "services/Guid.h"
#include "services/server/NakamaServer.h"
#include "services/server/NakamaStorageService.h"

namespace {
/// The value of the merge-choice preference when no merge led to it: 1 is a merge.
constexpr int AnotherDeviceChoice = 2;
} // namespace

void NakamaServer::RetrieveAccountDeviceID() {
    NakamaLog::LogInfo("Retrieving acc id!");
    // The account's devices are other phones, whose ids are not this device's to log in with: it gets one of its own.
    LinkToNewDeviceId();
}

void NakamaServer::LinkToNewDeviceId() {
    const std::string id = NewGuid();
    const auto onSuccess = [this, id] {
        NakamaLog::LogInfo("Device id linked to current acc");
        loginState.SetDeviceID(id);
    };
    const auto onError = [](const NakamaError& error) {
        NakamaLog::LogError("Failed to link device: " + error.message);
    };
    _client->LinkDevice(_session, id, {*_authDisposable, onSuccess, onError});
}

void NakamaServer::LinkCustomId(const std::string& id) {
    if (_session) _client->LinkCustom(_session, id, {});
}

void NakamaServer::LinkOrbiskId(const std::string& id) {
    if (_session) _client->AssociateOrbiskId(_session, id, {});
}

void NakamaServer::LinkFacebook(std::function<void(bool)> completion) {
    if (!_session) return completion(false);
    linkCompletions_.push_back(std::move(completion));
    if (linkCompletions_.size() > 1) return;
    _fbModule->LogIn([this](bool loggedIn) { loggedIn ? LinkFacebookAction() : EndLink(false); });
}

void NakamaServer::LinkFacebookAction() {
    const auto onSuccess = [this] {
        NakamaLog::LogInfo("Succesfully linked facebook!");
        loginState.SetIsFacebookLinked(true);
        EndLink(true);
    };
    const auto onError = [this](const NakamaError& error) {
        if (error.status == GRPCStatusCode::ALREADY_EXIST) {
            NakamaLog::LogError("MERGE Accounts!");
            return MergeCurrentAccountWithFacebookOne();
        }
        if (error.status) NakamaLog::LogError("Failed To link facebook. -> " + error.message);
        HandleException(error);
        EndLink(false);
    };
    _client->LinkFacebook(_session, _fbModule->AccessToken(), true, {this, onSuccess, onError});
}

void NakamaServer::MergeCurrentAccountWithFacebookOne() {
    merging_ = true;
    CancelPendingLogins();
    SetAuthenticated(false);

    const auto onError = [this](const NakamaError& error) {
        merging_ = false;
        NakamaLog::LogError("failed to login with facebook that should exist -> " + error.message);
        Reauthenticate();
        EndLink(false);
    };
    const auto onSuccess = [this, onError](NakamaClient::Session session) {
        if (!session) return onError({"Session is null"});
        merging_ = false;
        NakamaLog::LogInfo("Logged in into old facebook. ID: " + session->UserId);
        // Before the session, whose arrival would let the waiting writes go.
        Preferences::SetInt(MERGE_CHOICE_KEY, 1);
        SessionCreated(session);
        SetAuthenticated(true);
        loginState.SetIsFacebookLinked(true);
        loginState.SetDeviceID("");
        NakamaLog::LogInfo("Accounts merged succesfully!");
        RetrieveAccountDeviceID();
        EndLink(true);
        accountMerged();
    };
    _client->AuthenticateFacebook(_fbModule->AccessToken(), false, true, {this, onSuccess, onError});
}

void NakamaServer::EndLink(bool linked) {
    for (const auto& completion : std::exchange(linkCompletions_, {})) completion(linked);
}

void NakamaServer::UnlinkFacebook() {
    _fbModule->LogOut();
    loginState.SetIsFacebookLinked(false);
}

bool NakamaServer::IsMergeChoicePending() const { return Preferences::HasKey(MERGE_CHOICE_KEY); }

void NakamaServer::AskWhichProgress() {
    if (IsMergeChoicePending()) return;
    Preferences::SetInt(MERGE_CHOICE_KEY, AnotherDeviceChoice);
    accountMerged();
}

bool NakamaServer::IsChoiceAboutAnotherDevice() const {
    return Preferences::GetInt(MERGE_CHOICE_KEY) == AnotherDeviceChoice;
}

void NakamaServer::EndMergeChoice() {
    Preferences::DeleteKey(MERGE_CHOICE_KEY);
    // The player has chosen, so what the server holds is no longer to be kept.
    if (const auto storage = GetService<NakamaStorageService>()) storage->OverwriteOnce();
}
