/*
 * Looks up an environment's endpoints by its type, first match first, and writes types out for
 * messages.
 */
#include "services/server/ServerEnvironments.h"

#include "services/server/NakamaLog.h"

namespace {
// A value that the enum has no name for, such as one cast from 7, comes out as its number, "7".
std::string NameOf(EnvironmentType type) {
    return EnumName(type).empty() ? std::to_string(int(type)) : std::string(EnumName(type));
}
} // namespace

std::string ServerEnvironments::EnvironmentDefinition::ToString() const { return "Environment type: " + NameOf(type); }

// The pointer leads into `_environments`, so it must not outlive this object.
const ServerEnvironments::EnvironmentDefinition* ServerEnvironments::GetEnvironment(EnvironmentType type) const {
    for (const EnvironmentDefinition& definition : _environments)
        if (definition.type == type) return &definition;
    NakamaLog::LogError("No environment found: " + NameOf(type));
    return nullptr;
}
