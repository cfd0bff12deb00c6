/*
 * Turns clock readings into frame deltas and waiting times, both measured from last_, the start of
 * the latest frame.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace Engine::Sdl {

double FramePacer::WaitBefore(double now) const {
    if (!cap_ || !started_) return 0;
    return std::max(0.0, last_ + CAPPED_FRAME_TIME - now);
}

float FramePacer::BeginFrame(double now) {
    if (!started_) {
        started_ = true;
        last_ = now;
        return static_cast<float>(CAPPED_FRAME_TIME);
    }
    double delta = std::clamp(now - last_, 0.0, static_cast<double>(MAX_DELTA));
    // If the clock steps back, last_ stays put, so time already counted is not counted twice.
    last_ = std::max(last_, now);
    if (!cap_) {
        // A single longer frame restarts the count.
        shortFrames_ = delta < IMPLAUSIBLE_FRAME_TIME ? shortFrames_ + 1 : 0;
        if (shortFrames_ >= IMPLAUSIBLE_RUN) {
            cap_ = true;
            capFoundNeeded_ = true;
        }
    }
    return static_cast<float>(delta);
}

}  // namespace Engine::Sdl
