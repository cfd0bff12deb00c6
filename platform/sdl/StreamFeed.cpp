/*
 * Moves a voice from its clip's stream into a byte ring on one thread and out of it on another,
 * without locks. Fill reads float blocks, applies the gain, converts them if the device's format
 * differs and hands them to Push; Drain copies them out. The two sides meet only in the ring and
 * its two running byte counts: written_ is advanced by Push alone, read_ by Drain alone, and their
 * difference is what is queued.
 */
#include "platform/sdl/StreamFeed.h"

#include <algorithm>
#include <cstring>

namespace Engine::Sdl {

StreamFeed::StreamFeed(const Clip& clip, const DeviceFormat& device, float gain)
    : stream_(clip.OpenStream()),
      channels_(std::max(1, clip.Channels())),
      gain_(gain),
      frameBytes_(static_cast<std::size_t>(SDL_AUDIO_BITSIZE(device.format) / 8 * std::max(1, device.channels))),
      ring_(AHEAD_FRAMES * frameBytes_),
      block_(BLOCK_FRAMES * static_cast<std::size_t>(channels_)) {
    const bool same = device.format == AUDIO_F32SYS && device.channels == channels_ && device.frequency == clip.SampleRate();
    if (!same)
        converter_ = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(channels_), clip.SampleRate(), device.format,
                                        static_cast<Uint8>(device.channels), device.frequency);
}

StreamFeed::~StreamFeed() {
    if (converter_) SDL_FreeAudioStream(converter_);
}

void StreamFeed::Push(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t written = written_.load(std::memory_order_relaxed);
    for (std::size_t done = 0; done < count;) {
        const std::size_t at = static_cast<std::size_t>(written % ring_.size());
        // A run stops at the ring's end and the rest wraps round: in a ring of 131072 bytes with
        // 72 left before the end, 8192 bytes go in as 72 and then 8120 at the start.
        const std::size_t run = std::min(count - done, ring_.size() - at);
        std::memcpy(ring_.data() + at, bytes + done, run);
        done += run;
        written += run;
    }
    written_.store(written, std::memory_order_release);
}

void StreamFeed::Fill() {
    // A converter to a faster rate hands out more frames than it is given:
    // room for four blocks fits what comes out of one up to 176 kHz.
    const std::size_t room = (converter_ ? 4 : 1) * BLOCK_FRAMES * frameBytes_;
    for (;;) {
        // The acquire pairs with Drain's release, so space counts as free only after its bytes
        // have been copied out.
        const std::uint64_t queued = written_.load(std::memory_order_relaxed) - read_.load(std::memory_order_acquire);
        if (ring_.size() - queued < room) return;
        stream_->Read(block_.data(), BLOCK_FRAMES);
        for (float& sample : block_) sample *= gain_;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(block_.data());
        const std::size_t count = block_.size() * sizeof(float);
        // Unconverted, a block takes exactly the room checked above: 1024 stereo float frames are
        // 8192 bytes.
        if (!converter_) {
            Push(bytes, count);
            continue;
        }
        if (SDL_AudioStreamPut(converter_, bytes, static_cast<int>(count)) != 0) return;
        const int available = SDL_AudioStreamAvailable(converter_);
        // The converter may hold input back until it has more, so feed it another block.
        if (available <= 0) continue;
        converted_.resize(static_cast<std::size_t>(available));
        const int got = SDL_AudioStreamGet(converter_, converted_.data(), available);
        if (got > 0) Push(converted_.data(), std::min(static_cast<std::size_t>(got), ring_.size() - static_cast<std::size_t>(queued)));
    }
}

void StreamFeed::Drain(std::uint8_t* out, std::size_t bytes) {
    std::uint64_t read = read_.load(std::memory_order_relaxed);
    const std::uint64_t written = written_.load(std::memory_order_acquire);
    // Whole frames only, so the channels never swap.
    std::size_t available = static_cast<std::size_t>(std::min<std::uint64_t>(written - read, bytes));
    available -= available % frameBytes_;
    for (std::size_t done = 0; done < available;) {
        const std::size_t at = static_cast<std::size_t>(read % ring_.size());
        const std::size_t run = std::min(available - done, ring_.size() - at);
        std::memcpy(out + done, ring_.data() + at, run);
        done += run;
        read += run;
    }
    // The missing part does not advance read_, so after a gap the voice goes on from the byte
    // where it stopped and skips nothing.
    std::memset(out + available, 0, bytes - available);
    read_.store(read, std::memory_order_release);
}

}  // namespace Engine::Sdl
