#pragma once
// The window backend's sound device: the engine's voices mixed by SDL2_mixer.
//
// Clips become mixer chunks the first time they play (converted to the
// device's format) and stay while anyone holds the clip or a channel still
// plays it. A clip whose samples are not made yet (the game's are
// synthesised on first use) is made on a thread of its own (ClipMaker): its
// voice counts as playing at once and sounds from the frame in which the
// clip is ready, so no frame waits for synthesis. A streamed clip (the music)
// is never made whole: its voice plays an endless chunk of silence through a
// mixer effect that replaces it with the voice's StreamFeed, which the
// maker's thread keeps a fraction of a second ahead. One-shots overlap on a pool of channels of their own (the oldest
// one-shot gives way when all are busy); every other voice gets a reserved
// channel for as long as it lasts, so a burst of effects never cuts the music.
//
// The mixer works in 32-bit float. Every clip goes in with headroom (scaled
// by MIX_HEADROOM), so that the mixer's sum of many loud voices stays far
// from its own full scale, where it would clip; the finished mix then passes
// an AudioLimiter that makes the headroom up and holds peaks under its
// ceiling. A lone sound comes out at its own level, a burst of them loud and
// unclipped.
//
// With no audio device (or with sound switched off) the device logs one line
// and stays silent: no voice starts, and the game runs on without sound.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/AudioLimiter.h"
#include "platform/sdl/ClipConversion.h"
#include "platform/sdl/ClipMaker.h"

struct Mix_Chunk;

namespace Engine::Sdl {

struct AudioOptions {
    bool enabled = true;
    int oneShotChannels = 16;
    int voiceChannels = 8;
    int frequency = 44100;
    int bufferFrames = 1024;
};

class SdlAudio final : public AudioDevice {
public:
    // Eight full-scale voices may peak together before the mixer's sum reaches 1.
    static constexpr float MIX_HEADROOM = 0.125f;

    explicit SdlAudio(const AudioOptions& options = {});
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // The device is open and sound comes out.
    bool Active() const { return open_; }
    const DeviceFormat& Format() const { return format_; }

    VoiceId Start(const VoiceStart& voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    VoiceState State(VoiceId voice) const override;

    // The application goes to the background: everything sounding is paused,
    // and ResumeSuspended resumes exactly those voices (one the game had paused
    // itself stays paused).
    void SuspendAll();
    void ResumeSuspended();

    // Once a frame: restarts voices that were told to loop after they began
    // without looping, forgets voices that ended, and frees the chunks of
    // clips nobody holds that no channel plays.
    void Update();

private:
    struct ChunkCloser {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct CachedChunk {
        std::weak_ptr<const Clip> owner;
        std::vector<std::uint8_t> samples;  // the chunk plays from these
        std::unique_ptr<Mix_Chunk, ChunkCloser> chunk;
    };
    struct Voice {
        int channel = -1;
        bool loop = false;
        Mix_Chunk* chunk = nullptr;
        ClipRef clip;                // kept while the voice lasts
        double lengthMs = 0;         // of one pass through the clip
        std::uint64_t startedMs = 0;  // when the current pass began, paused time excluded
        std::uint64_t pausedAtMs = 0;
        bool paused = false;
        bool endAfterPass = false;  // looping was switched off while paused
        bool waiting = false;       // its clip is being made; it starts when it is ready
        std::shared_ptr<StreamFeed> feed;  // a streamed clip's; the channel plays silence through it
    };

    // Whether the clip can be played at all (one warning per clip name if not).
    bool Playable(const ClipRef& clip);
    Mix_Chunk* KnownChunk(const ClipRef& clip);
    Mix_Chunk* StoreChunk(const ClipRef& clip, std::vector<std::uint8_t> bytes);
    // What every clip is scaled by on its way into the mixer.
    float ClipGain() const;
    // Chunks for the clips the maker finished, and their waiting voices started.
    void TakeMadeClips();
    const Voice* Find(VoiceId id) const;
    Voice* Find(VoiceId id);
    int FreeVoiceChannel() const;
    int OneShotChannel() const;
    void Play(Voice& voice, int loops);
    // The mixer's last step, on the sound thread: the limiter over the finished mix.
    static void PostMix(void* self, Uint8* stream, int bytes);
    // A streamed voice's channel effect, on the sound thread: its feed's sound instead of the silence.
    static void StreamEffect(int channel, void* stream, int bytes, void* feed);
    // The silence that streamed voices play, made once.
    Mix_Chunk* Silence();
    void EndAfterPass(Voice& voice);

    bool open_ = false;
    AudioLimiter limiter_;  // used on the sound thread only
    bool audioSystem_ = false;
    DeviceFormat format_;
    int voiceChannels_ = 0;
    int totalChannels_ = 0;
    VoiceId nextId_ = 1;
    std::unordered_map<const Clip*, CachedChunk> chunks_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelVoice_;  // which voice each channel plays (0: none)
    std::vector<VoiceId> suspended_;
    std::set<std::string> warned_;  // clips that cannot be played, by name
    bool warnedNoChannel_ = false;
    std::vector<ClipRef> requested_;  // asked of the maker, not taken yet
    std::vector<std::uint8_t> silenceBytes_;
    std::unique_ptr<Mix_Chunk, ChunkCloser> silence_;
    ClipMaker maker_;
};

}  // namespace Engine::Sdl
