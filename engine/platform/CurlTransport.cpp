/*
 * Carries HTTP requests over one libcurl multi handle, driven entirely from Poll. Send wraps each
 * request in a Transfer, which sets up an easy handle and joins it to the multi handle; the map
 * from easy handle to Transfer owns it from then on. Poll moves all transfers along, and libcurl
 * calls back into them with body and header data. A finished one is taken out of the map, told its
 * result and destroyed.
 */
#include <curl/curl.h>

#include <strings.h>
#include <map>
#include <string_view>
#include <utility>

#include "engine/platform/HttpTransport.h"

namespace {

constexpr long ConnectTimeoutSeconds = 8;
// 8 << 20 is 8 * 1,048,576 = 8,388,608 bytes, counted over the body alone.
constexpr std::size_t MaxResponseBytes = 8 << 20;

/// One request on its way, with everything that libcurl points into.
class Transfer {
public:
    // Hands libcurl `this` and pointers into request_, so a Transfer must stay at one address
    // until its handle is cleaned up. That is why it cannot be copied and lives behind a
    // unique_ptr.
    Transfer(CURLM* multi, HttpRequest request, HttpTransport::Completion completion)
        : multi_(multi), request_(std::move(request)), completion_(std::move(completion)) {
        for (const std::string& header : request_.headers) headers_ = curl_slist_append(headers_, header.c_str());
        // A header name without a value removes the header. Otherwise libcurl may announce a large
        // body with "Expect: 100-continue" and hold it back for a reply.
        headers_ = curl_slist_append(headers_, "Expect:");

        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        // Covers the whole transfer, connecting included; libcurl takes 0 as no limit.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT, static_cast<long>(request_.timeoutSeconds));
        // Otherwise giving up on a stuck name look-up would wait for its thread, and the frame with it.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
        if (request_.method != "GET") {
            curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
            // Given explicitly because the body may hold zero bytes, at which libcurl would
            // otherwise stop counting. The body itself is not copied.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        }
        curl_multi_add_handle(multi_, easy_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The easy handle leaves the multi handle before it is cleaned up, and the header list
        // goes last because the easy handle points to it.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    CURL* handle() const { return easy_; }

    // A 404 is still CURLE_OK and arrives with its status and body; only a failed transfer gives
    // status 0 and an error text.
    void Complete(CURLcode result) {
        if (result != CURLE_OK) return completion_({0, "", curl_easy_strerror(result)});
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        completion_({static_cast<int>(status), std::move(received_), "", std::move(date_)});
    }

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
        std::string& received = static_cast<Transfer*>(transfer)->received_;
        // Taking fewer bytes than offered makes libcurl abort the transfer, so the caller gets an
        // error and never a cut-off body.
        if (received.size() + size > MaxResponseBytes) return 0;
        received.append(data, size);
        return size;
    }

    // Gets one header line at a time, without a terminating zero, hence the view with a length.
    // "Date: X\r\n" is kept as "X", and a later Date line replaces an earlier one.
    static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, void* transfer) {
        std::string_view line(data, size);
        if (line.size() > 5 && strncasecmp(line.data(), "date:", 5) == 0) {
            line.remove_prefix(5);
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
                line.remove_suffix(1);
            static_cast<Transfer*>(transfer)->date_ = line;
        }
        return size;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    HttpRequest request_;
    HttpTransport::Completion completion_;
    std::string received_, date_;
};

class CurlTransport : public HttpTransport {
public:
    ~CurlTransport() override {
        // Each Transfer detaches itself from the multi handle, so they must go first. Completions
        // still outstanding are not called.
        transfers_.clear();
        if (multi_) curl_multi_cleanup(multi_);
    }

    void Send(HttpRequest request, Completion completion) override {
        // A multi handle owns a socket pair, which a game that plays offline should never open.
        if (!multi_) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            multi_ = curl_multi_init();
        }
        auto transfer = std::make_unique<Transfer>(multi_, std::move(request), std::move(completion));
        CURL* handle = transfer->handle();
        transfers_[handle] = std::move(transfer);
    }

    void Poll(int waitMilliseconds) override {
        // Also keeps a null multi_ from libcurl, since it is created before the first transfer is
        // stored.
        if (!IsBusy()) return;
        if (waitMilliseconds > 0) curl_multi_poll(multi_, nullptr, 0, waitMilliseconds, nullptr);
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Taken out of the map before completing, so the completion may call Send and change
            // the map, while the Transfer itself lives until the end of this pass.
            auto finished = transfers_.extract(message->easy_handle);
            finished.mapped()->Complete(message->data.result);
        }
    }

    bool IsBusy() const override { return !transfers_.empty(); }

private:
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

} // namespace

std::shared_ptr<HttpTransport> MakeCurlTransport() { return std::make_shared<CurlTransport>(); }
