#include "engine/AudioLimiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioLimiter::AudioLimiter(const Settings& settings)
    : settings_(settings),
      recovery_(1.0f - std::exp(-1.0f / (std::max(settings.releaseSeconds, 0.001f) *
                                        static_cast<float>(std::max(settings.sampleRate, 1))))) {
    settings_.ceiling = std::clamp(settings_.ceiling, 0.01f, 1.0f);
    settings_.knee = std::clamp(settings_.knee, 0.0f, settings_.ceiling * 0.999f);
    settings_.softRange = std::max(settings_.softRange, settings_.ceiling);
}

float AudioLimiter::Bend(float sample) const {
    const float magnitude = std::fabs(sample);
    if (magnitude <= settings_.knee) return sample;
    // tanh keeps the slope 1 at the knee and never quite reaches the ceiling.
    const float room = settings_.ceiling - settings_.knee;
    const float bent = settings_.knee + room * std::tanh((magnitude - settings_.knee) / room);
    return std::copysign(std::min(bent, settings_.ceiling), sample);
}

void AudioLimiter::Process(float* samples, std::size_t frames, int channels) {
    if (channels <= 0) return;
    const std::size_t width = static_cast<std::size_t>(channels);
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * width;
        float peak = 0.0f;
        for (std::size_t c = 0; c < width; ++c) {
            frame[c] *= settings_.makeUp;
            // Not a number would poison the gain for good: it is silence.
            if (!std::isfinite(frame[c])) frame[c] = 0.0f;
            peak = std::max(peak, std::fabs(frame[c]));
        }
        // The gain this frame may have at most; the gain follows it down at
        // once and back up gradually, so it never exceeds it.
        const float allowed = peak > settings_.softRange ? settings_.softRange / peak : 1.0f;
        gain_ = allowed < gain_ ? allowed : gain_ + (allowed - gain_) * recovery_;
        for (std::size_t c = 0; c < width; ++c) frame[c] = Bend(frame[c] * gain_);
    }
}

}  // namespace Engine
