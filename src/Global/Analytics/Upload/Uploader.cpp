/*
 * Sends the channels' outboxes to their servers from one background thread. Run serves the lanes
 * that are due and sleeps until the earliest next time; Serve posts a batch and removes its
 * records only once the server acknowledges them, or else sets a later retry. Each lane has its
 * own pending batch, failure count and due time, so a failing server holds up the others only
 * while its request runs.
 */
#include "Global/Analytics/Upload/Uploader.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"

namespace Orvik::Global::Analytics::Upload {

namespace {
std::mt19937_64 FromEntropy() {
    std::random_device entropy;
    // Two draws fill the 64-bit seed. The cast comes first because shifting a 32-bit value by 32
    // is undefined.
    return std::mt19937_64((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy());
}
}  // namespace

Uploader::Uploader(std::vector<Channel> channels, Timing timing, BackoffObserver observer)
    : timing_(timing), observer_(std::move(observer)), http_(timing), random_(FromEntropy()) {
    timing_.batchSize = std::max<std::size_t>(timing_.batchSize, 1);
    for (auto& channel : channels) lanes_.push_back(Lane{std::move(channel), std::nullopt, 0, {}});
    // Started last, because Run uses the lanes and the other members from its own thread at once.
    thread_ = std::thread([this] { Run(); });
}

Uploader::~Uploader() { Stop(); }

void Uploader::Stop() {
    {
        // The flag is atomic but still set under the mutex: otherwise it could change between
        // Run's check and its wait, and the wake-up would be lost until wakeAt.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::chrono::milliseconds Uploader::RetryDelay(const Timing& timing, int failures, std::mt19937_64& random) {
    using std::chrono::milliseconds;
    // The floor of 2 ms keeps half of the base at 1 ms or more, so the delay is never zero, and
    // keeps clamp's bounds in order.
    const milliseconds cap = std::max(timing.maxRetry, milliseconds(2));
    milliseconds base = std::clamp(timing.firstRetry, milliseconds(2), cap);
    // With the defaults the third failure in a row gives 8 s, the eighth 256 s and the ninth the
    // cap of 300 s. Stopping at the cap keeps a long run of failures from overflowing.
    for (int i = 1; i < failures && base < cap; ++i) base = std::min(base * 2, cap);
    // The delay falls between half the base and just below it: a base of 8000 ms gives 4000 to
    // 7999 ms.
    const auto half = base.count() / 2;
    std::uniform_int_distribution<long long> jitter(0, base.count() - half - 1);
    return milliseconds(half + jitter(random));
}

void Uploader::Run() {
    using clock = std::chrono::steady_clock;
    while (!stopping_) {
        auto wakeAt = clock::now() + timing_.idle;
        for (auto& lane : lanes_) {
            if (stopping_) return;
            if (lane.next <= clock::now()) Serve(lane);
            // Read after Serve, which has moved it. A lane that just succeeded is due at once, so
            // the wait ends immediately and the other lanes get their turn between its batches.
            wakeAt = std::min(wakeAt, lane.next);
        }
        std::unique_lock lock(mutex_);
        wake_.wait_until(lock, wakeAt, [this] { return stopping_.load(); });
    }
}

void Uploader::Serve(Lane& lane) {
    using clock = std::chrono::steady_clock;
    Channel& channel = lane.channel;
    std::string problem;
    std::chrono::milliseconds retryAfter{0};
    try {
        // A batch left from a failed attempt is sent again before new records are taken.
        if (!lane.pending) {
            Batch batch{channel.outbox.Oldest(timing_.batchSize), channel.outbox.Dropped()};
            if (batch.records.empty()) {
                lane.next = clock::now() + timing_.idle;
                return;
            }
            lane.pending = std::move(batch);
        }
        const HttpClient::Response response = http_.Post(channel.endpoint, channel.format->Encode(*lane.pending), stopping_);
        if (response.Acknowledged()) {
            // Uses the ids and count that were sent, as the outbox may have changed during the
            // request. If this throws, the batch is still pending and is tried again.
            channel.outbox.Remove(lane.pending->Ids(), lane.pending->dropped);
            lane.pending.reset();
            if (lane.failures > 0) Engine::Log::Info("[Analytics] " + channel.name + " uploads go through again");
            lane.failures = 0;
            // More may be waiting: look again at once.
            lane.next = clock::now();
            return;
        }
        // Abandoned for the quit: not a failure of the server's.
        if (stopping_) return;
        problem = response.status ? "the server answered " + std::to_string(response.status) : response.problem;
        retryAfter = response.retryAfter;
    } catch (const std::exception& e) {
        // Handled like a failed upload; an exception that left the thread's function would end the
        // program.
        problem = e.what();
    }
    ++lane.failures;
    // A busy server may ask for a longer wait (Retry-After), within the limit.
    const auto delay = std::max(RetryDelay(timing_, lane.failures, random_),
                                std::min<std::chrono::milliseconds>(retryAfter, timing_.maxRetry));
    // If 5 s were computed and the server asked for 60 s, the lane waits 60 s; a request for an
    // hour is cut to maxRetry.
    lane.next = clock::now() + delay;
    // One line per run of failures: a phone offline for a day must not fill the log.
    if (lane.failures == 1)
        Engine::Log::Warning("[Analytics] " + channel.name + " upload failed (" + problem +
                             "); the events stay in the outbox and are sent again later");
    // Runs on the uploader's thread and outside the try above, so the observer must not throw.
    if (observer_) observer_(channel.name, delay);
}

}  // namespace Orvik::Global::Analytics::Upload
