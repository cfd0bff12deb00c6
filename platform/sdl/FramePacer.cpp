/*
 * Computes the wait before a frame and its capped delta, both from the time the previous frame
 * began.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Engine::Sdl {

double FramePacer::WaitBefore(double now) const {
    if (!started_) return 0;
    return std::max(0.0, last_ + frameTime_ - now);
}

void FramePacer::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

float FramePacer::BeginFrame(double now) {
    if (!started_) {
        started_ = true;
        last_ = now;
        return static_cast<float>(std::min(frameTime_, static_cast<double>(MAX_DELTA)));
    }
    double delta = std::clamp(now - last_, 0.0, static_cast<double>(MAX_DELTA));
    // Never moves back: after frames at 5.0 and 4.9, one at 5.01 gets 0.01, not 0.11 cut to the
    // cap.
    last_ = std::max(last_, now);
    return static_cast<float>(delta);
}

}  // namespace Engine::Sdl
