/*
 * Puts the components of the boot scene and of the server session on objects of their own, and
 * hands them their tables, environments and services in code.
 */
#include "services/templates/ServiceObjects.h"

#include "engine/core/Content.h"
#include "services/Deployment.h"
#include "services/persistence/RebootManager.h"
#include "services/server/NakamaServerInitialization.h"
#include "services/server/NakamaStorageService.h"
#include "services/server/ServerTime.h"
#include "services/settings/RemoteConfigLoader.h"

void BuildBootServices() {
    const auto loader = Object::Create("RemoteConfigLoader").Add<RemoteConfigLoader>();
    loader->_scriptableRemoteConfigSettings =
        &Asset<ScriptableRemoteConfigSettings>("tables/ScriptableRemoteConfigSettings");
}

void BuildServerSession() {
    // Checked apart from the server, ahead of the early return, so a missing reboot manager is
    // made even when the session is still there.
    if (!FindInScene<RebootManager>()) Object::Create("RebootManager").Add<RebootManager>();
    if (FindInScene<NakamaServerInitialization>()) return;

    const auto server = std::make_shared<NakamaServer>();
    Content::Load("tables/NakamaServer.json", *server);
    server->_environments = ServerEnvironments(Deployment::Current().environments);
    server->_services.push_back(std::make_unique<NakamaStorageService>());
    server->_services.push_back(std::make_unique<ServerTime>());

    // Kept inactive while the component is added, so that it already holds its server when the
    // object becomes active.
    Object& object = Object::Create("NakamaServer").SetActive(false);
    object.Add<NakamaServerInitialization>()->server = server;
    object.SetActive(true);
}
