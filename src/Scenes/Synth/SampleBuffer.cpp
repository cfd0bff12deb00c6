/*
 * Gathers mono signals and delayed copies of other buffers into one block of float samples, then
 * evens out, limits, scales and fades the result before rounding it to 16 bits. Mix and MixDelayed
 * only add and nothing is clamped until ToSamples, so the sum may pass full scale in between. The
 * later steps work in place on whatever has been mixed so far, and their order matters: Normalize
 * measures the peak of the moment, which any level change after it moves again.
 */
#include "Scenes/Synth/SampleBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Scenes/Synth/Oscillator.h"

namespace Orvik::Scenes::Synth {

namespace {

constexpr double PI = 3.14159265358979323846;

}  // namespace

// Any channel count other than 2 gives a mono buffer. frames_ and data_ are computed from the
// members before them, so the declaration order in the class has to stay.
SampleBuffer::SampleBuffer(float seconds, int channels, bool circular, int sampleRate)
    : channels_(channels == 2 ? 2 : 1),
      sampleRate_(sampleRate),
      circular_(circular),
      frames_(FramesFor(seconds, sampleRate)),
      data_(frames_ * static_cast<std::size_t>(channels_), 0.0f) {}

std::size_t SampleBuffer::FramesFor(float seconds, int sampleRate) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * static_cast<float>(sampleRate)));
}

// Times before the start become frame 0, but the result may lie past the end; Mix and FadeEdges
// deal with that themselves.
std::size_t SampleBuffer::FrameAt(float seconds) const {
    const long frame = std::lround(static_cast<double>(seconds) * sampleRate_);
    return frame > 0 ? static_cast<std::size_t>(frame) : 0;
}

void SampleBuffer::Mix(std::size_t startFrame, const std::vector<float>& signal, float gain, float pan) {
    if (frames_ == 0) return;
    // Pan −1..1 maps to an angle of 0..π/2, and the squares of its cosine and sine add up to 1, so
    // the power stays the same across the field. In the centre both sides get about 0.707 of the
    // gain.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * PI / 4.0;
    const float left = channels_ == 2 ? gain * static_cast<float>(std::cos(angle)) : gain;
    const float right = gain * static_cast<float>(std::sin(angle));
    std::size_t frame = circular_ ? startFrame % frames_ : startFrame;
    // In runs up to the end of the buffer, so the inner loops are plain and fast.
    for (std::size_t done = 0; done < signal.size();) {
        if (frame >= frames_) {
            if (!circular_) return;
            frame = 0;
        }
        const std::size_t run = std::min(signal.size() - done, frames_ - frame);
        const float* in = signal.data() + done;
        if (channels_ == 2) {
            float* out = data_.data() + 2 * frame;
            for (std::size_t i = 0; i < run; ++i) {
                out[2 * i] += in[i] * left;
                out[2 * i + 1] += in[i] * right;
            }
        } else {
            float* out = data_.data() + frame;
            for (std::size_t i = 0; i < run; ++i) out[i] += in[i] * left;
        }
        done += run;
        frame += run;
    }
}

void SampleBuffer::MixDelayed(const SampleBuffer& source, std::size_t delayFrames, float gain, float crossfeed) {
    // Buffers with different channel counts are not converted: the call then adds nothing.
    if (frames_ == 0 || source.channels_ != channels_) return;
    // The two shares add up to the gain: 0.4 with a crossfeed of 0.25 sends 0.3 straight and 0.1
    // across. A mono buffer has no other side and uses the full gain.
    const float straight = gain * (1.0f - crossfeed);
    const float crossed = gain * crossfeed;
    std::size_t to = circular_ ? delayFrames % frames_ : delayFrames;
    for (std::size_t from = 0; from < source.frames_;) {
        if (to >= frames_) {
            if (!circular_) return;
            to = 0;
        }
        const std::size_t run = std::min(source.frames_ - from, frames_ - to);
        if (channels_ == 2) {
            const float* in = source.data_.data() + 2 * from;
            float* out = data_.data() + 2 * to;
            for (std::size_t i = 0; i < run; ++i) {
                const float l = in[2 * i];
                const float r = in[2 * i + 1];
                out[2 * i] += straight * l + crossed * r;
                out[2 * i + 1] += straight * r + crossed * l;
            }
        } else {
            const float* in = source.data_.data() + from;
            float* out = data_.data() + to;
            for (std::size_t i = 0; i < run; ++i) out[i] += gain * in[i];
        }
        from += run;
        to += run;
    }
}

float SampleBuffer::Peak() const {
    float peak = 0.0f;
    for (float v : data_) peak = std::max(peak, std::fabs(v));
    return peak;
}

double SampleBuffer::Mean(int channel) const {
    if (frames_ == 0) return 0.0;
    double sum = 0.0;
    for (std::size_t f = 0; f < frames_; ++f) sum += At(f, channel);
    return sum / static_cast<double>(frames_);
}

// Taken over the samples of both channels together, unlike Mean, which looks at one.
double SampleBuffer::Rms() const {
    if (data_.empty()) return 0.0;
    double sum = 0.0;
    for (float v : data_) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(data_.size()));
}

void SampleBuffer::Scale(float gain) {
    for (float& v : data_) v *= gain;
}

void SampleBuffer::RemoveDc() {
    if (frames_ < 2) return;
    for (int c = 0; c < channels_; ++c) {
        const double mean = Mean(c);
        if (circular_) {
            for (std::size_t f = 0; f < frames_; ++f) At(f, c) -= static_cast<float>(mean);
            continue;
        }
        // Subtract the offset in the shape of a Hann window, scaled so that
        // exactly the mean goes; both ends, where the window is 0, stay put.
        const double step = 1.0 / static_cast<double>(frames_ - 1);
        std::vector<float> window(frames_);
        double windowSum = 0.0;
        for (std::size_t f = 0; f < frames_; ++f) {
            // The quarter-cycle offset turns the table's sine into a cosine, so the window rises
            // from 0 at the first frame to 1 in the middle and falls back to 0 at the last.
            window[f] = 0.5f - 0.5f * Oscillator::Sine(static_cast<float>(step * static_cast<double>(f)) + 0.25f);
            windowSum += window[f];
        }
        // The window must remove mean × frames in total. For a mean of 0.01 over 1001 frames that
        // is 10.01, and the window sums to about 500, so the scale comes to about 0.02, twice the
        // mean.
        const float scale = static_cast<float>(mean * static_cast<double>(frames_) / windowSum);
        for (std::size_t f = 0; f < frames_; ++f) At(f, c) -= scale * window[f];
    }
}

void SampleBuffer::SoftLimit(float knee) {
    // Stopping short of 1 keeps `room` above zero, which the excess is divided by.
    knee = std::clamp(knee, 0.0f, 0.999f);
    const float room = 1.0f - knee;
    for (float& v : data_) {
        const float magnitude = std::fabs(v);
        if (magnitude <= knee) continue;
        // Above the knee the excess is squeezed by a rational curve that keeps
        // the slope continuous at the knee and approaches 1.0 without reaching it.
        const float excess = (magnitude - knee) / room;
        // With a knee of 0.8, a sample of 1.2 has an excess of 2 and comes out at 0.8 + 0.2 × 2/3,
        // about 0.933.
        const float bent = knee + room * excess / (1.0f + excess);
        v = v < 0.0f ? -bent : bent;
    }
}

void SampleBuffer::Normalize(float peak) {
    const float current = Peak();
    // Silence has no peak to scale from, and dividing by it would fill the buffer with NaNs.
    if (current <= 0.0f) return;
    Scale(peak / current);
}

void SampleBuffer::FadeEdges(float inSeconds, float outSeconds) {
    const auto fade = [this](std::size_t count, bool atStart) {
        // A fade longer than the sound is shortened to cover all of it; where the two fades
        // overlap, their weights multiply.
        count = std::min(count, frames_);
        for (std::size_t i = 0; i < count; ++i) {
            // Sample i of `count` from the silent edge: 0 at the edge itself.
            const float w = static_cast<float>(0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / static_cast<double>(count)));
            const std::size_t frame = atStart ? i : frames_ - 1 - i;
            for (int c = 0; c < channels_; ++c) At(frame, c) *= w;
        }
    };
    fade(FrameAt(inSeconds), true);
    fade(FrameAt(outSeconds), false);
}

std::vector<std::int16_t> SampleBuffer::ToSamples() const {
    std::vector<std::int16_t> samples;
    samples.reserve(data_.size());
    for (float v : data_) {
        // Half away from zero, without a branch.
        const float scaled = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
        // The cast cuts toward zero, so half a step of the same sign is added first: 0.5 scales to
        // 16383.5 and becomes 16384, −0.5 becomes −16384. Full scale gives 32767.5, which is cut
        // to 32767 and still fits.
        samples.push_back(static_cast<std::int16_t>(scaled + std::copysign(0.5f, scaled)));
    }
    return samples;
}

}  // namespace Orvik::Scenes::Synth
