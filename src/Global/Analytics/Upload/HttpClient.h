#pragma once

#include <atomic>
#include <chrono>
#include <string>

#include "Global/Analytics/Upload/BatchFormat.h"
#include "Global/Analytics/Upload/Endpoint.h"
#include "Global/Analytics/Upload/Timing.h"

namespace Orvik::Global::Analytics::Upload {

// HTTP POSTs for the uploader's thread, through libcurl: the one class of the
// game that speaks to it. Certificates are verified, redirects are not
// followed (a redirect could lead off https), only the endpoint's own scheme is
// allowed, and every request ends: at its timeouts, or as soon as `cancel` is set.
class HttpClient {
public:
    struct Response {
        long status = 0;      // the HTTP status; 0 when no answer came
        std::string problem;  // why no answer came (libcurl's words, no URL)
        std::chrono::seconds retryAfter{0};  // the server's Retry-After, when it gave one
        bool Acknowledged() const { return status >= 200 && status < 300; }
    };

    // Only the timeouts of `timing` are used.
    explicit HttpClient(const Timing& timing);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    Response Post(const Endpoint& endpoint, const Request& request, const std::atomic<bool>& cancel);

private:
    std::chrono::milliseconds connectTimeout_;
    std::chrono::milliseconds requestTimeout_;
    void* handle_;  // the CURL easy handle, kept for its open connections
};

}  // namespace Orvik::Global::Analytics::Upload
