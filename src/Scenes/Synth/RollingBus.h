#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvik::Scenes::Synth {

// A mixing desk for sound made as it plays: stereo float frames counted from
// the start of the performance, of which only those between the play head
// and the end of the longest note mixed in so far are kept. Notes are mixed
// in at or after the head; Take hands out the frames at the head and moves it
// on. The window grows to fit the longest note and never shrinks, so after
// the first notes it stays a few seconds long, however long the performance.
class RollingBus {
public:
    explicit RollingBus(std::size_t initialFrames = 1u << 17);

    std::int64_t Head() const { return head_; }

    // Adds a mono signal from `atFrame` on (frames before the head are
    // dropped), panned as SampleBuffer::Mix pans: −1 left .. 1 right at constant power.
    void Mix(std::int64_t atFrame, const std::vector<float>& signal, float gain, float pan);
    // Writes the next `frames` stereo frames into `out` (interleaved), clears
    // them behind it and moves the head on by as many.
    void Take(float* out, std::size_t frames);

private:
    float* FrameAt(std::int64_t frame) { return data_.data() + 2 * (static_cast<std::size_t>(frame) & mask_); }
    // Makes room for frames up to (not including) `end`.
    void Reach(std::int64_t end);

    std::vector<float> data_;  // interleaved stereo, a power of two frames long
    std::size_t mask_;
    std::int64_t head_ = 0;
};

}  // namespace Orvik::Scenes::Synth
