#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct HttpRequest {
    std::string method;
    std::string url;
    std::vector<std::string> headers; ///< Each as "Name: value".
    std::string body;
    int timeoutSeconds = 15;
};

struct HttpResponse {
    int status = 0; ///< 0 when no answer came; `error` then says why.
    std::string body;
    std::string error;
    /// The answer's `Date` header as it came, or empty.
    std::string date;
};

/// Carries HTTP requests without ever making the frame wait.
class HttpTransport {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpTransport() = default;

    /// The completion is called once, from a later `Poll`.
    virtual void Send(HttpRequest request, Completion completion) = 0;
    /// Moves the transfers on, waiting at most so long for one to be ready, and calls the completions that are due.
    virtual void Poll(int waitMilliseconds) = 0;
    virtual bool IsBusy() const = 0;
};

/// The real network. It checks certificates, follows no redirect, and opens nothing before its first request.
std::shared_ptr<HttpTransport> MakeCurlTransport();
