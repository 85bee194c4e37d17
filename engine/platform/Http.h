#pragma once

#include "engine/core/Ref.h"
#include "engine/platform/HttpTransport.h"

/// Web requests whose answers arrive on the main thread, early in a later frame.
namespace Http {
/// The request goes out whatever becomes of its owner, but a gone owner is not told the answer.
void Send(const Owner& owner, HttpRequest request, HttpTransport::Completion completion);
/// Makes a text safe as a path segment or a query value.
std::string Escape(std::string_view text);

/// For the engine. Without a transport of its own, a run uses the real network.
void Use(HttpTransport* transport);
void Poll();
/// Gives the requests that are under way, and those that their answers start, a last moment to arrive.
void Finish();
} // namespace Http
