#include "engine/Clip.h"

#include <utility>

namespace Engine {

namespace {
int SaneChannels(int channels) { return channels > 0 ? channels : 1; }
}  // namespace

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

const std::vector<std::int16_t>& Clip::Samples() const {
    std::call_once(made_, [this] {
        std::vector<std::int16_t> made = recipe_ ? recipe_() : std::vector<std::int16_t>();
        made.resize(frames_ * static_cast<std::size_t>(SaneChannels(channels_)), 0);
        samples_ = std::move(made);
        ready_.store(true, std::memory_order_release);
    });
    return samples_;
}

}  // namespace Engine
