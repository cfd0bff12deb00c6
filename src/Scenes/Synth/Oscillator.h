#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvik::Scenes::Synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// One periodic waveform (or white noise) at a frequency that may change every
// sample. Saw and square are band-limited with a two-sample polynomial step
// correction, which keeps the high notes from aliasing into a whistle without
// the cost of additive synthesis. Noise comes from a seeded generator, so every
// build of a sound gives the same samples.
class Oscillator {
public:
    static constexpr std::uint32_t DEFAULT_SEED = 0x2545F491u;

    explicit Oscillator(Wave wave, float sampleRate = 44100.0f, std::uint32_t seed = DEFAULT_SEED);

    void SetFrequency(float hz) { increment_ = hz * inverseRate_; }
    // Phase in cycles, [0, 1).
    void SetPhase(float cycles);
    float Phase() const { return phase_; }

    // The next sample, in [-1, 1].
    float Next();

    // Adds `count` samples into `out`, the fast way to render a whole note:
    // sample n is at `frequency` × pitch[n] (or `frequency` throughout when
    // `pitch` is null) and scaled by `gain`, which is multiplied by `fade`
    // after every sample (1 keeps it steady).
    void MixInto(float* out, std::size_t count, float frequency, const float* pitch, float gain, float fade = 1.0f);

    // sin(2π·cycles) from a table: the synthesiser needs millions of sines per
    // build and none of them needs more than 16 bits of accuracy.
    static float Sine(float cycles);

private:
    Wave wave_;
    float inverseRate_;
    float increment_ = 0.0f;
    float phase_ = 0.0f;
    std::uint32_t noiseState_;
};

}  // namespace Orvik::Scenes::Synth
