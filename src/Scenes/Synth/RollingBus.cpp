/*
 * Mixes mono signals into a stereo ring addressed by absolute frame number and hands the mix out
 * in order. Mix raises late starts to the head, has Reach grow the ring until the signal's end
 * fits, then adds; Take reads from the head, zeroes what it read and advances. A slot ahead of the
 * head therefore holds either silence or mixed sound, never leftovers.
 */
#include "Scenes/Synth/RollingBus.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Scenes::Synth {

namespace {

constexpr double PI = 3.14159265358979323846;

std::size_t PowerOfTwoAtLeast(std::size_t frames) {
    std::size_t size = 1024;
    while (size < frames) size *= 2;
    return size;
}

}  // namespace

// The ring length must be a power of two, since masking with length − 1 stands in for a modulo.
RollingBus::RollingBus(std::size_t initialFrames)
    : data_(2 * PowerOfTwoAtLeast(initialFrames), 0.0f), mask_(data_.size() / 2 - 1) {}

void RollingBus::Reach(std::int64_t end) {
    const std::size_t needed = static_cast<std::size_t>(end - head_);
    const std::size_t frames = mask_ + 1;
    if (needed <= frames) return;
    // A bigger ring: the kept frames move to where the new mask puts them.
    const std::size_t bigger = PowerOfTwoAtLeast(needed);
    std::vector<float> grown(2 * bigger, 0.0f);
    // Slots depend on the ring's length, so a plain copy would misplace frames: with the head at
    // 1500, that frame sits in slot 476 of a 1024-frame ring but slot 1500 of a 2048-frame one.
    for (std::size_t i = 0; i < frames; ++i) {
        const std::int64_t frame = head_ + static_cast<std::int64_t>(i);
        const float* from = FrameAt(frame);
        float* to = grown.data() + 2 * (static_cast<std::size_t>(frame) & (bigger - 1));
        to[0] = from[0];
        to[1] = from[1];
    }
    data_ = std::move(grown);
    mask_ = bigger - 1;
}

void RollingBus::Mix(std::int64_t atFrame, const std::vector<float>& signal, float gain, float pan) {
    std::size_t skip = 0;
    // With the head at 1000, a 300-sample signal due at 900 loses its first 100 samples and the
    // rest starts at 1000.
    if (atFrame < head_) {
        skip = static_cast<std::size_t>(head_ - atFrame);
        atFrame = head_;
    }
    if (skip >= signal.size()) return;
    Reach(atFrame + static_cast<std::int64_t>(signal.size() - skip));
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * PI / 4.0;
    const float left = gain * static_cast<float>(std::cos(angle));
    const float right = gain * static_cast<float>(std::sin(angle));
    // In runs up to the ring's end, so the inner loop is plain.
    const std::size_t frames = mask_ + 1;
    std::size_t at = static_cast<std::size_t>(atFrame) & mask_;
    for (std::size_t done = skip; done < signal.size();) {
        const std::size_t run = std::min(signal.size() - done, frames - at);
        float* out = data_.data() + 2 * at;
        const float* in = signal.data() + done;
        for (std::size_t i = 0; i < run; ++i) {
            out[2 * i] += in[i] * left;
            out[2 * i + 1] += in[i] * right;
        }
        done += run;
        at = (at + run) & mask_;
    }
}

void RollingBus::Take(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float* frame = FrameAt(head_ + static_cast<std::int64_t>(i));
        out[2 * i] = frame[0];
        out[2 * i + 1] = frame[1];
        // Mix only adds, so a slot must be silent before a later frame reuses it.
        frame[0] = 0.0f;
        frame[1] = 0.0f;
    }
    head_ += static_cast<std::int64_t>(frames);
}

}  // namespace Orvik::Scenes::Synth
