/*
 * Passes web requests to the current transport, the real one unless Use replaces it, and ties each
 * answer to an owner. Poll never waits; Finish does, within a time limit.
 */
#include "engine/platform/Http.h"

#include <fmt/core.h>

#include <cctype>
#include <chrono>

#include "engine/core/Guard.h"
#include "engine/core/RunStatic.h"

namespace {
constexpr std::chrono::seconds QuitGrace{1};

struct Network {
    // Declared before `transport`, which is initialised from it.
    std::shared_ptr<HttpTransport> real = MakeCurlTransport();
    HttpTransport* transport = real.get();
};

RunStatic<Network> network;
} // namespace

void Http::Send(const Owner& owner, HttpRequest request, HttpTransport::Completion completion) {
    network->transport->Send(std::move(request),
                             [owner, completion = std::move(completion)](const HttpResponse& answer) {
                                 // The owner is tested when the answer arrives, not when the
                                 // request is sent.
                                 if (owner && completion) Guarded(owner, [&] { completion(answer); });
                             });
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char letter : text) {
        // Works byte by byte: a space becomes %20, and a UTF-8 "é" becomes %C3%A9.
        const bool plain = (letter < 128 && std::isalnum(letter)) || letter == '-' || letter == '_';
        escaped += plain ? std::string(1, char(letter)) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

void Http::Use(HttpTransport* transport) {
    if (transport) network->transport = transport;
}

void Http::Poll() { network->transport->Poll(0); }

void Http::Finish() {
    // Checked between polls of up to 20 ms each, so one stuck request cannot hold up quitting for
    // long.
    const auto deadline = std::chrono::steady_clock::now() + QuitGrace;
    while (network->transport->IsBusy() && std::chrono::steady_clock::now() < deadline) network->transport->Poll(20);
}
