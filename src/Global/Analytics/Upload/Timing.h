#pragma once

#include <chrono>
#include <cstddef>

namespace Orvik::Global::Analytics::Upload {

// The uploader's waits and sizes. The game uses these defaults; tests shorten
// them so that retries come quickly.
struct Timing {
    // The wait after a first failure; each failure in a row doubles it, up to maxRetry.
    std::chrono::milliseconds firstRetry{2000};
    std::chrono::milliseconds maxRetry{std::chrono::minutes(5)};
    // Between looks at an outbox that had nothing to send.
    std::chrono::milliseconds idle{20000};
    // A server that does not answer is given up on after these.
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds requestTimeout{30000};
    std::size_t batchSize = 100;
};

}  // namespace Orvik::Global::Analytics::Upload
