#pragma once
// Sound through SDL2_mixer. Clips become mixer chunks the first time they
// play (converted to the device's format) and stay while anyone holds the
// clip or a channel still plays it.
//
// Channels: one-shots overlap on a pool of channels of their own (the oldest
// one-shot gives way when all are busy); each long-lived source (music, a
// looping effect) gets a reserved channel of its own for as long as it exists,
// so a burst of one-shots never cuts the music.
//
// With no audio device (or when sound is switched off at start) the mixer
// logs one warning and stays silent: every call is then a harmless no-op.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Clip.h"
#include "platform/sdl/ClipConversion.h"

struct Mix_Chunk;

namespace Engine::Sdl {

struct MixerOptions {
    bool enabled = true;
    int oneShotChannels = 16;
    int sourceChannels = 8;
    int frequency = 44100;
    int bufferFrames = 1024;
};

class SdlMixer {
public:
    using SourceId = std::uint64_t;

    explicit SdlMixer(const MixerOptions& options = {});
    ~SdlMixer();
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // The device is open and sound comes out.
    bool Active() const { return open_; }
    const DeviceFormat& Format() const { return format_; }

    // Volume is 0..1 (clamped).
    void PlayOnce(const ClipRef& clip, float volume);

    // A source plays one clip at a time on its own channel. Start plays from
    // the beginning (looping endlessly when asked); Pause keeps the place and
    // Resume goes on from it.
    void Start(SourceId source, const ClipRef& clip, float volume, bool loop);
    void Pause(SourceId source);
    void Resume(SourceId source);
    void Stop(SourceId source);
    void SetVolume(SourceId source, float volume);
    // Sounding now (not paused, not finished).
    bool IsPlaying(SourceId source) const;
    bool IsPaused(SourceId source) const;
    // The source is gone: stops it and frees its channel.
    void Release(SourceId source);

    // The application goes to the background: everything sounding now is
    // paused, and ResumeSuspended resumes exactly those channels (a source the
    // game itself had paused stays paused).
    void SuspendAll();
    void ResumeSuspended();

    // Frees the chunks of clips nobody holds that no channel plays.
    void Sweep();

private:
    struct ChunkCloser {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct CachedChunk {
        std::weak_ptr<const Clip> owner;
        std::vector<std::uint8_t> samples;  // the chunk plays from these
        std::unique_ptr<Mix_Chunk, ChunkCloser> chunk;
    };

    Mix_Chunk* ChunkFor(const ClipRef& clip);
    int ChannelOf(SourceId source) const;
    int ClaimChannel(SourceId source);

    bool open_ = false;
    bool audioSystem_ = false;
    DeviceFormat format_;
    int sourceChannels_ = 0;
    int totalChannels_ = 0;
    std::unordered_map<const Clip*, CachedChunk> chunks_;
    std::unordered_map<SourceId, int> sourceChannel_;
    std::set<std::string> warned_;  // clips that cannot be played, by name
    bool warnedNoChannel_ = false;
    std::vector<int> suspended_;
};

}  // namespace Engine::Sdl
