#pragma once

#include "engine/core/Fields.h"

enum class EnvironmentType { Local, Dev, Staging, Production };

/// The game server's endpoints, by environment.
class ServerEnvironments {
public:
    struct EnvironmentDefinition {
        EnvironmentType type = EnvironmentType::Local;
        std::string scheme = "https";
        std::string host;
        int port = 7350;
        std::string serverKey;

        FIELDS(type, scheme, host, port, serverKey)

        std::string ToString() const;
    };

    explicit ServerEnvironments(std::vector<EnvironmentDefinition> environments = {})
        : _environments(std::move(environments)) {}

    bool empty() const { return _environments.empty(); }
    /// The first of that type. Null, with a log line, when there is none.
    const EnvironmentDefinition* GetEnvironment(EnvironmentType type) const;

private:
    std::vector<EnvironmentDefinition> _environments;
};
