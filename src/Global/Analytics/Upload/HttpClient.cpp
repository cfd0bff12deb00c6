/*
 * Performs one blocking POST at a time on a libcurl handle that lives as long as the client. Post
 * sets all options anew, runs the transfer and turns the outcome into a Response: a failed
 * transfer fills the problem and leaves the status at 0, while an HTTP answer, even an error,
 * fills the status. Another thread can end a running transfer by setting the cancel flag, which
 * the progress callback polls. The handle has no lock, so calls to Post must not overlap.
 */
#include "Global/Analytics/Upload/HttpClient.h"

#include <mutex>
#include <stdexcept>

#include <curl/curl.h>

#include "engine/App.h"

namespace Orvik::Global::Analytics::Upload {

namespace {

// The answer's body is not needed: the status says whether it was taken.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

// Called by libcurl about once a second and at every step: non-zero ends the transfer.
int Progress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Returning 1 makes curl_easy_perform fail, and Post reports that like other failed transfers;
    // the caller has to look at its own flag to tell a cancel apart.
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

// Owns the header list until Post returns, on every path out of it. libcurl does not copy the
// list, so it must outlive the transfer.
struct Headers {
    curl_slist* list = nullptr;
    ~Headers() { curl_slist_free_all(list); }
    void Add(const std::string& line) {
        // A failed append returns null and leaves the old list intact. Replacing the pointer only
        // on success lets the destructor still free what was added before.
        if (curl_slist* longer = curl_slist_append(list, line.c_str())) list = longer;
        else throw std::bad_alloc();
    }
};

}  // namespace

HttpClient::HttpClient(const Timing& timing)
    : connectTimeout_(timing.connectTimeout), requestTimeout_(timing.requestTimeout) {
    // libcurl's global setup belongs to the process, not to a client, so it runs once before the
    // first handle is made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    handle_ = curl_easy_init();
    if (!handle_) throw std::runtime_error("libcurl could not start");
}

HttpClient::~HttpClient() { curl_easy_cleanup(static_cast<CURL*>(handle_)); }

HttpClient::Response HttpClient::Post(const Endpoint& endpoint, const Request& request,
                                      const std::atomic<bool>& cancel) {
    CURL* curl = static_cast<CURL*>(handle_);
    // Clears the previous request's options, whose pointers to its headers and body may no longer
    // be valid, but keeps open connections for reuse.
    curl_easy_reset(curl);
    Headers headers;
    headers.Add("Content-Type: application/json");
    // No "100 continue" round trip before the body: batches are small.
    headers.Add("Expect:");
    for (const auto& line : request.headers) headers.Add(line);
    const std::string agent = std::string("orvik/") + Engine::AppInfo::BuildVersion();

    curl_easy_setopt(curl, CURLOPT_URL, endpoint.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, endpoint.secure ? "https" : "http");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // The two checks complete each other: this one verifies the certificate's chain, the next that
    // the certificate belongs to the host in the URL.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // A proxy from the environment is fine for the world, never for this machine.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Off the main thread: no signals for timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(requestTimeout_.count()));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps only this pointer, so the body must stay unchanged until the transfer ends.
    // The size set next spares it from measuring the text by its terminator.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    // Progress calls are off by default; without this line the callback would not run and cancel
    // would have no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));

    Response response;
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        response.problem = curl_easy_strerror(code);
        return response;
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // Stays 0 when the server sent no Retry-After; libcurl gives seconds here even if the header
    // held a date.
    curl_off_t retryAfter = 0;
    if (curl_easy_getinfo(curl, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK && retryAfter > 0)
        response.retryAfter = std::chrono::seconds(retryAfter);
    return response;
}

}  // namespace Orvik::Global::Analytics::Upload
