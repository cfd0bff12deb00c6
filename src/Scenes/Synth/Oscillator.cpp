#include "Scenes/Synth/Oscillator.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Scenes::Synth {

namespace {

constexpr int TABLE_SIZE = 4096;
constexpr double PI = 3.14159265358979323846;

// sin(x) for x in [−π, π] by its Taylor series, to build the table at compile time.
constexpr double SeriesSine(double x) {
    double term = x;
    double sum = x;
    for (int k = 1; k < 20; ++k) {
        term *= -x * x / ((2.0 * k) * (2.0 * k + 1.0));
        sum += term;
    }
    return sum;
}

struct SineTable {
    float values[TABLE_SIZE + 1];
    constexpr SineTable() : values() {
        for (int i = 0; i <= TABLE_SIZE; ++i) {
            double x = 2.0 * PI * i / TABLE_SIZE;
            if (x > PI) x -= 2.0 * PI;
            values[i] = static_cast<float>(SeriesSine(x));
        }
    }
};

constexpr SineTable SINE{};

inline float TableSine(float cycles) {
    // Callers keep `cycles` in [0, 1).
    const float position = cycles * TABLE_SIZE;
    const int index = static_cast<int>(position);
    const float fraction = position - static_cast<float>(index);
    const float a = SINE.values[index];
    return a + (SINE.values[index + 1] - a) * fraction;
}

// The correction that turns a naive step at phase 0 into a smooth one spread
// over the samples either side of it; `t` is the phase, `dt` the increment.
float PolyBlep(float t, float dt) {
    if (dt <= 0.0f) return 0.0f;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Wrap(float phase) {
    const float wrapped = phase - std::floor(phase);
    return wrapped < 1.0f ? wrapped : 0.0f;  // a tiny negative phase can round up to 1
}

}  // namespace

Oscillator::Oscillator(Wave wave, float sampleRate, std::uint32_t seed)
    : wave_(wave), inverseRate_(1.0f / sampleRate), noiseState_(seed != 0 ? seed : DEFAULT_SEED) {}

void Oscillator::SetPhase(float cycles) { phase_ = Wrap(cycles); }

float Oscillator::Sine(float cycles) { return TableSine(Wrap(cycles)); }

float Oscillator::Next() {
    float value = 0.0f;
    const float t = phase_;
    const float dt = increment_ < 0.5f ? increment_ : 0.5f;
    switch (wave_) {
        case Wave::Sine:
            value = TableSine(t);
            break;
        case Wave::Triangle:
            // Its harmonics fall off with the square of their number: aliasing
            // stays far below hearing without any correction.
            value = t < 0.5f ? 4.0f * t - 1.0f : 3.0f - 4.0f * t;
            break;
        case Wave::Saw:
            value = 2.0f * t - 1.0f - PolyBlep(t, dt);
            break;
        case Wave::Square:
            value = (t < 0.5f ? 1.0f : -1.0f) + PolyBlep(t, dt) - PolyBlep(Wrap(t + 0.5f), dt);
            break;
        case Wave::Noise:
            // xorshift32: fast, and the same sequence on every platform.
            noiseState_ ^= noiseState_ << 13;
            noiseState_ ^= noiseState_ >> 17;
            noiseState_ ^= noiseState_ << 5;
            value = static_cast<float>(noiseState_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
            break;
    }
    phase_ += increment_;
    if (phase_ >= 1.0f) phase_ -= std::floor(phase_);
    return value;
}

void Oscillator::MixInto(float* out, std::size_t count, float frequency, const float* pitch, float gain, float fade) {
    // One loop per waveform, so the choice is made once per note, not per sample.
    const float steady = frequency * inverseRate_;
    float phase = phase_;
    const auto run = [&](auto wave) {
        for (std::size_t n = 0; n < count; ++n) {
            const float increment = pitch != nullptr ? frequency * pitch[n] * inverseRate_ : steady;
            out[n] += gain * wave(phase, increment);
            gain *= fade;
            phase += increment;
            if (phase >= 1.0f) phase -= std::floor(phase);
        }
    };
    switch (wave_) {
        case Wave::Sine:
            run([](float t, float) { return TableSine(t); });
            break;
        case Wave::Triangle:
            run([](float t, float) { return t < 0.5f ? 4.0f * t - 1.0f : 3.0f - 4.0f * t; });
            break;
        case Wave::Saw:
            run([](float t, float dt) { return 2.0f * t - 1.0f - PolyBlep(t, std::min(dt, 0.5f)); });
            break;
        case Wave::Square:
            run([](float t, float dt) {
                dt = std::min(dt, 0.5f);
                return (t < 0.5f ? 1.0f : -1.0f) + PolyBlep(t, dt) - PolyBlep(Wrap(t + 0.5f), dt);
            });
            break;
        case Wave::Noise:
            for (std::size_t n = 0; n < count; ++n) {
                out[n] += gain * Next();
                gain *= fade;
            }
            return;
    }
    phase_ = phase;
}

}  // namespace Orvik::Scenes::Synth
