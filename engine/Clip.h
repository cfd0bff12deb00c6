#pragma once
// A sound: PCM samples in memory. The game's clips are synthesised by code.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct Clip {
    static constexpr int DEFAULT_SAMPLE_RATE = 44100;

    std::string name;
    int sampleRate = DEFAULT_SAMPLE_RATE;
    int channels = 1;  // 1 mono, 2 interleaved stereo
    std::vector<std::int16_t> samples;

    std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    float Length() const { return sampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(sampleRate) : 0.0f; }
};

// Clips are shared between the players that play them and the scene data that names them.
using ClipRef = std::shared_ptr<const Clip>;

}  // namespace Engine
