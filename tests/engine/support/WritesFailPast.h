#pragma once
// While it lives, every write of this process that would make a file larger
// than `bytes` fails with EFBIG, half-way through, as on a full disk. Works
// for root too, whom file permissions do not stop.

#include <csignal>
#include <cstddef>

#include <sys/resource.h>

namespace TestSupport {

class WritesFailPast {
public:
    explicit WritesFailPast(std::size_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~WritesFailPast() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    WritesFailPast(const WritesFailPast&) = delete;
    WritesFailPast& operator=(const WritesFailPast&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace TestSupport
