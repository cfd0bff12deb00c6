#pragma once
// A streamed clip's voice on its way to the mixer: the voice's own stream,
// read a block at a time on the clip maker's thread, scaled by the mix's
// headroom, converted to the device's format and queued in a short ring
// that the sound thread drains as the voice plays. Only that fraction of a
// second of sound exists at any time, however long the clip.
//
// One thread fills (Fill), one drains (Drain); they share nothing else.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL_audio.h>

#include "engine/Clip.h"
#include "platform/sdl/ClipConversion.h"

namespace Engine::Sdl {

class StreamFeed {
public:
    // How far ahead of the sound card the ring runs, in device frames.
    static constexpr std::size_t AHEAD_FRAMES = 16384;  // about 0.37 s at 44.1 kHz
    // What the filling thread reads of the stream at a time.
    static constexpr std::size_t BLOCK_FRAMES = 1024;

    StreamFeed(const Clip& clip, const DeviceFormat& device, float gain);
    ~StreamFeed();
    StreamFeed(const StreamFeed&) = delete;
    StreamFeed& operator=(const StreamFeed&) = delete;

    // The filling side: tops the ring up with the stream's next blocks.
    void Fill();
    // The sound thread's side: the next `bytes` of the voice into `out`;
    // silence for whatever the ring does not hold yet.
    void Drain(std::uint8_t* out, std::size_t bytes);
    // Bytes the sound thread has taken from the ring so far, silence not counted.
    std::uint64_t Drained() const { return read_.load(std::memory_order_acquire); }

private:
    // Queues converted bytes; the caller has made sure they fit.
    void Push(const std::uint8_t* bytes, std::size_t count);

    std::unique_ptr<SoundStream> stream_;
    int channels_;
    float gain_;
    SDL_AudioStream* converter_ = nullptr;  // null when the stream is already in the device's format
    std::size_t frameBytes_;                // of the device
    std::vector<std::uint8_t> ring_;
    std::atomic<std::uint64_t> written_{0};  // bytes, ever
    std::atomic<std::uint64_t> read_{0};
    std::vector<float> block_;
    std::vector<std::uint8_t> converted_;
};

}  // namespace Engine::Sdl
