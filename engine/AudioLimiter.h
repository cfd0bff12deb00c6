#pragma once
// The last stage of a mix. A backend sums its voices with headroom (each
// scaled down, so that the sum of many never reaches the bus's own limit);
// the limiter brings the sum back to full level and keeps every sample under
// its ceiling, in two steps:
//   * a soft knee: samples up to `knee` pass as they are, larger ones bend
//     smoothly toward the ceiling (a sum up to twice the ceiling or so comes
//     out loud and round, not flattened);
//   * a gain that rides down any peak larger than `softRange` at once and
//     comes back over about `releaseSeconds`, so that a pile of loud sounds is
//     brought within the knee's reach instead of being squashed flat.
// A lone sound under the knee passes unchanged; many loud ones at once come
// out about as loud as one of them, never clipped.

#include <cstddef>

namespace Engine {

class AudioLimiter {
public:
    struct Settings {
        float makeUp = 1.0f;           // undoes the headroom the voices were mixed with
        float knee = 0.9f;             // samples up to this pass unchanged
        float ceiling = 0.98f;         // no sample comes out larger
        float softRange = 2.0f;        // peaks up to this the knee takes alone
        float releaseSeconds = 0.08f;  // how long the gain takes to come most of the way back
        int sampleRate = 44100;
    };

    AudioLimiter() : AudioLimiter(Settings{}) {}
    explicit AudioLimiter(const Settings& settings);

    // Interleaved float frames of `channels` samples, in place. All channels
    // of a frame share one gain, so the stereo picture stays where it is.
    void Process(float* samples, std::size_t frames, int channels);

    // The gain it rides now, on top of the make-up: 1 while no peak is held down.
    float Gain() const { return gain_; }

private:
    float Bend(float sample) const;

    Settings settings_;
    float recovery_;  // share of the way back to full gain per frame
    float gain_ = 1.0f;
};

}  // namespace Engine
