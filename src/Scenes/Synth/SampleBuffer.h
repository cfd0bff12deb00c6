#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Clip.h"

namespace Orvik::Scenes::Synth {

// A mixing desk for one sound: float samples (interleaved when stereo) that
// notes are mixed into, then cleaned up and turned into a 16-bit clip.
//
// A circular buffer is a loop: whatever is mixed in past its end continues at
// its start, so a note ringing over the loop point is heard where the loop
// begins again and the end joins the start without a seam.
class SampleBuffer {
public:
    SampleBuffer(float seconds, int channels = 1, bool circular = false,
                 int sampleRate = Engine::Clip::DEFAULT_SAMPLE_RATE);

    // The frames a buffer of that many seconds has, known before it exists.
    static std::size_t FramesFor(float seconds, int sampleRate = Engine::Clip::DEFAULT_SAMPLE_RATE);

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    bool Circular() const { return circular_; }
    std::size_t Frames() const { return frames_; }
    float Seconds() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }
    std::size_t FrameAt(float seconds) const;

    float& At(std::size_t frame, int channel = 0) { return data_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)]; }
    float At(std::size_t frame, int channel = 0) const { return data_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)]; }

    // Adds a mono signal from `startFrame` on at `gain`; `pan` runs from −1
    // (left) to 1 (right) with constant power and is ignored in a mono buffer.
    // Past the end, samples wrap in a circular buffer and are dropped otherwise.
    void Mix(std::size_t startFrame, const std::vector<float>& signal, float gain = 1.0f, float pan = 0.0f);
    // Adds this whole buffer's copy, delayed by `delayFrames` (wrapping or dropped
    // like Mix), channel by channel; `crossfeed` sends that share of each channel
    // to the other one instead (a ping-pong echo).
    void MixDelayed(const SampleBuffer& source, std::size_t delayFrames, float gain, float crossfeed = 0.0f);

    float Peak() const;
    double Mean(int channel) const;
    double Rms() const;

    void Scale(float gain);
    // Removes the constant offset of each channel. In a one-shot sound the
    // offset is taken out in proportion to a window that is 0 at both ends, so
    // the first and last samples stay silent; a loop has no ends and loses it evenly.
    void RemoveDc();
    // Leaves samples below `knee` alone and bends larger ones smoothly toward
    // 1.0, which tames the peaks of drum hits without audible distortion.
    void SoftLimit(float knee);
    // Scales so that the loudest sample is `peak` (a silent buffer stays silent).
    void Normalize(float peak);
    // Raised-cosine fades over the first and last seconds given.
    void FadeEdges(float inSeconds, float outSeconds);

    // The finished sound at 16 bits, interleaved as a clip holds it: values
    // are rounded and clamped to full scale.
    std::vector<std::int16_t> ToSamples() const;

private:
    int channels_;
    int sampleRate_;
    bool circular_;
    std::size_t frames_;
    std::vector<float> data_;
};

}  // namespace Orvik::Scenes::Synth
