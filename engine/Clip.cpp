/*
 * Sets up a clip from ready samples, a recipe or a stream source, and reads it back whole or block
 * by block. The ready and streamed constructors spend the once flag themselves, which leaves
 * Samples() real work only for a recipe clip. OpenStream() prefers the clip's own source;
 * otherwise its reader calls Samples() and so may run the recipe.
 */
#include "engine/Clip.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {
int SaneChannels(int channels) { return channels > 0 ? channels : 1; }
}  // namespace

// A trailing partial frame is not counted: 5 stereo samples give 2 frames. frames_ is declared
// before samples_, so the size is read before the move empties the vector.
Clip::Clip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(samples.size() / static_cast<std::size_t>(SaneChannels(channels))),
      samples_(std::move(samples)) {
    std::call_once(made_, [] {});
    ready_.store(true, std::memory_order_release);
}

Clip::Clip(std::string name, std::size_t frames, Recipe recipe, int channels, int sampleRate)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), frames_(frames), recipe_(std::move(recipe)) {}

Clip::Clip(std::string name, std::size_t frames, StreamSource source, int channels, int sampleRate)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), frames_(frames), source_(std::move(source)) {
    // With the flag spent, Samples() skips its resize and stays empty for a streamed clip.
    std::call_once(made_, [] {});
    ready_.store(true, std::memory_order_release);
}

namespace {

// A clip's samples read as a stream, then silence.
class SampleStream final : public SoundStream {
public:
    explicit SampleStream(const Clip& clip) : samples_(clip.Samples()), channels_(static_cast<std::size_t>(SaneChannels(clip.Channels()))) {}
    void Read(float* out, std::size_t frames) override {
        const std::size_t wanted = frames * channels_;
        // Near the end a block is split: with 10 samples, next_ at 8 and 4 wanted, 2 are copied
        // and 2 are zero.
        const std::size_t available = samples_.size() > next_ ? std::min(wanted, samples_.size() - next_) : 0;
        for (std::size_t i = 0; i < available; ++i) out[i] = static_cast<float>(samples_[next_ + i]) / 32768.0f;
        std::fill(out + available, out + wanted, 0.0f);
        next_ += available;
    }

private:
    const std::vector<std::int16_t>& samples_;  // the clip outlives its streams
    std::size_t channels_;
    std::size_t next_ = 0;
};

}  // namespace

std::unique_ptr<SoundStream> Clip::OpenStream() const {
    if (source_) return source_();
    return std::make_unique<SampleStream>(*this);
}

const std::vector<std::int16_t>& Clip::Samples() const {
    std::call_once(made_, [this] {
        std::vector<std::int16_t> made = recipe_ ? recipe_() : std::vector<std::int16_t>();
        made.resize(frames_ * static_cast<std::size_t>(SaneChannels(channels_)), 0);
        samples_ = std::move(made);
        // Release pairs with the acquire in SamplesReady(): a thread that sees true also sees the
        // filled vector.
        ready_.store(true, std::memory_order_release);
    });
    return samples_;
}

}  // namespace Engine
