#pragma once

#include "services/server/ServerEnvironments.h"

/// Where this installation's online services are, from `deployment.json` in the data folder. Without that file
/// everything is empty and the game stays offline.
struct Deployment {
    std::vector<ServerEnvironments::EnvironmentDefinition> environments;
    std::string mixpanelToken, mixpanelUrl;
    std::string facebookAccessToken;
    std::string privacyPolicyUrl;

    FIELDS(environments, mixpanelToken, mixpanelUrl, facebookAccessToken, privacyPolicyUrl)

    /// Read once a run. A malformed file is logged and counts as none.
    static const Deployment& Current();
};
