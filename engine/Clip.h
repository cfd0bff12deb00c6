#pragma once
// A sound: 16-bit PCM at its own rate, mono or interleaved stereo.
//
// A clip either holds its samples from the start, is given a recipe that
// makes them, together with its length, or is streamed: made as it plays, a
// block at a time, by a SoundStream the backend opens for every voice, so no
// buffer of the whole sound ever exists (a long piece of music). Such a clip's length is known at
// once, so everything that only times sound (a player waiting for an effect
// to end, the headless recorder) works without the samples ever being made;
// the recipe runs the first time the samples are asked for, once, and a
// backend may ask from a thread of its own. The game's clips are synthesised
// by code, and a run that never plays a sound never pays for making it.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

// A sound made as it plays. Each voice reads its own stream from the start,
// block after block, as float samples at full scale ±1 (interleaved when
// stereo). A stream gives the same samples whatever the sizes of the blocks
// it is read in; past the clip's length it goes on (a looping voice reads on
// into the next pass, which a stream may make differ or not).
class SoundStream {
public:
    virtual ~SoundStream() = default;
    // Writes the next `frames` frames (frames × channels floats) into `out`.
    virtual void Read(float* out, std::size_t frames) = 0;
};

class Clip {
public:
    static constexpr int DEFAULT_SAMPLE_RATE = 44100;

    using Recipe = std::function<std::vector<std::int16_t>()>;
    using StreamSource = std::function<std::unique_ptr<SoundStream>()>;

    // A clip of these samples.
    Clip(std::string name, std::vector<std::int16_t> samples, int channels = 1, int sampleRate = DEFAULT_SAMPLE_RATE);
    // A clip of `frames` frames whose samples `recipe` makes on first use. The
    // length is the one given here: samples the recipe makes past it are cut
    // off, and any it falls short by are silence.
    Clip(std::string name, std::size_t frames, Recipe recipe, int channels = 1, int sampleRate = DEFAULT_SAMPLE_RATE);
    // A streamed clip of `frames` frames a pass: `source` opens a stream from its start.
    Clip(std::string name, std::size_t frames, StreamSource source, int channels = 1, int sampleRate = DEFAULT_SAMPLE_RATE);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }  // 1 mono, 2 interleaved stereo
    // Known without making the samples.
    std::size_t FrameCount() const { return frames_; }
    float Length() const {
        return sampleRate_ > 0 ? static_cast<float>(frames_) / static_cast<float>(sampleRate_) : 0.0f;
    }

    // Made as it plays: it has no samples (Samples() is empty), only streams.
    bool Streamed() const { return static_cast<bool>(source_); }
    // A stream from the clip's start: a streamed clip's own, or one that
    // reads the samples of any other clip (making them if need be) and
    // silence past them.
    std::unique_ptr<SoundStream> OpenStream() const;

    // The samples (frames × channels of them once made; none for a streamed
    // clip), made now if they were not yet; a caller on another thread while they are being made
    // waits for them. A recipe that throws leaves them unmade, and the next
    // call tries again.
    const std::vector<std::int16_t>& Samples() const;
    // Made already: Samples() returns at once.
    bool SamplesReady() const { return ready_.load(std::memory_order_acquire); }

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::size_t frames_;
    Recipe recipe_;
    StreamSource source_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_{false};
    mutable std::vector<std::int16_t> samples_;
};

// Clips are shared between the players that play them and the scene data that names them.
using ClipRef = std::shared_ptr<const Clip>;

}  // namespace Engine
