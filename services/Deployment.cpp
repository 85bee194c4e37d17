/*
 * Loads the deployment settings on first use and keeps them for the run.
 */
#include "services/Deployment.h"

#include "engine/Core.h"

namespace {
RunStatic<std::optional<Deployment>> current;

Deployment Read() {
    const auto text = Files::Read(DataFolder::PathOf("deployment.json"));
    try {
        return text ? FromJson<Deployment>(Json::Parse(*text)) : Deployment();
    } catch (const JsonError& error) {
        Log::Error("deployment.json cannot be used, so the game stays offline: {}", error.what());
        return {};
    }
}
} // namespace

const Deployment& Deployment::Current() {
    // The empty result of a missing or malformed file is kept too, so the file is not tried again.
    if (!*current) *current = Read();
    return **current;
}
