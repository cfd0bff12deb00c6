#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Global/Analytics/Outbox.h"
#include "Global/Analytics/Upload/BatchFormat.h"
#include "Global/Analytics/Upload/Endpoint.h"
#include "Global/Analytics/Upload/HttpClient.h"
#include "Global/Analytics/Upload/Timing.h"

namespace Orvik::Global::Analytics::Upload {

// Sends the outboxes to their servers on a thread of its own, so no frame
// ever waits on the network. Each outbox goes in batches of its oldest
// records, one batch at a time and in order; a batch leaves the outbox only
// once its server acknowledged it (any 2xx), so a quit, a crash or a dead
// network in the middle of an upload loses nothing: the same records, with
// the same ids, go again. A failure (no answer, a timeout, any other status)
// waits before the next try, twice as long after each failure in a row up to
// a limit, with jitter, so that many players coming back online at once do
// not arrive together; a server's Retry-After lengthens the wait (up to the
// same limit). Stopping ends a request in flight within about a second.
class Uploader {
public:
    // One outbox and its server; the outbox outlives the uploader.
    struct Channel {
        std::string name;  // for the log: "statistics", "app analytics"
        Outbox& outbox;
        Endpoint endpoint;
        std::unique_ptr<BatchFormat> format;
    };

    // Told, on the uploader's thread, of every wait after a failure.
    using BackoffObserver = std::function<void(const std::string& channel, std::chrono::milliseconds delay)>;

    // Starts the thread at once; the first look at each outbox is immediate.
    Uploader(std::vector<Channel> channels, Timing timing, BackoffObserver observer = {});
    // Stops.
    ~Uploader();
    Uploader(const Uploader&) = delete;
    Uploader& operator=(const Uploader&) = delete;

    // Ends the thread: a request in flight is abandoned (its batch stays in
    // the outbox). Returns once the thread has ended; safe to call twice.
    void Stop();

    // The wait after the `failures`-th failure in a row (1, 2, ...): the base
    // delay d = firstRetry * 2^(failures-1), at most maxRetry, jittered into
    // [d/2, d). Each wait is therefore longer than every one before it until
    // the limit is reached.
    static std::chrono::milliseconds RetryDelay(const Timing& timing, int failures, std::mt19937_64& random);

private:
    struct Lane {
        Channel channel;
        std::optional<Batch> pending;  // sent, not yet acknowledged
        int failures = 0;
        std::chrono::steady_clock::time_point next{};
    };

    void Run();
    // One look at a lane that is due: sends its pending batch (or a new one).
    void Serve(Lane& lane);

    Timing timing_;
    BackoffObserver observer_;
    std::vector<Lane> lanes_;
    HttpClient http_;
    std::mt19937_64 random_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace Orvik::Global::Analytics::Upload
